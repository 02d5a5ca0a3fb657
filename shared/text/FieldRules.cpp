/*
 * A rule is judged in one of three ways. kHex reads bare digits through ReadWholeHex. kScannedHex
 * reads the text as "%X" does and checks that against the bytes SplitHexBytes makes of it. The
 * other kinds read a number through ReadFieldNumber and compare it with the range.
 * FieldTakesMessage states the same limits as a sentence, and nothing here keeps state.
 */
#include "FieldRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "HexText.h"
#include "TextNumbers.h"

namespace kv::text {
namespace {

// The shortest text that reads back as the value ("0.1", "200", "999.87").
std::string Shortest(double value) {
  // Without a precision, to_chars writes the shortest form that reads back exactly; 32 characters
  // hold any double.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A number "%X" reads whole, no larger than the rule's largest value, and for
// a run of registers the same number as its registers get from the pairs.
bool ScannedHexTakes(const FieldRule& rule, std::string_view text) {
  const std::optional<std::uint32_t> value = ReadWholeScannedHex(text);
  if (!value || *value > rule.hexMax) return false;
  // A single register takes at most 0xFF whatever hexMax allows.
  if (rule.bytes <= 1) return *value <= 0xFFu;
  const std::array<std::uint8_t, 4> bytes = SplitHexBytes(text);
  std::uint64_t registers = 0;
  // Byte 0 is the least significant, so the loop runs from byte 3 down. "1A " reads as 0x1A, but
  // its pairs "01" and "A " give 0x010A, so that text is refused.
  for (std::size_t k = bytes.size(); k-- > 0;) registers = (registers << 8) | bytes[k];
  // The largest value the register run holds: 0xFFFF for two bytes, 32 bits for four or more.
  const std::uint64_t width = rule.bytes >= 4 ? 0xFFFFFFFFu : (std::uint64_t{1} << (8 * rule.bytes)) - 1;
  return registers == *value && *value <= width;
}

std::string UpperHex(std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  std::string text(digits, end);
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return text;
}

}  // namespace

std::optional<double> ReadFieldNumber(const FieldRule& rule, std::string_view text) {
  switch (rule.kind) {
    case FieldKind::kDecimal: return ReadWholeDecimal(text);
    case FieldKind::kInteger:
      if (const auto n = ReadWholeInteger(text)) return static_cast<double>(*n);
      return std::nullopt;
    case FieldKind::kWholeDecimal: {
      const std::optional<double> v = ReadWholeDecimal(text);
      if (v && *v == static_cast<double>(ParseInteger(text))) return v;
      return std::nullopt;
    }
    case FieldKind::kHex:
    case FieldKind::kScannedHex: break;
  }
  return std::nullopt;
}

bool FieldTakes(const FieldRule& rule, std::string_view text) {
  if (rule.kind == FieldKind::kScannedHex) return ScannedHexTakes(rule, text);
  if (rule.kind == FieldKind::kHex) {
    if (rule.leadingZeros) {
      while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    }
    const auto value = ReadWholeHex(text, static_cast<std::size_t>(2 * rule.bytes));
    // A hexMax of 0 leaves only the digit count as the limit.
    return value && (rule.hexMax == 0 || *value <= rule.hexMax);
  }
  const std::optional<double> v = ReadFieldNumber(rule, text);
  if (!v) return false;
  // An open end refuses a value equal to it; a closed one takes it.
  const bool aboveMin = rule.minOpen ? *v > rule.min : *v >= rule.min;
  const bool belowMax = rule.maxOpen ? *v < rule.max : *v <= rule.max;
  return aboveMin && belowMax;
}

std::string FieldTakesMessage(std::string_view name, const FieldRule& rule) {
  std::string m(name);
  // A scanned-hex rule always has a hexMax, so its message names it.
  if (rule.kind == FieldKind::kScannedHex) return m + " must be a hexadecimal number from 0 to " + UpperHex(rule.hexMax) + "!";
  if (rule.kind == FieldKind::kHex) {
    m += rule.leadingZeros ? " must be hexadecimal digits"
                           : " must be 1 to " + std::to_string(2 * rule.bytes) + " hexadecimal digits";
    // A largest value below what the digits hold is named.
    const bool belowWidth = rule.bytes >= 8 || rule.hexMax < (std::uint64_t{1} << (8 * std::max(rule.bytes, 0))) - 1;
    // A maximum equal to the width adds nothing: with bytes 1, a hexMax of 0xFF is not named, but
    // 0x7F adds ", at most 7F".
    if (rule.hexMax != 0 && belowWidth) {
      m += ", at most " + UpperHex(rule.hexMax);
    }
    return m + "!";
  }
  // kInteger and kWholeDecimal both end up here as a whole number.
  m += rule.kind == FieldKind::kDecimal ? " must be a number " : " must be a whole number ";
  m += rule.minOpen ? "above " : "from ";
  m += Shortest(rule.min);
  m += rule.maxOpen ? " and below " : " to ";
  m += Shortest(rule.max);
  if (!rule.unit.empty()) {
    m += ' ';
    m += rule.unit;
  }
  return m + "!";
}

}  // namespace kv::text
