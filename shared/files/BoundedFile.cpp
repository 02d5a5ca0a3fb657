/*
 * Reads a whole regular file only while it stays within a byte limit. The path is judged by stat
 * before opening and judged again on the opened descriptor, and the read stops once the bytes pass
 * the limit. The status is set at each step, so a failure reports the step it stopped at.
 */
#include "BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace kv::files {

namespace {

bool Readable(const struct stat& info, std::size_t maxBytes) {
  return S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxBytes;
}

std::optional<std::string> ReadChecked(const std::string& path, std::size_t maxBytes,
                                       FileReadStatus& status) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    status = FileReadStatus::kCannotOpen;
    return std::nullopt;
  }
  // Refused before opening: opening a device may already do something.
  status = FileReadStatus::kRefused;
  if (!Readable(info, maxBytes)) return std::nullopt;
  // Non-blocking, in case the path was swapped for a pipe since the look above.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    status = FileReadStatus::kCannotOpen;
    return std::nullopt;
  }
  std::string bytes;
  // Judged again on the descriptor: the file opened may not be the one stat looked at.
  bool ok = ::fstat(fd, &info) == 0 && Readable(info, maxBytes);
  if (ok) {
    // From here a read error reports kCannotOpen; only growth past the limit turns it back to
    // kRefused.
    status = FileReadStatus::kCannotOpen;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
      if (bytes.size() > maxBytes) {  // grew while being read
        status = FileReadStatus::kRefused;
        ok = false;
        break;
      }
    }
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  status = FileReadStatus::kRead;
  return bytes;
}

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t maxBytes,
                                           FileReadStatus* status) {
  // ReadChecked sets the status on every path before it returns, and it is copied out only when
  // the caller gave a place for it.
  FileReadStatus local = FileReadStatus::kCannotOpen;
  std::optional<std::string> bytes = ReadChecked(path, maxBytes, local);
  if (status != nullptr) *status = local;
  return bytes;
}

}  // namespace kv::files
