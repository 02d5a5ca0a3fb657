#pragma once
// Locale-free readings of numbers typed as text, and writing of numbers for a
// person or a file. The windows hold numbers as text; these rules decide what
// a text means and how a number reads, whatever the user's locale is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::text {

// Decimal reading: leading blanks skipped, optional sign, digits with an optional
// '.' fraction and exponent; reading stops at the first character that cannot
// continue the number. No number gives 0 ("NA" -> 0). Overflow gives +/-HUGE_VAL.
double ParseDecimal(std::string_view text);

// Decimal integer reading: leading blanks, optional sign, digits up to the first
// non-digit; no digits give 0. Saturates at the 32-bit range.
std::int32_t ParseInteger(std::string_view text);

// Whole-text readings, for a number that leaves the tool: the number must be
// all of the text, never only the number it starts with ("12abc", "" and
// "1G" are none). Blanks around a decimal number are allowed.
// A decimal number: optional sign, digits with "." as the decimal point, an
// optional exponent; finite. The value is the one ParseDecimal reads.
std::optional<double> ReadWholeDecimal(std::string_view text);
// A decimal integer: optional sign and digits only; none beyond +/-2^53.
std::optional<std::int64_t> ReadWholeInteger(std::string_view text);
// Hexadecimal digits only (either case; no blanks, sign or "0x"), one to
// `maxDigits` of them (at most 16).
std::optional<std::uint64_t> ReadWholeHex(std::string_view text, std::size_t maxDigits);

// The number "%X" reads when the whole text is that number: blanks before and
// after it, an optional sign and "0x"/"0X", then hexadecimal digits, leading
// zeros included (" 1", "0x01", "001" and "1 " are all 1). None when "%X"
// would read another number than the text shows: no digit, a stray character
// after the number ("1G", "0x"), more than 32 bits (it wraps) or a minus sign
// before anything but 0.
std::optional<std::uint32_t> ReadWholeScannedHex(std::string_view text);

// Hexadecimal reading as "%X" does: leading blanks, optional sign, optional
// "0x"/"0X" prefix, hex digits. No digit: nullopt (the caller keeps its value).
// The value wraps modulo 2^32 (so only the last 8 digits count).
std::optional<std::uint32_t> ScanHex(std::string_view text);

// The value of one hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(char c);

// Decimal writing as printf "%.*f" does in the C locale: fixed notation with
// `decimals` digits after a '.', whatever the user's locale is ("inf", "nan"
// for those values).
std::string FormatFixed(double value, int decimals);

// Truncates toward zero when the result is finite and fits in 64 bits.
std::optional<std::int64_t> TruncToInt64(double value);

}  // namespace kv::text
