#include "AtomicFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <new>
#include <random>
#include <vector>

namespace kv::files {
namespace {

namespace fs = std::filesystem;

// The file a chain of symbolic links ends at (it need not exist yet).
bool ResolveLinks(fs::path& p) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(p, ec);
    if (ec && status.type() != fs::file_type::not_found) return false;
    if (!fs::is_symlink(status)) return true;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return false;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return false;  // a loop of links
}

std::string TempName(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  static thread_local std::mt19937 random{std::random_device{}()};
  return "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1)) + "-" + std::to_string(random() % 100000u);
}

bool InMyGroups(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(n));
  const int got = ::getgroups(n, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether this user may write the existing file, judged as writing it in
// place would be: the replace must not get past what an in-place write is
// refused (a read-only header, another user's file in a shared folder, whose
// owner would change).
bool MayWrite(const fs::path& target, const struct stat& file, const fs::path& folder) {
  const uid_t me = ::geteuid();
  if (me != 0) {
    // The kernel's own judgement: permission bits, access lists, read-only mounts.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
  } else {
    // The superuser may write anything; a file marked read-only for it is
    // still not overwritten.
    const mode_t bit = file.st_uid == me ? S_IWUSR : InMyGroups(file.st_gid) ? S_IWGRP : S_IWOTH;
    if ((file.st_mode & bit) == 0) return false;
  }
  // As the kernel's protection of regular files in shared sticky folders
  // (such as /tmp): another user's file there is not opened for writing.
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  return !shared || file.st_uid == me || file.st_uid == dir.st_uid;
}

// Whether a new file renamed over the target can be made its equal: the same
// owner, group and permission bits, and no other name of the target left
// with the old text. Only the superuser gives a file to another owner; a
// user gives it only a group of their own.
bool RenameCanKeep(const struct stat& old) {
  if (old.st_nlink > 1) return false;
  const uid_t me = ::geteuid();
  return me == 0 || (old.st_uid == me && InMyGroups(old.st_gid));
}

bool Same(const struct stat& made, const struct stat& old) {
  return made.st_uid == old.st_uid && made.st_gid == old.st_gid && (made.st_mode & 07777) == (old.st_mode & 07777);
}

// The bytes from the start of the file on.
bool WriteAllAt(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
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

// At most maxBytes; a file that grew past them while being read is not kept.
bool ReadWhole(int fd, std::size_t maxBytes, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(out.size()));
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) return false;
  }
}

// A write past the process's file size limit must fail with EFBIG and leave
// the restore to the writer, not end the process (the limit's signal ends it
// by default). The signal is held back on this thread while the writer runs;
// one that a write raised is taken before the thread's mask is put back, so
// the caller's mask and handlers are as they were and nothing is left pending.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    held_ = ::pthread_sigmask(SIG_BLOCK, &signal_, &previous_) == 0;
    pendingBefore_ = held_ && Pending();
  }
  ~FileSizeSignalHeld() {
    if (!held_) return;
    if (!pendingBefore_ && Pending()) {
      const timespec now{0, 0};
      (void)::sigtimedwait(&signal_, nullptr, &now);
    }
    (void)::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  static bool Pending() {
    sigset_t pending;
    return ::sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
  }

  sigset_t signal_{};
  sigset_t previous_{};
  bool held_ = false;
  bool pendingBefore_ = false;
};

// The target written in place, where a file renamed over it could not keep
// its owner, group or other names, or where no new file may be made beside
// it. Its old content is kept first and put back byte for byte when any step
// fails; the new text is written over the old blocks before the file is cut,
// so putting the old text back needs no room the file did not have. The old
// content is kept in memory, so a file above maxKeptBytes is not written.
AtomicWriteStatus WriteInPlace(const fs::path& target, const struct stat& old, std::string_view bytes,
                               std::size_t maxKeptBytes) {
  const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return AtomicWriteStatus::kOpenFailed;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
    return AtomicWriteStatus::kOpenFailed;  // not the file that was judged
  }
  if (static_cast<std::uintmax_t>(now.st_size) > maxKeptBytes) return AtomicWriteStatus::kOpenFailed;
  std::string kept;
  kept.reserve(static_cast<std::size_t>(now.st_size));
  if (!ReadWhole(fd, maxKeptBytes, kept)) return AtomicWriteStatus::kOpenFailed;
  if (WriteAllAt(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0) {
    return AtomicWriteStatus::kDone;
  }
  (void)(WriteAllAt(fd, kept) && ::ftruncate(fd, static_cast<off_t>(kept.size())) == 0 && ::fsync(fd) == 0);
  return AtomicWriteStatus::kWriteFailed;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

AtomicWriteStatus WriteChecked(const std::string& path, std::string_view bytes, std::size_t maxKeptBytes) {
  fs::path target(path);
  if (target.empty() || !ResolveLinks(target)) return AtomicWriteStatus::kOpenFailed;

  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  // A device, a pipe or a folder cannot be replaced by a file.
  if (existed && !S_ISREG(old.st_mode)) return AtomicWriteStatus::kOpenFailed;
  if (!existed && errno != ENOENT) return AtomicWriteStatus::kOpenFailed;

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (existed && !MayWrite(target, old, folder)) return AtomicWriteStatus::kOpenFailed;
  if (existed && !RenameCanKeep(old)) return WriteInPlace(target, old, bytes, maxKeptBytes);
  fs::path temp;
  int fd = -1;
  for (int tries = 0; tries < 16 && fd < 0; ++tries) {
    temp = folder / TempName(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  // No new file beside the target (a folder this user may not write): the
  // file they may write is written where it is.
  if (fd < 0) return existed ? WriteInPlace(target, old, bytes, maxKeptBytes) : AtomicWriteStatus::kOpenFailed;

  if (existed) {
    (void)::fchown(fd, old.st_uid, old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);  // after the owner: a change of owner clears set-id bits
    // A file system may refuse the owner or the group (or not keep them).
    struct stat made {};
    if (::fstat(fd, &made) != 0 || !Same(made, old)) {
      ::close(fd);
      (void)::unlink(temp.c_str());
      return WriteInPlace(target, old, bytes, maxKeptBytes);
    }
  }
  const bool written = WriteAllAt(fd, bytes);
  const bool flushed = written && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !flushed || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    (void)::unlink(temp.c_str());
    return AtomicWriteStatus::kWriteFailed;
  }
  SyncFolder(folder);
  return AtomicWriteStatus::kDone;
}

}  // namespace

AtomicWriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes, std::size_t maxKeptBytes) {
  const FileSizeSignalHeld held;
  try {
    return WriteChecked(path, bytes, maxKeptBytes);
  } catch (const std::bad_alloc&) {
    // Memory is taken only before a file is touched (the names, the old
    // content kept): nothing was written.
    return AtomicWriteStatus::kWriteFailed;
  }
}

}  // namespace kv::files
