#include "CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace kv::files {
namespace {

// One iconv conversion descriptor, closed with its owner.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

  // Converts the whole input; on a sequence it cannot convert it appends
  // `replacement` and skips `skip(rest)` input bytes.
  template <typename Skip>
  std::string Run(std::string_view input, std::string_view replacement, Skip skip) {
    std::string out;
    out.reserve(input.size() + input.size() / 2);
    std::vector<char> in(input.begin(), input.end());
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut short at the end): replace and go on.
      out.append(replacement);
      const std::size_t n = skip(std::string_view(inPtr, inLeft));
      inPtr += n;
      inLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence starting the text (1 for a stray byte).
std::size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t n = 1;
  if (lead >= 0xF0 && lead < 0xF8) n = 4;
  else if (lead >= 0xE0) n = 3;
  else if (lead >= 0xC0) n = 2;
  if (n > rest.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(rest[k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

// ASCII-only fallback when the converter is missing: keeps what is certain.
std::string AsciiOnly(std::string_view text, std::string_view replacement) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);
    else out.append(replacement);
  }
  return out;
}

}  // namespace

std::string Utf8ToCp936(std::string_view utf8) {
  Converter converter("CP936", "UTF-8");
  if (!converter.ok()) return AsciiOnly(utf8, "?");
  return converter.Run(utf8, "?", Utf8SequenceLength);
}

std::string Cp936ToUtf8(std::string_view cp936) {
  Converter converter("UTF-8", "CP936");
  if (!converter.ok()) return AsciiOnly(cp936, "\xEF\xBF\xBD");
  return converter.Run(cp936, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace kv::files
