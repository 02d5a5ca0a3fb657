#include "kv610/logic/RadioRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "kv610/core/TypedFields.h"

namespace kv::kv610 {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of s (after no blanks): sign,
// digits, fraction, exponent. 0 when there is no digit in the mantissa.
std::size_t NumberLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

double ToDouble(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return (!number.empty() && number.front() == '-') ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

}  // namespace

int TxPowerIndexAfterNetworkChange(int index, int from, int to) {
  if (index < 0) return 0;
  if (from == to) return index;
  // The +18 list has five steps above +13 dBm; the same dBm sits five further down.
  return to == 1 ? index + 5 : std::max(index - 5, 0);
}

std::optional<std::string> DataRateReset(std::string_view text, bool ook) {
  // The export takes the field by the same rule.
  if (FieldTakes(DataRateRule(ook), text)) return std::nullopt;
  return std::string(ook ? "1.00" : "10.00");
}

std::optional<float> ReadFloatField(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const char first = text.empty() ? '\0' : text.front();
  const std::size_t n = NumberLength(text);
  const double value = n == 0 ? 0.0 : ToDouble(text.substr(0, n));
  // A zero that does not start with '0' is no number.
  if (value == 0.0 && first != '0') return std::nullopt;
  std::string_view rest = text.substr(n);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  if (!rest.empty()) return std::nullopt;
  return static_cast<float>(value);
}

std::string WriteFloatField(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace kv::kv610
