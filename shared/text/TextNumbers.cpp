/*
 * Every reading scans ASCII by hand, and decimal fractions are converted by from_chars or strtod_l
 * in the C locale, so the user's locale never changes a result. ParseDecimal and ParseInteger take
 * the number a text starts with and fall back to 0. The ReadWhole functions first check that the
 * number fills the text, then take its value; ReadWholeDecimal gets it through ParseDecimal.
 * ScanHexStart is the one hexadecimal scanner behind both ScanHex and ReadWholeScannedHex. The
 * only shared state is the C locale object, made on first use.
 */
#include "TextNumbers.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kv::text {
namespace {

// These are the six characters isspace accepts in the C locale, tested directly so that no locale
// has a say.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The table is built at compile time: each byte maps to -1 except 0-9, a-f and A-F, which map to 0
// to 15.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
  std::array<std::int8_t, 256> t{};
  t.fill(-1);
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
  return t;
}();

// The cast to unsigned char keeps bytes above 0x7F inside the table instead of giving a negative
// index.
int HexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// The C locale, made once: strtod_l with it reads '.' whatever the user's locale is.
locale_t CLocale() {
  // A function-local static is made once, even when threads reach the first call together; the
  // locale object is kept for the life of the program.
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

double ParseDecimal(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
  }
  // A sign or a lone '.' with no digit reads as 0, so "-." gives 0.
  if (digits == 0) return 0.0;
  std::size_t end = i;
  // An exponent counts only when at least one digit follows it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // A dangling "e" or "e+" is not part of the number: "2e" reads as 2.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  // Only a plain decimal number is converted: no hex floats, inf or nan.
  // from_chars is locale-free; it takes no '+', and leaves overflow to strtod_l.
  std::size_t first = start;
  // Because digits is above zero, start lies inside the text and this index is in range.
  if (text[first] == '+') ++first;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(text.data() + first, text.data() + end, value);
  // from_chars fails here only on a number out of range. strtod_l needs a terminated string, so it
  // reads a copy of the same span and returns +/-HUGE_VAL.
  if (ec == std::errc() && ptr == text.data() + end) return value;
  const std::string number(text.substr(start, end - start));
  return strtod_l(number.c_str(), nullptr, CLocale());
}

std::int32_t ParseInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  // The limit is 2^31 rather than INT32_MAX so that "-2147483648" comes out exact.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  while (i < text.size() && IsDigit(text[i])) {
    value = value * 10 + (text[i] - '0');
    // Saturating keeps the sum from overflowing however many digits follow.
    if (value > kLimit) value = kLimit;  // saturate, keep reading the digits
    ++i;
  }
  if (negative) value = -value;
  // A positive 2^31 clamps to INT32_MAX. Since value never exceeds 2^31, a negated value always
  // fits.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

namespace {

// What "%X" reads from the start of a text: blanks, a sign, a "0x" before a
// digit, then hexadecimal digits; the value kept modulo 2^32.
struct HexScan {
  std::uint32_t value = 0;
  bool negative = false;
  bool any = false;      // at least one digit
  bool wrapped = false;  // digits beyond 32 bits were dropped
  std::size_t end = 0;   // where the reading stopped
};

HexScan ScanHexStart(std::string_view text) {
  HexScan scan;
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) scan.negative = text[i++] == '-';
  // "0x" is skipped only before a hex digit. A lone "0x" or "0xG" therefore reads the '0' as 0 and
  // stops at the 'x'.
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      HexDigit(text[i + 2]) >= 0) {
    i += 2;
  }
  for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
    // A non-zero top nibble would be shifted out. Leading zeros never set it, so "0000000001" does
    // not wrap but "123456789" does.
    if ((scan.value >> 28) != 0) scan.wrapped = true;
    scan.value = (scan.value << 4) | static_cast<std::uint32_t>(HexDigit(text[i]));
    scan.any = true;
  }
  scan.end = i;
  return scan;
}

}  // namespace

std::optional<std::uint32_t> ScanHex(std::string_view text) {
  const HexScan scan = ScanHexStart(text);
  if (!scan.any) return std::nullopt;
  // A minus sign negates modulo 2^32, so "-1" gives 0xFFFFFFFF.
  return scan.negative ? 0u - scan.value : scan.value;
}

int HexDigitValue(char c) { return HexDigit(c); }

std::optional<std::uint32_t> ReadWholeScannedHex(std::string_view text) {
  const HexScan scan = ScanHexStart(text);
  if (!scan.any || scan.wrapped || SkipBlanks(text, scan.end) != text.size()) return std::nullopt;
  // "-0" and "-00" still pass, because they read as 0 either way.
  if (scan.negative && scan.value != 0) return std::nullopt;
  return scan.value;
}

namespace {

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

std::optional<double> ReadWholeDecimal(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fractionStart;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    i = SkipDigits(text, i);
    // Unlike ParseDecimal, an exponent without digits makes the text no number: "1e" is refused.
    if (i == exponentStart) return std::nullopt;
  }
  if (SkipBlanks(text, i) != text.size()) return std::nullopt;
  // The checks above accept exactly the span ParseDecimal reads, so it yields this text's value.
  const double value = ParseDecimal(text);
  // Overflow such as "1e400" gives HUGE_VAL, which is refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ReadWholeInteger(std::string_view text) {
  // Exactly representable as a double too, so a range in doubles compares it whole.
  constexpr std::int64_t kLimit = std::int64_t{1} << 53;
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t first = i;
  std::int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Checking after each digit keeps value at or below 2^53 before the next multiply, so it
    // cannot overflow. 9007199254740992 passes, and 9007199254740993 is refused.
    if (value > kLimit) return std::nullopt;
  }
  // A bare sign or an empty text has no digits; trailing blanks are allowed.
  if (i == first || SkipBlanks(text, i) != text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::uint64_t> ReadWholeHex(std::string_view text, std::size_t maxDigits) {
  // Capping at 16 digits keeps the shifts within 64 bits; a maxDigits of 0 refuses every text.
  if (text.empty() || text.size() > std::min<std::size_t>(maxDigits, 16)) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
  }
  return value;
}

std::string FormatFixed(double value, int decimals) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // A fixed-notation double has at most 309 integer digits, plus up to 30 decimals, a sign and a
  // point, which fits in 400 characters.
  std::array<char, 400> digits{};  // room for any double in fixed notation
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, std::clamp(decimals, 0, 30));
  return std::string(digits.data(), result.ptr);
}

std::optional<std::int64_t> TruncToInt64(double value) {
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kBound = 9223372036854775808.0;
  // -2^63 itself passes and fits, while 2^63 is refused. Casting to int64 truncates toward zero,
  // so -1.9 gives -1.
  if (!std::isfinite(value) || value >= kBound || value < -kBound) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace kv::text
