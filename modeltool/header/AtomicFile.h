#pragma once
// Replacing a file so that readers see either the old content or the whole
// new one: the bytes go to a temporary file in the target's folder, which is
// renamed over the target only after a complete write, flush and close. A
// failure at any point leaves the old file as it was and removes the
// temporary file. Used by every header writer.
#include <string>
#include <string_view>

namespace kv::header {

enum class AtomicWriteStatus {
  kDone,
  kOpenFailed,   // no temporary file in the folder, or the target is not a regular file
  kWriteFailed,  // writing, flushing, closing or renaming failed
};

// Writes bytes to path. A symbolic link is followed, so the file it names is
// replaced and the link stays; an existing file keeps its permissions.
AtomicWriteStatus WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kv::header
