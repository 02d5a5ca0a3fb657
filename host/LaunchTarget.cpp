/*
 * Turns the host's arguments into a library path and an entry name, or nothing when they do not
 * fit. No arguments means the default library and entry, exactly two replace both, and any other
 * count is refused. A library containing '/' is made absolute against the working directory; a
 * plain name is joined to libraryFolder.
 */
#include "host/LaunchTarget.h"

#include <system_error>

#include "platform/SharedLibrary.h"

namespace kv::host {

namespace {

// ASCII letters and underscore anywhere, digits only after the first character: "Show1" passes,
// while "1Show" and "" fail.
bool IsIdentifier(const std::string& s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<LaunchTarget> ResolveLaunchTarget(const std::vector<std::string>& args,
                                                const std::filesystem::path& libraryFolder) {
  std::string library = kDefaultLibrary;
  std::string entry = kDefaultEntry;
  if (args.size() == 2) {
    library = args[0];
    entry = args[1];
  } else if (!args.empty()) {
    return std::nullopt;
  }
  if (library.empty() || !IsIdentifier(entry)) return std::nullopt;
  LaunchTarget target;
  target.entry = entry;
  if (library.find('/') != std::string::npos) {
    std::error_code ec;
    target.library = std::filesystem::absolute(library, ec);
    if (ec) return std::nullopt;
  } else {
    // ".", "..", an empty folder and a relative folder are refused, so a plain name always
    // resolves to an absolute path.
    if (library == "." || library == ".." || libraryFolder.empty() || !libraryFolder.is_absolute()) {
      return std::nullopt;
    }
    // "KV431.so" is used as it stands; "KV431" becomes the platform's library file name.
    const std::string file = EndsWith(library, ".so") ? library : platform::LibraryFileName(library);
    target.library = libraryFolder / file;
  }
  return target;
}

}  // namespace kv::host
