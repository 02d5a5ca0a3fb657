#pragma once
// Reading a whole file that a user chose, safely: only a regular file up to a
// size limit is read, so a pipe, a device, a folder or a huge file never
// blocks the tool or fills its memory.
#include <cstddef>
#include <optional>
#include <string>

namespace kv::files {

enum class FileReadStatus {
  kRead,
  kCannotOpen,  // missing, no permission, or a read error
  kRefused,     // not a regular file (a pipe, a device, a folder) or above the size limit
};

// The whole file, or nullopt with the reason in *status (when given). A pipe
// or a device is refused without waiting on it; a file that grows past the
// limit while being read is refused too.
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t maxBytes,
                                           FileReadStatus* status = nullptr);

}  // namespace kv::files
