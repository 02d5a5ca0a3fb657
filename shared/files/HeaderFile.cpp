/*
 * Writes header bytes by replacing the file through WriteFileAtomically and turns its status into
 * the user's message. Config header text first gets CR LF line ends and is then converted to code
 * page 936. Reads go through the size-bounded reader with the same limit.
 */
#include "HeaderFile.h"

#include <new>

#include "AtomicFile.h"
#include "CodePage.h"

namespace kv::files {

S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes) {
  switch (WriteFileAtomically(path, bytes, kMaxHeaderFileBytes)) {
    case AtomicWriteStatus::kDone: return {true, {}};
    case AtomicWriteStatus::kOpenFailed: return {false, std::string(kOpenFailedMessage)};
    case AtomicWriteStatus::kWriteFailed: break;
  }
  // Reached for kWriteFailed, and for any status value the switch does not name.
  return {false, std::string(kWriteFailedMessage)};
}

S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text) {
  std::string bytes;
  try {
    bytes = Utf8ToCp936(ToCrLf(utf8Text));
  } catch (const std::bad_alloc&) {
    return {false, std::string(kWriteFailedMessage)};  // the file not touched
  }
  return WriteHeaderFile(path, bytes);
}

std::optional<std::string> ReadHeaderFile(const std::string& path, HeaderReadStatus* status) {
  return kv::files::ReadBoundedFile(path, kMaxHeaderFileBytes, status);
}

}  // namespace kv::files
