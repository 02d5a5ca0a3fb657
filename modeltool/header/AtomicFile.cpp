/*
 * Replaces a file by writing a uniquely named temporary file beside it and renaming that file over
 * the target. The path is first resolved through any symbolic links, then checked to be either
 * absent or a regular file. The temporary file gets the old owner and mode, and is written in
 * full, flushed and closed before the rename. The folder is flushed afterwards.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>

namespace kv::header {
namespace {

namespace fs = std::filesystem;

// The file a chain of symbolic links ends at (it need not exist yet).
bool ResolveLinks(fs::path& p) {
  // The walk follows at most 40 links; a longer chain is treated as a loop and fails.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(p, ec);
    if (ec && status.type() != fs::file_type::not_found) return false;
    // A missing file ends the walk successfully, so a target that does not exist yet can still be
    // created.
    if (!fs::is_symlink(status)) return true;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return false;
    // A relative link target is taken relative to the folder holding the link, not the working
    // folder.
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return false;  // a loop of links
}

// For target "rf.h" the name is ".rf.h.tmp-<pid>-<count>-<random>". The counter separates calls
// within this process, and the random part separates processes that reuse a pid.
std::string TempName(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  static thread_local std::mt19937 random{std::random_device{}()};
  return "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1)) + "-" + std::to_string(random() % 100000u);
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  // After a partial write, writing continues from where it stopped. An interrupted call is
  // retried; any other error or a zero-byte write fails.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Flushing the folder makes the rename itself durable. A folder that cannot be opened is
  // skipped, since the file content was already flushed.
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicWriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  if (target.empty() || !ResolveLinks(target)) return AtomicWriteStatus::kOpenFailed;

  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  // A device, a pipe or a folder cannot be replaced by a file.
  if (existed && !S_ISREG(old.st_mode)) return AtomicWriteStatus::kOpenFailed;
  // stat failed for a reason other than a missing file, so the state of the target is unknown.
  if (!existed && errno != ENOENT) return AtomicWriteStatus::kOpenFailed;

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::path temp;
  int fd = -1;
  // The temporary file lives in the target's folder so the rename stays within one file system.
  // O_EXCL never reuses an existing file, and only a name collision is retried, up to 16 times.
  for (int tries = 0; tries < 16 && fd < 0; ++tries) {
    temp = folder / TempName(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return AtomicWriteStatus::kOpenFailed;

  if (existed) {
    (void)::fchown(fd, old.st_uid, old.st_gid);  // only the superuser can; harmless otherwise
    (void)::fchmod(fd, old.st_mode & 07777);
  }
  const bool written = WriteAll(fd, bytes);
  const bool flushed = written && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // The rename happens only after the write, flush and close all succeeded. Otherwise the
  // temporary file is removed and the target is untouched.
  if (!written || !flushed || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    (void)::unlink(temp.c_str());
    return AtomicWriteStatus::kWriteFailed;
  }
  SyncFolder(folder);
  return AtomicWriteStatus::kDone;
}

}  // namespace kv::header
