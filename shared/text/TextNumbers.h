#pragma once
// Locale-free readings of numbers typed as text. The windows hold numbers as
// text; these rules decide what a text means, whatever the user's locale is.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kv::text {

// Decimal reading: leading blanks skipped, optional sign, digits with an optional
// '.' fraction and exponent; reading stops at the first character that cannot
// continue the number. No number gives 0 ("NA" -> 0). Overflow gives +/-HUGE_VAL.
double ParseDecimal(std::string_view text);

// Decimal integer reading: leading blanks, optional sign, digits up to the first
// non-digit; no digits give 0. Saturates at the 32-bit range.
std::int32_t ParseInteger(std::string_view text);

// Hexadecimal reading as "%X" does: leading blanks, optional sign, optional
// "0x"/"0X" prefix, hex digits. No digit: nullopt (the caller keeps its value).
// The value wraps modulo 2^32 (so only the last 8 digits count).
std::optional<std::uint32_t> ScanHex(std::string_view text);

// The value of one hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(char c);

// Truncates toward zero when the result is finite and fits in 64 bits.
std::optional<std::int64_t> TruncToInt64(double value);

}  // namespace kv::text
