#pragma once
// Locale-free number formatting ("%.2f", "%X"), whatever the user's locale is.
// Reading numbers lives in shared/text/TextNumbers.h.
#include <cstdint>
#include <string>

#include "platform/Export.h"

namespace kv::platform {

// printf "%.*f": fixed notation with `decimals` digits, rounded half to even
// on the binary value as printf does; "-0.00" stays as printf writes it.
KV_PLATFORM_API std::string FormatFixed(double value, int decimals);
// printf "%0*X": upper-case hexadecimal, at least minDigits digits.
KV_PLATFORM_API std::string FormatHex(std::uint32_t value, int minDigits = 1);
// printf "%d".
KV_PLATFORM_API std::string FormatInt(long long value);

}  // namespace kv::platform
