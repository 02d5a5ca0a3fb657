#include "HexText.h"

#include <cstdio>

#include "TextNumbers.h"

namespace kv::text {

std::string ByteToHexText(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned>(value) & 0xFFu;
  return {kDigits[byte >> 4], kDigits[byte & 0x0Fu]};
}

std::string RegisterText(int value) {
  // Values outside a byte keep all their digits, as "%02X" would show them.
  if (value < 0 || value > 0xFF) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(value));
    return buffer;
  }
  return "0x" + ByteToHexText(value);
}

void AssignRegisterText(std::string& out, int value) {
  if (value < 0 || value > 0xFF) {
    out = RegisterText(value);
    return;
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const char text[4] = {'0', 'x', kDigits[value >> 4], kDigits[value & 0x0F]};
  out.assign(text, sizeof text);
}

std::uint32_t HexTextToValue(std::string_view text) {
  const std::size_t length = text.size();
  const std::size_t pieces = (length + 1) / 2;
  std::uint32_t result = 0;
  for (std::size_t k = 0; k < pieces && k < 4; ++k) {
    // Piece k ends 2k characters from the right; the odd first character stands alone.
    const std::size_t end = length - 2 * k;
    const std::size_t begin = end >= 2 ? end - 2 : 0;
    const std::uint32_t piece = ScanHex(text.substr(begin, end - begin)).value_or(0u);
    result |= (piece & 0xFFu) << (8 * k);
  }
  return result;
}

std::array<std::uint8_t, 4> SplitHexBytes(std::string_view text) {
  std::string even(text);
  if (even.size() % 2 != 0) even.insert(even.begin(), '0');
  std::array<std::uint8_t, 4> bytes{};
  const std::size_t pairs = even.size() / 2;
  // The last pair is byte 0; pairs beyond the fourth from the right are dropped.
  for (std::size_t k = 0; k < pairs && k < bytes.size(); ++k) {
    const std::size_t at = even.size() - 2 * (k + 1);
    bytes[k] = static_cast<std::uint8_t>(ScanHex(std::string_view(even).substr(at, 2)).value_or(0u) & 0xFFu);
  }
  return bytes;
}

}  // namespace kv::text
