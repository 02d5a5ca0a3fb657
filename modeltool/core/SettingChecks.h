#pragma once
// The checks the typed fields pass before an image leaves the tool (a board
// operation or a header export): the main dialog's decimal fields and the
// packet pages' numbers. The register computation reads any text (no number
// counts 0, a number stops at its first stray character) and keeps only the
// bits a word has room for; these checks stop a text or value that would
// reach the chip as something else than typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ModelProfile.h"
#include "RadioSettings.h"

namespace kv::core {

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

// Whether a Code0/Code1 text is a hexadecimal number, as the register
// computation reads it, that the code length holds (lengthIndex 0..7 for
// 1..8 bits): "7", " 7", "07" and "0x7" are 7; "ZZ", "1G" and "" are none.
bool CodeFits(int lengthIndex, std::string_view text);
// Whether a Head/Sync or ID/ADDR value text goes into its four registers as
// the hexadecimal number it shows, within `bits` bits (1..32).
bool RunValueFits(int bits, std::string_view text);

// The typed fields of the packet pages, in the order of the tabs and, on a
// page, of its Tab order.
enum class PageField {
  kGroupNumber, kHoppingNumber, kPacketNumber, kGroupInterval, kCode0, kCode1,  // Basic
  kPreambleLength,                                                              // Preamble
  kSyncLength, kSyncValue,                                                      // Head/Sync
  kIdLength, kIdValue,                                                          // ID/ADDR
  kKeyCode,                                                                     // Key Value, S1..
  kIdStepValue,  // ID/ADDR: judged by its own rule, only where a step is sent or written
};

struct PageFieldRefusal {
  PageField field;
  std::size_t key = 0;  // S1 is 0 (key codes only)
  std::string message;  // names the field and what it takes
};

// The first page field these settings send whose text is not wholly a number
// of its kind within its range and its register's width (a hexadecimal one as
// the register computation reads it: blanks around, "0x", leading zeros), or
// nullopt. Only the fields the register image and the header read are
// looked at: none in Direct mode (or for a model without packet mode), the
// preamble length only with the preamble on, the head/sync length and value
// only with the head/sync word or the stop bit on, the key codes only in a
// mode that has them typed and only the model's keys.
std::optional<PageFieldRefusal> CheckPageSettings(const ModelProfile& profile,
                                                  const S_RadioSettings& settings);

}  // namespace kv::core
