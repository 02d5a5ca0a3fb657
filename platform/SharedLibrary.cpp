#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <system_error>
#include <utility>

namespace kv::platform {

namespace {
std::string DlError(const char* fallback) {
  const char* e = dlerror();
  return e != nullptr ? std::string(e) : std::string(fallback);
}
}  // namespace

SharedLibrary::~SharedLibrary() { Unload(); }

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  if (this != &other) {
    Unload();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool SharedLibrary::Load(const std::filesystem::path& folder, std::string_view fileName) {
  if (!folder.is_absolute()) {
    error_ = "library folder is not absolute: " + folder.string();
    return false;
  }
  // A plain name only: no way out of the folder, no search path.
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find('/') != std::string_view::npos || fileName.find('\0') != std::string_view::npos) {
    error_ = "not a plain library file name: " + std::string(fileName);
    return false;
  }
  return LoadPath(folder / std::string(fileName));
}

bool SharedLibrary::LoadPath(const std::filesystem::path& absolutePath) {
  Unload();
  if (!absolutePath.is_absolute()) {
    error_ = "library path is not absolute: " + absolutePath.string();
    return false;
  }
  dlerror();
  handle_ = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = DlError("cannot load the library");
    return false;
  }
  error_.clear();
  return true;
}

void* SharedLibrary::Find(std::string_view name) const {
  if (handle_ == nullptr) {
    error_ = "no library loaded";
    return nullptr;
  }
  const std::string symbol(name);
  dlerror();
  void* address = dlsym(handle_, symbol.c_str());
  if (address == nullptr) {
    error_ = DlError("entry not found");
    return nullptr;
  }
  error_.clear();
  return address;
}

SharedLibrary::Entry SharedLibrary::FindEntry(std::string_view name) const {
  void* address = Find(name);
  if (address == nullptr) return nullptr;
  Entry entry = nullptr;
  static_assert(sizeof(entry) == sizeof(address));
  std::memcpy(&entry, &address, sizeof(entry));
  return entry;
}

void SharedLibrary::Unload() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

void SharedLibrary::Release() { handle_ = nullptr; }

std::filesystem::path ModuleDirectory(const void* addressInModule) {
  Dl_info info{};
  if (dladdr(addressInModule, &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code ec;
  std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, ec);
  if (ec) file = std::filesystem::absolute(info.dli_fname, ec);
  return file.parent_path();
}

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path LibraryFolder() {
  const std::filesystem::path dir = ExecutableDirectory();
  return dir.empty() ? dir : dir / "lib";
}

std::string LibraryFileName(std::string_view baseName) { return std::string(baseName) + ".so"; }

}  // namespace kv::platform
