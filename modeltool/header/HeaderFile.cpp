/*
 * Reads and writes header files as raw bytes. Writes go through WriteFileAtomically, whose status
 * becomes the message the user sees; WriteConfigHeader first turns the text into CR LF line ends
 * and code page 936. Reading checks the path with stat and refuses anything that is not a regular
 * file or is larger than kMaxHeaderFileBytes before opening it. It repeats that check on the open
 * descriptor and again while reading, so a path that is swapped or grows in between is still
 * refused.
 */
#include "HeaderFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "AtomicFile.h"
#include "CodePage.h"

namespace kv::header {

namespace {

bool Readable(const struct stat& info) {
  return S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= kMaxHeaderFileBytes;
}

std::optional<std::string> ReadChecked(const std::string& path, HeaderReadStatus& status) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    status = HeaderReadStatus::kCannotOpen;
    return std::nullopt;
  }
  // Refused before opening: opening a device may already do something.
  status = HeaderReadStatus::kRefused;
  if (!Readable(info)) return std::nullopt;
  // Non-blocking, in case the path was swapped for a pipe since the look above.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    status = HeaderReadStatus::kCannotOpen;
    return std::nullopt;
  }
  std::string bytes;
  // The check runs again on the descriptor because the path may name a different object by now; if
  // fstat or the check fails, the status stays kRefused.
  bool ok = ::fstat(fd, &info) == 0 && Readable(info);
  if (ok) {
    // From here a failed read reports kCannotOpen; only growth past the limit turns it back into
    // kRefused.
    status = HeaderReadStatus::kCannotOpen;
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
      if (bytes.size() > kMaxHeaderFileBytes) {  // grew while being read
        status = HeaderReadStatus::kRefused;
        ok = false;
        break;
      }
    }
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  status = HeaderReadStatus::kRead;
  return bytes;
}

}  // namespace

S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes) {
  switch (WriteFileAtomically(path, bytes)) {
    case AtomicWriteStatus::kDone: return {true, {}};
    case AtomicWriteStatus::kOpenFailed: return {false, std::string(kOpenFailedMessage)};
    case AtomicWriteStatus::kWriteFailed: break;
  }
  // kWriteFailed, and any status the switch does not list, gives the write-failed message.
  return {false, std::string(kWriteFailedMessage)};
}

S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text) {
  return WriteHeaderFile(path, Utf8ToCp936(ToCrLf(utf8Text)));
}

std::optional<std::string> ReadHeaderFile(const std::string& path, HeaderReadStatus* status) {
  HeaderReadStatus local = HeaderReadStatus::kCannotOpen;
  std::optional<std::string> bytes = ReadChecked(path, local);
  // The status pointer is optional; with a null pointer the status is dropped.
  if (status != nullptr) *status = local;
  return bytes;
}

}  // namespace kv::header
