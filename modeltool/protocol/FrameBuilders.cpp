/*
 * Builds the request frames the board operations send and turns register value texts into bytes.
 * Each frame is one command whose items come from MakeItem, in the order the board reads them.
 * Register write and read frames hold one item per register address, in address order. Before
 * ValueTextBytes converts the texts, TakeValues in Operations.cpp rejects them through
 * FirstUnreadableValue, because ValueTextByte accepts loose text and keeps only the low 8 bits.
 */
#include "FrameBuilders.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "shared/text/TextNumbers.h"

namespace kv::protocol {

namespace {

// A write frame with a single item whose data is the one byte; chip code, action, ID mode and
// send-once all use it.
kv::frames::S_ProtocolFrame OneByteWrite(std::int32_t id, std::uint8_t value) {
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(id, {&value, 1})});
}

// The cast to unsigned char keeps a negative char out of isxdigit, where it would be undefined
// behaviour.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Exactly one byte: an optional "0x", then one or two hexadecimal digits and
// nothing else, so that what is sent is what the cell shows ("0x100", "-1",
// "5Z" and "0x1FF" would all go out as some other byte).
bool IsOneHexByte(std::string_view text) {
  // The prefix counts only at the very start, so blanks are refused. "0x" alone becomes empty and
  // fails; "0xA" leaves "A" and passes.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  // "100" has three digits and fails; an empty cell fails here too.
  if (text.empty() || text.size() > 2) return false;
  for (const char c : text) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace

kv::frames::S_ProtocolFrame ProbeFrame() { return kv::frames::MakeFrame(kv::frames::CMD_READ, {kv::frames::MakeItem(kv::frames::ITEM_PROBE)}); }

kv::frames::S_ProtocolFrame ChipCodeFrame(std::uint8_t chipCode) {
  return OneByteWrite(kv::frames::ITEM_CHIP_CODE, chipCode);
}

// One write frame with two items, chip code first and then the mode. The mode is copied into a
// local byte so the item has a byte to point at.
kv::frames::S_ProtocolFrame ModeFrame(std::uint8_t chipCode, kv::frames::OperationMode mode) {
  const std::uint8_t modeByte = mode;
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE,
                   {kv::frames::MakeItem(kv::frames::ITEM_CHIP_CODE, {&chipCode, 1}), kv::frames::MakeItem(kv::frames::ITEM_OP_MODE, {&modeByte, 1})});
}

// Item i carries register address i, so the reply and the CRC both follow address order.
kv::frames::S_ProtocolFrame RegisterWriteFrame(const RegisterBytes& values) {
  std::vector<kv::frames::S_ProtocolDataDef> items;
  items.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    items.push_back(kv::frames::MakeItem(RegisterItemId(i), {&values[i], 1}));
  }
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE, std::move(items));
}

// The items carry no data. The reply's register items bring the values, and RunTransaction places
// them in the view.
kv::frames::S_ProtocolFrame RegisterReadFrame() {
  std::vector<kv::frames::S_ProtocolDataDef> items;
  items.reserve(core::kRegisterCount);
  for (std::size_t i = 0; i < core::kRegisterCount; ++i) items.push_back(kv::frames::MakeItem(RegisterItemId(i)));
  return kv::frames::MakeFrame(kv::frames::CMD_READ, std::move(items));
}

kv::frames::S_ProtocolFrame CrcFrame(std::uint16_t crc) {
  // A CRC of 0x1234 goes out as {0x12, 0x34}.
  const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(crc >> 8),
                                          static_cast<std::uint8_t>(crc & 0xFFu)};
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(kv::frames::ITEM_CRC, bytes)});
}

kv::frames::S_ProtocolFrame ActionFrame(kv::frames::BurnerAction action) { return OneByteWrite(kv::frames::ITEM_ACTION, action); }

kv::frames::S_ProtocolFrame IdModeFrame(std::int32_t idMode) {
  // Only the low byte of the mode is sent.
  return OneByteWrite(kv::frames::ITEM_ID_MODE, static_cast<std::uint8_t>(idMode & 0xFF));
}

kv::frames::S_ProtocolFrame IdStepFrame(const std::array<std::uint8_t, 4>& step) {
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(kv::frames::ITEM_ID_STEP, step)});
}

// The chunk number serves as the item id.
kv::frames::S_ProtocolFrame IdListChunkFrame(std::int32_t chunkNumber, std::span<const std::uint8_t> bytes) {
  return kv::frames::MakeFrame(kv::frames::CMD_ID_LIST, {kv::frames::MakeItem(chunkNumber, bytes)});
}

kv::frames::S_ProtocolFrame SendOnceFrame() { return OneByteWrite(kv::frames::ITEM_SEND_ONCE, 1); }

std::uint8_t ValueTextByte(const std::string& text) {
  // Text without a digit gives 0, and "1FF" gives 0x1FF masked to 0xFF.
  return static_cast<std::uint8_t>(kv::text::ScanHex(text).value_or(0u) & 0xFFu);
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
  // "%04X" yields at least four digits, and a 16-bit value never needs more, so eight bytes hold
  // them and the terminator. A CRC of 0xAB reads "CRC: 0x00AB".
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(crc));
  return std::string("CRC: 0x") + digits;
}

}  // namespace kv::protocol
