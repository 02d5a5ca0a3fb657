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
  return kv::frames::ITEM_REGISTER + static_cast<std::int32_t>(address);
}

// Chunks of the custom ID list hold up to 900 bytes (225 IDs of 4 bytes).
inline constexpr std::size_t kIdChunkBytes = 900;

kv::frames::S_ProtocolFrame ProbeFrame();
kv::frames::S_ProtocolFrame ChipCodeFrame(std::uint8_t chipCode);
// Chip code, then the working mode.
kv::frames::S_ProtocolFrame ModeFrame(std::uint8_t chipCode, kv::frames::OperationMode mode);
kv::frames::S_ProtocolFrame RegisterWriteFrame(const RegisterBytes& values);
kv::frames::S_ProtocolFrame RegisterReadFrame();
// CRC high byte first.
kv::frames::S_ProtocolFrame CrcFrame(std::uint16_t crc);
kv::frames::S_ProtocolFrame ActionFrame(kv::frames::BurnerAction action);
kv::frames::S_ProtocolFrame IdModeFrame(std::int32_t idMode);
// The step value's 4 bytes as stored, least significant first.
kv::frames::S_ProtocolFrame IdStepFrame(const std::array<std::uint8_t, 4>& step);
kv::frames::S_ProtocolFrame IdListChunkFrame(std::int32_t chunkNumber, std::span<const std::uint8_t> bytes);
kv::frames::S_ProtocolFrame SendOnceFrame();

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
