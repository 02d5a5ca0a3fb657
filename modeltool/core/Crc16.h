#pragma once
#include <cstdint>
#include <span>

namespace kv::core {

// CRC-16/MCRF4XX: reflected polynomial 0x8408, initial 0xFFFF, no final XOR,
// bytes in the given order (the register image in address order).
std::uint16_t Crc16Registers(std::span<const std::uint8_t> bytes);

}  // namespace kv::core
