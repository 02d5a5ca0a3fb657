#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace kv::core {

// Every model's image holds the registers 0x00..0x3E.
inline constexpr std::size_t kRegisterCount = 63;

// Register values indexed by address; 0..255 when the settings are in range.
using RegisterImage = std::array<std::int32_t, kRegisterCount>;

// One flag per register, such as the rows a header file holds.
using RegisterRows = std::array<bool, kRegisterCount>;

}  // namespace kv::core
