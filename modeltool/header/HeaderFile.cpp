#include "HeaderFile.h"

#include <cstdio>

#include "CodePage.h"

namespace kv::header {

S_FileResult WriteHeaderFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {false, std::string(kOpenFailedMessage)};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) return {false, std::string(kWriteFailedMessage)};
  return {true, {}};
}

S_FileResult WriteConfigHeader(const std::string& path, std::string_view utf8Text) {
  return WriteHeaderFile(path, Utf8ToCp936(ToCrLf(utf8Text)));
}

std::optional<std::string> ReadHeaderFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace kv::header
