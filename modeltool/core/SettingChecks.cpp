#include "SettingChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/text/TextNumbers.h"

namespace kv::core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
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

// A number with at most `decimals` decimals, trailing zeros dropped.
std::string NumberText(double value, int decimals) {
  char text[512];  // room for any double in fixed notation
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s(text);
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

std::optional<double> ReadWholeDecimal(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fractionStart;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    i = SkipDigits(text, i);
    if (i == exponentStart) return std::nullopt;
  }
  if (SkipBlanks(text, i) != text.size()) return std::nullopt;
  const double value = kv::text::ParseDecimal(text);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ReadWholeUnsigned32(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && text[i] == '+') ++i;
  const std::size_t first = i;
  std::uint64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (i == first || SkipBlanks(text, i) != text.size()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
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

}  // namespace kv::core
