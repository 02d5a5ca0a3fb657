#pragma once
// The request frames of the board operations, as plain values.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shared/frames/Frame.h"
#include "modeltool/core/RegisterImage.h"

namespace kv::protocol {

using RegisterBytes = std::array<std::uint8_t, core::kRegisterCount>;

// Item id of register address i: 0x1000 + i, in address order.
constexpr std::int32_t RegisterItemId(std::size_t address) {
  return ITEM_REGISTER + static_cast<std::int32_t>(address);
}

// Chunks of the custom ID list hold up to 900 bytes (225 IDs of 4 bytes).
inline constexpr std::size_t kIdChunkBytes = 900;

S_ProtocolFrame ProbeFrame();
S_ProtocolFrame ChipCodeFrame(std::uint8_t chipCode);
// Chip code, then the working mode.
S_ProtocolFrame ModeFrame(std::uint8_t chipCode, OperationMode mode);
S_ProtocolFrame RegisterWriteFrame(const RegisterBytes& values);
S_ProtocolFrame RegisterReadFrame();
// CRC high byte first.
S_ProtocolFrame CrcFrame(std::uint16_t crc);
S_ProtocolFrame ActionFrame(BurnerAction action);
S_ProtocolFrame IdModeFrame(std::int32_t idMode);
// The step value's 4 bytes as stored, least significant first.
S_ProtocolFrame IdStepFrame(const std::array<std::uint8_t, 4>& step);
S_ProtocolFrame IdListChunkFrame(std::int32_t chunkNumber, std::span<const std::uint8_t> bytes);
S_ProtocolFrame SendOnceFrame();

// The byte of a register value text: read as hexadecimal (leading blanks and
// "0x" allowed, reading stops at the first other character, no digit = 0);
// only the low 8 bits count.
std::uint8_t ValueTextByte(const std::string& text);
// The address of the first value text that is not exactly one byte (an
// optional "0x", then one or two hexadecimal digits): empty, without a digit,
// longer than a byte or with anything after it. Such a value would reach the
// chip as some other byte than the cell shows, so the write must not start.
std::optional<std::size_t> FirstUnreadableValue(
    const std::array<std::string, core::kRegisterCount>& texts);
RegisterBytes ValueTextBytes(const std::array<std::string, core::kRegisterCount>& texts);

// "CRC: 0x" and four upper-case hexadecimal digits.
std::string CrcText(std::uint16_t crc);

}  // namespace kv::protocol
