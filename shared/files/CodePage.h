#pragma once
// Conversions between the program's UTF-8 texts and the 8-bit text of the
// configuration header (code page 936, CR LF line ends). Each call opens its
// own converter: nothing process-wide (no locale) is touched.
#include <string>
#include <string_view>

namespace kv::files {

// UTF-8 to code page 936. A character the code page cannot hold, and a byte
// that is not valid UTF-8, becomes "?".
std::string Utf8ToCp936(std::string_view utf8);

// Code page 936 to UTF-8. A byte sequence that is not valid code page 936
// becomes U+FFFD, one byte at a time, so every input gives a result.
std::string Cp936ToUtf8(std::string_view cp936);

// Every "\n" becomes "\r\n" (text written as a text file of that platform).
std::string ToCrLf(std::string_view text);

}  // namespace kv::files
