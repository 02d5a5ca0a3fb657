#include "FrameBuilders.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "shared/text/TextNumbers.h"

namespace kv::protocol {

namespace {

S_ProtocolFrame OneByteWrite(std::int32_t id, std::uint8_t value) {
  return MakeFrame(CMD_WRITE, {MakeItem(id, {&value, 1})});
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Exactly one byte: an optional "0x", then one or two hexadecimal digits and
// nothing else, so that what is sent is what the cell shows ("0x100", "-1",
// "5Z" and "0x1FF" would all go out as some other byte).
bool IsOneHexByte(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  if (text.empty() || text.size() > 2) return false;
  for (const char c : text) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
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
    if (!IsOneHexByte(texts[i])) return i;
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
