#pragma once
// Loading a shared library and finding an exported entry. Libraries are loaded
// only from a given folder by a plain file name (the caller keeps the table of
// names); never from the current directory or a search path.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

// A library file opened for loading: opened without waiting (a pipe named like
// a library never blocks), refused unless it is a regular file that is a whole
// shared library for this machine. Loading it maps this very file, so a file
// put in its place after the check is never what runs.
class KV_PLATFORM_API LibraryFile {
 public:
  // path must be absolute.
  static LibraryFile Open(const std::filesystem::path& path);
  LibraryFile() = default;
  ~LibraryFile();
  LibraryFile(LibraryFile&& other) noexcept;
  LibraryFile& operator=(LibraryFile&& other) noexcept;
  LibraryFile(const LibraryFile&) = delete;
  LibraryFile& operator=(const LibraryFile&) = delete;

  bool IsChecked() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }
  // Why the file was refused (empty when checked).
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
  std::string error_;
};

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
  // Anything but a regular file (a pipe, a folder, a device, or a link to
  // one) is refused as a missing library is.
  bool LoadPath(const std::filesystem::path& absolutePath);
  // The file that was checked, through its descriptor.
  bool Load(const LibraryFile& file);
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
  std::string path_;  // for messages: the loader knows the file by its descriptor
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
