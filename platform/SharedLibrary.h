#pragma once
// Loading a shared library and finding an exported entry. Libraries are loaded
// only from a given folder by a plain file name (the caller keeps the table of
// names); never from the current directory or a search path.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API SharedLibrary {
 public:
  using Entry = void (*)();

  SharedLibrary() = default;
  ~SharedLibrary();  // unloads unless Release() was called
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // folder must be absolute; fileName a plain name (no '/', not "." or "..").
  bool Load(const std::filesystem::path& folder, std::string_view fileName);
  // An absolute path chosen by the person starting the host. A file that is
  // not a whole shared library for this machine (cut short by an interrupted
  // copy, another machine's, not ELF) is refused before the loader sees it.
  bool LoadPath(const std::filesystem::path& absolutePath);
  bool IsLoaded() const { return handle_ != nullptr; }

  // The exported entry, or nullptr with Error() set.
  void* Find(std::string_view name) const;
  Entry FindEntry(std::string_view name) const;

  void Unload();
  // Keeps the library loaded for the rest of the process and forgets it.
  void Release();

  // Why the last Load or Find failed (empty after success).
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  mutable std::string error_;
};

// Directory of the module (library or program) that contains the address.
KV_PLATFORM_API std::filesystem::path ModuleDirectory(const void* addressInModule);
// Directory of the running program.
KV_PLATFORM_API std::filesystem::path ExecutableDirectory();
// The folder the tools' libraries are loaded from: "lib" beside the host program.
KV_PLATFORM_API std::filesystem::path LibraryFolder();
// File name of a tool library on this system: "KV431" -> "KV431.so".
KV_PLATFORM_API std::string LibraryFileName(std::string_view baseName);

}  // namespace kv::platform
