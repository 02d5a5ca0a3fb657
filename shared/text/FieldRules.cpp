#include "FieldRules.h"

#include <algorithm>
#include <charconv>

#include "TextNumbers.h"

namespace kv::text {
namespace {

// The shortest text that reads back as the value ("0.1", "200", "999.87").
std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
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
    case FieldKind::kHex: break;
  }
  return std::nullopt;
}

bool FieldTakes(const FieldRule& rule, std::string_view text) {
  if (rule.kind == FieldKind::kHex) {
    if (rule.leadingZeros) {
      while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    }
    const auto value = ReadWholeHex(text, static_cast<std::size_t>(2 * rule.bytes));
    return value && (rule.hexMax == 0 || *value <= rule.hexMax);
  }
  const std::optional<double> v = ReadFieldNumber(rule, text);
  if (!v) return false;
  const bool aboveMin = rule.minOpen ? *v > rule.min : *v >= rule.min;
  const bool belowMax = rule.maxOpen ? *v < rule.max : *v <= rule.max;
  return aboveMin && belowMax;
}

std::string FieldTakesMessage(std::string_view name, const FieldRule& rule) {
  std::string m(name);
  if (rule.kind == FieldKind::kHex) {
    m += rule.leadingZeros ? " must be hexadecimal digits"
                           : " must be 1 to " + std::to_string(2 * rule.bytes) + " hexadecimal digits";
    // A largest value below what the digits hold is named.
    const bool belowWidth = rule.bytes >= 8 || rule.hexMax < (std::uint64_t{1} << (8 * std::max(rule.bytes, 0))) - 1;
    if (rule.hexMax != 0 && belowWidth) {
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, rule.hexMax, 16).ptr;
      std::string top(digits, end);
      for (char& c : top) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
      m += ", at most " + top;
    }
    return m + "!";
  }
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
