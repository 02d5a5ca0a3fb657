/*
 * Converts between CP936 and UTF-8 through one helper. The helper opens an iconv descriptor for
 * each call and feeds the whole input through a fixed buffer in rounds. It returns nothing when
 * the descriptor cannot be opened or iconv rejects a sequence.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace kv::platform {

namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::vector<char> in(input.begin(), input.end());
  std::string out;
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  // The buffer is twice the input plus 16 bytes; when it fills, iconv reports E2BIG, the bytes
  // produced so far are appended, and the loop goes round again with the buffer reused.
  std::vector<char> buffer(input.size() * 2 + 16);
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ok = false;  // invalid or cut-off sequence
      break;
    }
  }
  if (ok) {
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    // A call with null input flushes any pending shift state into the output; empty input skips
    // the loop and yields an empty string.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), buffer.size() - outLeft);
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> Cp936ToUtf8(std::string_view cp936) { return Convert("UTF-8", "CP936", cp936); }

std::optional<std::string> Utf8ToCp936(std::string_view utf8) { return Convert("CP936", "UTF-8", utf8); }

}  // namespace kv::platform
