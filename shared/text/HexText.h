#pragma once
// Hexadecimal text conversions shared by the computation, the pages and the view.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv::text {

// Two upper-case hex digits of bits 7..0; higher bits ignored (-1 -> "FF", 256 -> "00").
std::string ByteToHexText(int value);

// "0x%02X": the register text form ("0x0A", "0xFF").
std::string RegisterText(int value);
// The same, written into an existing string (the refresh rebuilds 63 of them every 100 ms).
void AssignRegisterText(std::string& out, int value);

// Hex text of up to 8 digits (no "0x" prefix) to a 32-bit value, read in
// two-character pieces from the right; only the last 8 digits count; "" -> 0.
std::uint32_t HexTextToValue(std::string_view text);

// A hex text cut into bytes for a register run: an odd length gets a leading
// "0", pairs are taken from the left (first pair most significant), each pair
// read as "%X". Byte 0 is the least significant; bytes the text does not reach
// are 0. A pair without a hex digit counts as 0.
std::array<std::uint8_t, 4> SplitHexBytes(std::string_view text);

}  // namespace kv::text
