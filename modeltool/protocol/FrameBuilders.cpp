#include "FrameBuilders.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "modeltool/core/TextNumbers.h"

namespace kv::protocol {

namespace {

S_ProtocolFrame OneByteWrite(std::int32_t id, std::uint8_t value) {
  return MakeFrame(CMD_WRITE, {MakeItem(id, {&value, 1})});
}

// A hexadecimal digit where the number starts: after blanks, a sign and a
// "0x" prefix, so that "0xZZ" does not pass for the 0 of its prefix.
bool HoldsHexNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
}

}  // namespace

S_ProtocolFrame ProbeFrame() { return MakeFrame(CMD_READ, {MakeItem(ITEM_PROBE)}); }

S_ProtocolFrame ChipCodeFrame(std::uint8_t chipCode) {
  return OneByteWrite(ITEM_CHIP_CODE, chipCode);
}

S_ProtocolFrame ModeFrame(std::uint8_t chipCode, OperationMode mode) {
  const std::uint8_t modeByte = mode;
  return MakeFrame(CMD_WRITE,
                   {MakeItem(ITEM_CHIP_CODE, {&chipCode, 1}), MakeItem(ITEM_OP_MODE, {&modeByte, 1})});
}

S_ProtocolFrame RegisterWriteFrame(const RegisterBytes& values) {
  std::vector<S_ProtocolDataDef> items;
  items.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    items.push_back(MakeItem(RegisterItemId(i), {&values[i], 1}));
  }
  return MakeFrame(CMD_WRITE, std::move(items));
}

S_ProtocolFrame RegisterReadFrame() {
  std::vector<S_ProtocolDataDef> items;
  items.reserve(core::kRegisterCount);
  for (std::size_t i = 0; i < core::kRegisterCount; ++i) items.push_back(MakeItem(RegisterItemId(i)));
  return MakeFrame(CMD_READ, std::move(items));
}

S_ProtocolFrame CrcFrame(std::uint16_t crc) {
  const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(crc >> 8),
                                          static_cast<std::uint8_t>(crc & 0xFFu)};
  return MakeFrame(CMD_WRITE, {MakeItem(ITEM_CRC, bytes)});
}

S_ProtocolFrame ActionFrame(BurnerAction action) { return OneByteWrite(ITEM_ACTION, action); }

S_ProtocolFrame IdModeFrame(std::int32_t idMode) {
  return OneByteWrite(ITEM_ID_MODE, static_cast<std::uint8_t>(idMode & 0xFF));
}

S_ProtocolFrame IdStepFrame(const std::array<std::uint8_t, 4>& step) {
  return MakeFrame(CMD_WRITE, {MakeItem(ITEM_ID_STEP, step)});
}

S_ProtocolFrame IdListChunkFrame(std::int32_t chunkNumber, std::span<const std::uint8_t> bytes) {
  return MakeFrame(CMD_ID_LIST, {MakeItem(chunkNumber, bytes)});
}

S_ProtocolFrame SendOnceFrame() { return OneByteWrite(ITEM_SEND_ONCE, 1); }

std::uint8_t ValueTextByte(const std::string& text) {
  return static_cast<std::uint8_t>(core::ScanHex(text).value_or(0u) & 0xFFu);
}

std::optional<std::size_t> FirstUnreadableValue(
    const std::array<std::string, core::kRegisterCount>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!HoldsHexNumber(texts[i])) return i;
  }
  return std::nullopt;
}

RegisterBytes ValueTextBytes(const std::array<std::string, core::kRegisterCount>& texts) {
  RegisterBytes bytes{};
  for (std::size_t i = 0; i < texts.size(); ++i) bytes[i] = ValueTextByte(texts[i]);
  return bytes;
}

std::string CrcText(std::uint16_t crc) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(crc));
  return std::string("CRC: 0x") + digits;
}

}  // namespace kv::protocol
