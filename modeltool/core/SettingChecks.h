#pragma once
// The checks the main dialog's decimal fields pass before an image leaves the
// tool (a board operation or a header export). The register computation reads
// any text (no number counts 0) and keeps only the bits a word has room for;
// these checks stop a text or value that would reach the chip as something
// else than typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ModelProfile.h"
#include "RadioSettings.h"

namespace kv::core {

// A decimal text that is wholly a number: blanks around it, an optional sign,
// digits with "." as the decimal point, an optional exponent. Anything else
// (empty, "abc", "433,92", "12abc", "inf") is no number. The value is the one
// the register computation reads from the same text.
std::optional<double> ReadWholeDecimal(std::string_view text);

// A whole number -2147483648..4294967295 (blanks around it and a sign
// allowed) as the 32 bits it is stored in: a negative one in two's
// complement, so -1 is 0xFFFFFFFF. Anything else (fraction, trailing
// characters, outside the range) is none.
std::optional<std::uint32_t> ReadWhole32Bits(std::string_view text);

// The main dialog's decimal fields, in the order the checks look at them.
enum class MainField { kFrequency, kXtal, kDataRate, kDeviation, kChannelStep };

struct SettingRefusal {
  MainField field;
  std::string message;  // names the field and what it takes
};

// The frequency range of the frequency label, "Frequency (200-960MHz)".
inline constexpr double kFrequencyMinMhz = 200.0;
inline constexpr double kFrequencyMaxMhz = 960.0;
// The data-rate ranges of the data-rate label: OOK (or an OOK-only model)
// "0.5-40Kbps", GFSK and FSK "0.5-300Kbps".
inline constexpr double kDataRateMinKbps = 0.5;
inline constexpr double kDataRateMaxOokKbps = 40.0;
inline constexpr double kDataRateMaxFskKbps = 300.0;

// The largest data rate the model's label gives for the settings' modulation.
double DataRateMaxKbps(const ModelProfile& profile, const S_RadioSettings& settings);

// The first field that is no number or out of its range, or nullopt when
// every field may be sent. The fields a model has no control for, and the
// deviation while OOK shows "NA", are not looked at.
std::optional<SettingRefusal> CheckMainSettings(const ModelProfile& profile,
                                                const S_RadioSettings& settings);

}  // namespace kv::core
