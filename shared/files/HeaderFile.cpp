#include "HeaderFile.h"

#include "AtomicFile.h"
#include "CodePage.h"

namespace kv::files {

S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes) {
  switch (WriteFileAtomically(path, bytes)) {
    case AtomicWriteStatus::kDone: return {true, {}};
    case AtomicWriteStatus::kOpenFailed: return {false, std::string(kOpenFailedMessage)};
    case AtomicWriteStatus::kWriteFailed: break;
  }
  return {false, std::string(kWriteFailedMessage)};
}

S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text) {
  return WriteHeaderFile(path, Utf8ToCp936(ToCrLf(utf8Text)));
}

std::optional<std::string> ReadHeaderFile(const std::string& path, HeaderReadStatus* status) {
  return kv::files::ReadBoundedFile(path, kMaxHeaderFileBytes, status);
}

}  // namespace kv::files
