#include "SettingChecks.h"

#include <algorithm>
#include <cmath>

#include "shared/text/FieldRules.h"
#include "shared/text/TextNumbers.h"

namespace kv::core {
namespace {

using kv::text::ReadWholeDecimal;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// The words of the register computation (same scales, same truncation).
constexpr double kFrequencyScale = 4194304.0;   // 2^22
constexpr double kWordScale = 1048576.0;        // 2^20
// 0x15 bits 7:6 take the band, so the frequency word has 30 bits.
constexpr double kFrequencyWordLimit = 1073741824.0;  // 2^30
constexpr double kSixteenBitLimit = 65536.0;

bool FrequencyWordFits(double frequency, double xtal) {
  return frequency / xtal * kFrequencyScale + 0.5 < kFrequencyWordLimit;
}
bool DeviationWordFits(double deviation, double xtal) {
  return std::trunc(deviation / (xtal * 1000.0) * kWordScale) < kSixteenBitLimit;
}
bool ChannelStepWordFits(double step, double xtal) {
  return std::trunc(step / xtal * kWordScale) < kSixteenBitLimit;
}

// A number with at most `decimals` decimals, trailing zeros dropped, written
// with a '.' as the fields read it, whatever the user's locale is.
std::string NumberText(double value, int decimals) {
  std::string s = kv::text::FormatFixed(value, decimals);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// The largest value with `decimals` decimals below `limit` that still fits,
// so that the range a message names is one the field takes.
double LargestShown(double limit, int decimals, bool (*fits)(double, double), double xtal) {
  const double unit = std::pow(10.0, -decimals);
  double shown = std::floor(limit / unit) * unit;
  for (int i = 0; i < 4 && shown > 0 && !fits(shown, xtal); ++i) shown -= unit;
  return std::max(shown, 0.0);
}

std::string RangeText(const char* field, double low, double high, const char* unit, int decimals) {
  return std::string(field) + " must be a number from " + NumberText(low, decimals) + " to " +
         NumberText(high, decimals) + " " + unit;
}

}  // namespace

std::optional<std::uint32_t> ReadWhole32Bits(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // The magnitude of -2147483648, and 4294967295.
  const std::uint64_t limit = negative ? 0x80000000ull : 0xFFFFFFFFull;
  const std::size_t first = i;
  std::uint64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (magnitude > limit) return std::nullopt;
  }
  if (i == first || SkipBlanks(text, i) != text.size()) return std::nullopt;
  // Unsigned arithmetic wraps: -n is 2^32 - n, the two's complement.
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return negative ? static_cast<std::uint32_t>(0u - bits) : bits;
}

double DataRateMaxKbps(const ModelProfile& profile, const S_RadioSettings& settings) {
  const bool ook = !profile.rules.modulationChoice || settings.modulation == sel::kOok;
  return ook ? kDataRateMaxOokKbps : kDataRateMaxFskKbps;
}

std::optional<SettingRefusal> CheckMainSettings(const ModelProfile& profile,
                                                const S_RadioSettings& s) {
  const std::optional<double> frequency = ReadWholeDecimal(s.frequency);
  if (!frequency || *frequency < kFrequencyMinMhz || *frequency > kFrequencyMaxMhz) {
    return SettingRefusal{MainField::kFrequency,
                          RangeText("Frequency", kFrequencyMinMhz, kFrequencyMaxMhz, "MHz!", 0)};
  }

  const std::optional<double> xtal = ReadWholeDecimal(s.xtalFrequency);
  if (!xtal || !(*xtal > 0.0)) {
    return SettingRefusal{MainField::kXtal, "XTAL Frequency must be a positive number of MHz!"};
  }
  if (!FrequencyWordFits(*frequency, *xtal)) {
    return SettingRefusal{MainField::kXtal, "XTAL Frequency must be above " +
                                                NumberText(*frequency / 256.0, 4) +
                                                " MHz for a Frequency of " + NumberText(*frequency, 6) +
                                                " MHz!"};
  }

  const double rateMax = DataRateMaxKbps(profile, s);
  const std::optional<double> rate = ReadWholeDecimal(s.dataRate);
  if (!rate || *rate < kDataRateMinKbps || *rate > rateMax) {
    return SettingRefusal{MainField::kDataRate,
                          RangeText("Data Rate", kDataRateMinKbps, rateMax, "Kbps!", 1)};
  }

  const std::string xtalNote = " (XTAL " + NumberText(*xtal, 6) + " MHz)!";
  const bool deviationShown = profile.rules.deviationWord &&
                              !(profile.rules.modulationChoice && s.modulation == sel::kOok);
  if (deviationShown) {
    const std::optional<double> deviation = ReadWholeDecimal(s.deviation);
    if (!deviation || *deviation < 0.0 || !DeviationWordFits(*deviation, *xtal)) {
      const double top = LargestShown(62.5 * *xtal, 2, DeviationWordFits, *xtal);
      return SettingRefusal{MainField::kDeviation, RangeText("Deviation", 0, top, "KHz", 2) + xtalNote};
    }
  }

  const std::optional<double> step = ReadWholeDecimal(s.channelStep);
  if (!step || *step < 0.0 || !ChannelStepWordFits(*step, *xtal)) {
    const double top = LargestShown(*xtal / 16.0, 4, ChannelStepWordFits, *xtal);
    return SettingRefusal{MainField::kChannelStep, RangeText("Channel Step", 0, top, "MHz", 4) + xtalNote};
  }
  return std::nullopt;
}

namespace {

using kv::text::FieldKind;
using kv::text::FieldRule;

constexpr FieldRule Whole(double min, double max, std::string_view unit = {}) {
  return FieldRule{.kind = FieldKind::kInteger, .min = min, .max = max, .unit = unit};
}

// A hexadecimal number as the register computation reads it ("%X", a run of
// registers two characters a register), no larger than `bits` bits hold.
FieldRule HexBits(int bytes, int bits) {
  const int shown = bits >= 1 && bits <= 32 ? bits : 8 * bytes;
  const std::uint64_t top = (std::uint64_t{1} << shown) - 1;
  return FieldRule{.kind = FieldKind::kScannedHex, .bytes = bytes, .hexMax = static_cast<std::uint32_t>(top)};
}

// The length the width of a head/sync or ID value follows; none while the
// length itself is no number of 1..32 (that field is refused first).
int LengthBits(const std::string& text) {
  const auto bits = kv::text::ReadWholeInteger(text);
  return bits && *bits >= 1 && *bits <= 32 ? static_cast<int>(*bits) : 0;
}

bool InPacketMode(const ModelProfile& p, const S_RadioSettings& s) { return p.rules.packetMode && !s.directMode; }
// The stop bit borrows the head/sync length and value while the word is off.
bool SyncRead(const ModelProfile& p, const S_RadioSettings& s) {
  return InPacketMode(p, s) && (s.syncEnable == sel::kEnableSecond ||
                                (s.syncEnable == sel::kDisableFirst && s.stopBitEnable == sel::kEnableSecond));
}

// The code length's bits; a length without selection leaves the register's.
FieldRule CodeRule(const S_RadioSettings& s) {
  return HexBits(1, s.codeLength >= 0 && s.codeLength < 8 ? s.codeLength + 1 : 8);
}

struct PageFieldRow {
  PageField field;
  std::string_view name;
  std::string S_RadioSettings::*text;
  FieldRule (*rule)(const S_RadioSettings&);
  bool (*read)(const ModelProfile&, const S_RadioSettings&);
};

// Ranges: the pages' focus-loss checks, within the registers: 0x20 holds the
// group number - 1, 0x1B bits 4:2 the hopping number - 1, 0x28 the packet
// number - 1, 0x26 the interval, 0x04 the preamble length - 1, 0x27 bits 4:0
// and 0x25 bits 4:0 the lengths - 1, 0x2D and 0x2E the codes within the code
// length, 0x29.. and 0x21.. the values within their lengths.
const PageFieldRow kPageFields[] = {
    {PageField::kGroupNumber, "Group Number", &S_RadioSettings::groupNumber,
     [](const S_RadioSettings& s) { return Whole(s.autoFreqHop == sel::kEnableFirst ? 2 : 1, 256); }, InPacketMode},
    {PageField::kHoppingNumber, "Hopping Number", &S_RadioSettings::hoppingNumber,
     [](const S_RadioSettings&) { return Whole(1, 8); }, InPacketMode},
    {PageField::kPacketNumber, "Packet Number", &S_RadioSettings::packetNumber,
     [](const S_RadioSettings&) { return Whole(1, 256); }, InPacketMode},
    {PageField::kGroupInterval, "Group Interval", &S_RadioSettings::groupInterval,
     [](const S_RadioSettings&) { return Whole(2, 255, "symbols"); }, InPacketMode},
    {PageField::kCode0, "Code0", &S_RadioSettings::code0, CodeRule, InPacketMode},
    {PageField::kCode1, "Code1", &S_RadioSettings::code1, CodeRule, InPacketMode},
    {PageField::kPreambleLength, "Preamble Length", &S_RadioSettings::preambleLength,
     [](const S_RadioSettings&) { return Whole(1, 256, "bytes"); },
     [](const ModelProfile& p, const S_RadioSettings& s) {
       return InPacketMode(p, s) && s.preambleEnable == sel::kEnableSecond;
     }},
    {PageField::kSyncLength, "Head/Sync Length", &S_RadioSettings::syncLength,
     [](const S_RadioSettings&) { return Whole(1, 32, "bits"); }, SyncRead},
    {PageField::kSyncValue, "Head/Sync Value", &S_RadioSettings::syncValue,
     [](const S_RadioSettings& s) { return HexBits(4, LengthBits(s.syncLength)); }, SyncRead},
    {PageField::kIdLength, "ID/ADDR Length", &S_RadioSettings::idLength,
     [](const S_RadioSettings&) { return Whole(1, 32, "bits"); }, InPacketMode},
    {PageField::kIdValue, "ID/ADDR Value", &S_RadioSettings::idValue,
     [](const S_RadioSettings& s) { return HexBits(4, LengthBits(s.idLength)); }, InPacketMode},
};

}  // namespace

bool CodeFits(int lengthIndex, std::string_view text) {
  return kv::text::FieldTakes(HexBits(1, lengthIndex + 1), text);
}

bool RunValueFits(int bits, std::string_view text) { return kv::text::FieldTakes(HexBits(4, bits), text); }

std::optional<PageFieldRefusal> CheckPageSettings(const ModelProfile& profile, const S_RadioSettings& s) {
  for (const PageFieldRow& row : kPageFields) {
    if (!row.read(profile, s)) continue;
    const FieldRule rule = row.rule(s);
    if (!kv::text::FieldTakes(rule, s.*row.text)) {
      return PageFieldRefusal{row.field, 0, kv::text::FieldTakesMessage(row.name, rule)};
    }
  }
  const KeyMode* mode = profile.KeyModeAt(s.buttonMode);
  if (!InPacketMode(profile, s) || mode == nullptr || !KeyCodesTyped(mode->rule)) return std::nullopt;
  const FieldRule keyRule = HexBits(1, 8);
  const std::size_t keys = std::min(profile.keys.keyRegisters.size(), kKeyCount);
  for (std::size_t k = 0; k < keys; ++k) {
    if (!kv::text::FieldTakes(keyRule, s.keyCode[k])) {
      return PageFieldRefusal{PageField::kKeyCode, k,
                              kv::text::FieldTakesMessage("Key code S" + std::to_string(k + 1), keyRule)};
    }
  }
  return std::nullopt;
}

}  // namespace kv::core
