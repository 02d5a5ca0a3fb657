/*
 * Turns numbers into text with std::to_chars, which ignores the locale, or hands fixed notation to
 * the shared text helper.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "shared/text/TextNumbers.h"

namespace kv::platform {

std::string FormatFixed(double value, int decimals) { return kv::text::FormatFixed(value, decimals); }

// Digits from to_chars come in lower case and are upper-cased. They are then zero-padded to
// minDigits, clamped to 0..8, so 0xAB with minDigits 4 gives "00AB".
std::string FormatHex(std::uint32_t value, int minDigits) {
  std::array<char, 16> buffer{};
  const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
  std::string digits(buffer.data(), res.ptr);
  for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto width = static_cast<std::size_t>(std::clamp(minDigits, 0, 8));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string FormatInt(long long value) {
  // Holds the 20 characters of the longest value, "-9223372036854775808".
  std::array<char, 24> buffer{};
  const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), res.ptr);
}

}  // namespace kv::platform
