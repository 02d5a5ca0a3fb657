#include "Crc16.h"

#include <array>

namespace kv::core {
namespace {

// The bitwise CRC-16/MCRF4XX step, eight bits of one byte, least significant first.
constexpr std::uint16_t CrcOfByte(std::uint16_t crc) {
  for (int bit = 0; bit < 8; ++bit) {
    crc = (crc & 1u) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408u)
                          : static_cast<std::uint16_t>(crc >> 1);
  }
  return crc;
}

// The refresh runs every 100 ms; a byte table keeps it cheap.
constexpr std::array<std::uint16_t, 256> kTable = [] {
  std::array<std::uint16_t, 256> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = CrcOfByte(static_cast<std::uint16_t>(i));
  return t;
}();

}  // namespace

std::uint16_t Crc16Registers(std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = 0xFFFF;
  for (const std::uint8_t b : bytes) {
    crc = static_cast<std::uint16_t>((crc >> 8) ^ kTable[(crc ^ b) & 0xFFu]);
  }
  return crc;
}

}  // namespace kv::core
