#pragma once
// Replacing a file so that readers see either the old content or the whole
// new one: the bytes go to a temporary file in the target's folder, which is
// renamed over the target only after a complete write, flush and close. A
// failure at any point leaves the old file as it was and removes the
// temporary file. Used by every header writer.
// A rename makes a new file; where that file could not be the target's equal
// (another owner's file, a group this user is not in, other hard links to
// the target), or where no new file may be made in the target's folder, the
// target is written in place instead, after its old content is kept, and
// that content is put back byte for byte when the write fails.
// A file size limit ends the write with kWriteFailed (never the process,
// whatever it does with the limit's signal), and so does a lack of memory.
#include <cstddef>
#include <string>
#include <string_view>

namespace kv::files {

enum class AtomicWriteStatus {
  kDone,
  // No temporary file in the folder and no target to write in place, the
  // target is not a regular file, this user may not write it, or (written in
  // place) may not read it to keep it or it is larger than what is kept.
  kOpenFailed,
  // Writing, flushing, closing or renaming failed, or memory ran out; the
  // old content is back (or was never touched).
  kWriteFailed,
};

// Writes bytes to path. A symbolic link is followed, so the file it names is
// replaced and the link stays; an existing file keeps its owner, group,
// permissions and hard links. An
// existing file is replaced only where writing it in place would be allowed:
// not when its permission bits deny this user (the superuser included), nor
// when it is another user's file in a shared sticky folder. A target written
// in place has its old content kept in memory: one above maxKeptBytes is
// refused (kOpenFailed) and left untouched.
AtomicWriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes, std::size_t maxKeptBytes);

}  // namespace kv::files
