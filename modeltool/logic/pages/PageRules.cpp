/*
 * Implements the shared page rules. A strict integer parser underlies the read and write exchange
 * between edits and int fields. Alongside it are the two warning-box styles, the hexadecimal label
 * and digit count for a bit length, the width check that combines them, and the pixel geometry of
 * tab pages and pictures. Every function is stateless and acts only through the WindowControls
 * passed in.
 */
#include "PageRules.h"

#include "PageLook.h"

#include <cstdint>

#include "modeltool/core/SettingChecks.h"
#include "shared/text/TextNumbers.h"

namespace kv::logic::pages {

namespace {
// The same six characters that isspace accepts in the "C" locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::optional<int> ParseExchangeInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t firstDigit = i;
  std::int64_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    // Stops accumulating once past 2^32, so long digit runs cannot overflow; for example,
    // "9999999999" is refused here.
    if (value > std::int64_t{1} << 32) return std::nullopt;
    ++i;
  }
  // An empty text or a lone sign has no digit and is refused.
  if (i == firstDigit) return std::nullopt;
  while (i < text.size() && IsBlank(text[i])) ++i;
  // Characters between or after the digits, as in "12a" or "1 2", are refused.
  if (i != text.size()) return std::nullopt;
  if (negative) value = -value;
  // "-2147483648" passes, but "2147483648" gets through the loop and is refused here.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

bool ReadIntegerFields(WindowControls& page, std::span<const IntegerField> fields) {
  for (const IntegerField& field : fields) {
    const std::optional<int> value = ParseExchangeInteger(page.Text(field.editId));
    if (!value) {
      // The refused text goes before the prompt shows: the prompt takes the
      // focus, and any check that still ran meanwhile must not see it again.
      // The register computation reads the edit, not the field.
      page.SetText(field.editId, std::to_string(*field.value));
      page.ShowMessage({std::string(kIntegerPrompt), std::nullopt, BoxIcon::Warning,
                        BoxOwner::UnderCursor});
      return false;
    }
    *field.value = *value;
  }
  return true;
}

void WriteIntegerFields(WindowControls& page, std::span<const IntegerField> fields) {
  for (const IntegerField& field : fields) {
    const std::string text = std::to_string(*field.value);
    if (page.Text(field.editId) != text) page.SetText(field.editId, text);
  }
}

void WarnRange(WindowControls& page, std::string_view text) {
  page.ShowMessage({std::string(text), std::string(kWarningCaption), BoxIcon::Warning,
                    BoxOwner::UnderCursor});
}

void WarnValue(WindowControls& page, std::string_view text, BoxOwner owner) {
  page.ShowMessage({std::string(text), std::string(kWarningCaption), BoxIcon::None, owner});
}

// Rounds bits up to whole bytes at two digits per byte: 1..8 gives 2, and 12 gives 2*(19/8) = 4.
int HexWidthDigits(int bits) { return 2 * ((bits + 7) / 8); }

std::string HexWidthLabel(int bits) {
  if (bits == 1) return "Value (0x00/0x01)";
  // The 32-bit case is taken apart because shifting a 32-bit value by 32 is undefined.
  const std::uint32_t top =
      bits >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << static_cast<unsigned>(bits)) - 1u;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const int digits = HexWidthDigits(bits);
  std::string hex(static_cast<std::size_t>(digits), '0');
  // Fills nibbles from the right. For 12 bits, top is 0xFFF and digits is 4, giving "Value
  // (0-0x0FFF)".
  for (int k = 0; k < digits; ++k) {
    hex[static_cast<std::size_t>(digits - 1 - k)] = kDigits[(top >> (4 * k)) & 0xFu];
  }
  return "Value (0-0x" + hex + ")";
}

void CheckHexWidthRange(WindowControls& page, int labelId, int valueFieldId,
                        std::string_view lengthText, std::string_view valueText,
                        std::string_view message) {
  const int bits = kv::text::ParseInteger(lengthText);
  // Set before the length test, so a length outside 1..32 leaves the value edit limited to two
  // characters and its label unchanged.
  page.SetLimitText(valueFieldId, 2);
  if (bits < 1 || bits > 32) return;
  const int digits = HexWidthDigits(bits);
  page.SetText(labelId, HexWidthLabel(bits));
  page.SetLimitText(valueFieldId, digits);
  // At 32 bits every value fits and no message comes; below, a text that is
  // no hexadecimal number as the registers read it is out of range too.
  if (bits < 32 && !core::RunValueFits(bits, valueText)) {
    WarnValue(page, message);
    // The value becomes zeros at full width, for example "0000" for 12 bits.
    page.SetText(valueFieldId, std::string(static_cast<std::size_t>(digits), '0'));
  }
}

PixelRect TabPageRect(const PixelRect& tabClient, int hostWidth, int hostHeight) {
  // With a host of 1120x366, side is 1, top 23 and bottom 1; smaller hosts get a zero side and
  // bottom margin.
  const int side = hostWidth / 1120;
  const int top = hostHeight * 23 / 366;
  const int bottom = hostHeight / 366;
  return {tabClient.x + side, tabClient.y + top, tabClient.width - 2 * side,
          tabClient.height - top - bottom};
}

PixelRect PlacePicture(const PicturePlace& place, int width, int height, const PixelRect& frame) {
  // With the default place and a 912x323 window this gives left 450, top 0 and size 320x290; a
  // window twice as wide doubles the x values.
  PixelRect rect{width * place.left / place.xDen, height * place.top / place.yDen,
                 width * place.width / place.xDen, height * place.height / place.yDen};
  if (place.sizeFrame != 0) {
    // Only the frame's size is taken; the position still comes from the fractions.
    rect.width = frame.width;
    rect.height = frame.height;
  }
  return rect;
}

}  // namespace kv::logic::pages
