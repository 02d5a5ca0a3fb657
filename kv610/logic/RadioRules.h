#pragma once
// The main window's radio-setting rules without the window: power lists per
// matching network, the data-rate range, and how number fields are read
// and written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kv610/core/Kv610Settings.h"  // TxPowerItems

namespace kv::kv610 {

// The TX power index that keeps the same dBm when the network changes from
// `from` to `to` (0 "+13 dBm", 1 "+18 dBm"); powers above +13 dBm become
// "+13 dBm". Without a selection the first item is chosen.
int TxPowerIndexAfterNetworkChange(int index, int from, int to);

// The text a data-rate field must be reset to after leaving it, or none when
// the text is in range: 0..300 kbps, under OOK 0.1..40. A text that is not
// wholly a number ("", "abc", "12kbps") is out of range.
std::optional<std::string> DataRateReset(std::string_view text, bool ook);

// A float field as the window reads it: blanks around one number and
// nothing else; none when the text is not a number (the caller prompts).
std::optional<float> ReadFloatField(std::string_view text);
// A float field as the window writes it: six significant digits, shortest form.
std::string WriteFloatField(float value);

// The prompt when a number field holds no number.
inline constexpr std::string_view kNumberPrompt = "请输入一个数字。";

}  // namespace kv::kv610
