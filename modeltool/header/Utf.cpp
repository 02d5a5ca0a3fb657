/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 reads one sequence per step; a byte
 * that does not begin a complete, well-formed sequence becomes one U+FFFD, and decoding resumes at
 * the very next byte. EncodeUtf8 writes one to four bytes per code point, after replacing
 * surrogates and values above U+10FFFF with U+FFFD.
 */
#include "Utf.h"

namespace kv::header {

std::u32string DecodeUtf8(std::string_view in) {
  std::u32string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    std::size_t n = 0;
    char32_t cp = 0;
    // Leads 0xC0, 0xC1 and 0xF5 and above get no length, so they fail like stray continuation
    // bytes.
    if (lead < 0x80) { n = 1; cp = lead; }
    else if (lead >= 0xC2 && lead < 0xE0) { n = 2; cp = lead & 0x1Fu; }
    else if (lead >= 0xE0 && lead < 0xF0) { n = 3; cp = lead & 0x0Fu; }
    else if (lead >= 0xF0 && lead < 0xF5) { n = 4; cp = lead & 0x07u; }
    // A sequence cut off by the end of the input fails here, before any continuation byte is read.
    bool ok = n > 0 && i + n <= in.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(in[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3Fu);
    }
    // Only the bad lead is skipped, so its followers are read again as leads: "\xE2\x82A" gives
    // U+FFFD, U+FFFD, 'A'.
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // This replacement keeps every output byte sequence decodable by DecodeUtf8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = U'\uFFFD';
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace kv::header
