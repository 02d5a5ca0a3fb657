// The Direct panel's sleep-time label worked out by hand: `symbols` symbols
// at a data rate of `rateKbps` kbps last symbols / rate milliseconds, shown
// with two decimals ("[ Sleep Time: 3.20ms]" for 32 symbols at "10.00").
// Read and written without the C library's locale.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace kv::test {

inline std::string SleepTimeLabel(std::string_view rateKbps, int symbols) {
  double rate = 0;
  std::from_chars(rateKbps.data(), rateKbps.data() + rateKbps.size(), rate);
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, symbols / rate, std::chars_format::fixed, 2).ptr;
  return "[ Sleep Time: " + std::string(digits, end) + "ms]";
}

}  // namespace kv::test
