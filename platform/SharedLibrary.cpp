#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace kv::platform {

namespace {

std::string DlError(const char* fallback) {
  const char* e = dlerror();
  return e != nullptr ? std::string(e) : std::string(fallback);
}

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#else
constexpr int kMachine = -1;  // not checked
#endif

// offset + count * size lies within a file of fileSize bytes (no overflow).
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
  if (offset > fileSize) return false;
  if (size != 0 && count > (fileSize - offset) / size) return false;
  return true;
}

bool ReadAt(int fd, void* out, std::size_t n, std::uint64_t offset) {
  auto* bytes = static_cast<unsigned char*>(out);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, bytes + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// Empty when the file at path is a whole shared object for this machine:
// its header, program headers, segments and section headers all lie within
// the file. The loader maps segments without looking at the file's size, so
// a library cut short (an interrupted copy or install) would kill the
// process the moment the missing part is touched.
std::string IncompleteLibrary(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open the library: " + std::string(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return "not a regular file";
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);

  ElfW(Ehdr) header{};
  if (!ReadAt(fd, &header, sizeof header, 0)) return "not a library: shorter than its header";
  const bool little = std::endian::native == std::endian::little;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not a library: no ELF header";
  if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_ident[EI_DATA] != (little ? ELFDATA2LSB : ELFDATA2MSB) || header.e_ident[EI_VERSION] != EV_CURRENT ||
      (kMachine >= 0 && header.e_machine != kMachine)) {
    return "not a library for this machine";
  }
  if (header.e_type != ET_DYN) return "not a shared library";

  if (header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr)) ||
      !Within(header.e_phoff, header.e_phnum, header.e_phentsize, fileSize)) {
    return "library cut short: its program headers are missing";
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
    return "library cut short: its program headers are missing";
  }
  for (const ElfW(Phdr)& segment : segments) {
    if (!Within(segment.p_offset, 1, segment.p_filesz, fileSize)) return "library cut short: a segment is missing";
  }
  // Not needed to run, but a table cut off means the file is not whole.
  if (header.e_shoff != 0) {
    const std::uint64_t sections = header.e_shnum == 0 ? 1 : header.e_shnum;  // at least the first
    if (header.e_shentsize != sizeof(ElfW(Shdr)) || !Within(header.e_shoff, sections, header.e_shentsize, fileSize)) {
      return "library cut short: its section headers are missing";
    }
  }
  return {};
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
  if (std::string incomplete = IncompleteLibrary(absolutePath); !incomplete.empty()) {
    error_ = absolutePath.string() + ": " + incomplete;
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
