#pragma once
// Reading and writing header files as bytes. Every failure is reported with
// the message the user sees; nothing is reported as success that did not
// reach the file.
#include <optional>
#include <string>
#include <string_view>

namespace kv::header {

inline constexpr std::string_view kOpenFailedMessage = "Open the file failed!";
inline constexpr std::string_view kWriteFailedMessage = "Write the file failed!";

struct S_FileResult {
  bool ok = false;
  std::string message;  // empty when ok
};

// Creates (or replaces) the file and writes the bytes; a failed open, write or
// close is reported.
S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes);

// The header text converted to code page 936 with CR LF line ends, written.
S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text);

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadHeaderFile(const std::string& path);

}  // namespace kv::header
