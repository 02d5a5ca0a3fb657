#pragma once
// What the host starts: a tool library and the name of its entry, from the
// command line or, without arguments, the catalogue.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv::host {

struct LaunchTarget {
  std::filesystem::path library;  // absolute
  std::string entry;
};

inline constexpr const char* kDefaultLibrary = "KV610_V2.0";
inline constexpr const char* kDefaultEntry = "ShowDlg_Catalogue";

// args without the program name: none (the catalogue) or <library> <entry>.
// A library given with a '/' is the path the person typed (made absolute);
// a plain name ("KV431" or "KV431.so") is taken from libraryFolder. The entry
// must be a plain identifier. Nothing when the arguments do not fit.
std::optional<LaunchTarget> ResolveLaunchTarget(const std::vector<std::string>& args,
                                                const std::filesystem::path& libraryFolder);

}  // namespace kv::host
