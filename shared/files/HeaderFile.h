#pragma once
// Reading and writing header files as bytes. Every failure is reported with
// the message the user sees; nothing is reported as success that did not
// reach the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shared/files/BoundedFile.h"

namespace kv::files {

inline constexpr std::string_view kOpenFailedMessage = "Open the file failed!";
inline constexpr std::string_view kWriteFailedMessage = "Write the file failed!";

struct S_FileResult {
  bool ok = false;
  std::string message;  // empty when ok
};

// No header comes near this size; anything larger is not read at all, nor
// written over where its old content would have to be kept.
inline constexpr std::size_t kMaxHeaderFileBytes = std::size_t{1} << 20;

// Replaces the file with the bytes through a temporary file in its folder
// (WriteFileAtomically), so a failed write never leaves a cut header behind.
// No temporary file nor a target to write in place, a target that is not a
// regular file, or one written in place that is above kMaxHeaderFileBytes:
// "Open the file failed!"; a failed write, flush, close or rename, a file
// size limit reached, or memory run out: "Write the file failed!".
S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes);

// The header text converted to code page 936 with CR LF line ends, written.
S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text);

// kRead, kCannotOpen (missing, no permission, a read error) or kRefused (not
// a regular file, or above the size limit).
using HeaderReadStatus = kv::files::FileReadStatus;

// The whole file, or nullopt (with the reason in *status when given). Only a
// regular file of at most kMaxHeaderFileBytes is read; a pipe or a device is
// refused without waiting on it.
std::optional<std::string> ReadHeaderFile(const std::string& path,
                                          HeaderReadStatus* status = nullptr);

}  // namespace kv::files
