#include "RateRatio.h"

#include "shared/text/HexText.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace kv::core {
namespace {

// "%.2X" of the low byte (two's complement for negative values).
std::string LowByteText(std::int64_t value) { return kv::text::ByteToHexText(static_cast<int>(value & 0xFF)); }

}  // namespace

std::string CRate_Deviation::CalcRateRatio(double x, double r) {
  if (x == 0.0 || r == 0.0 || !std::isfinite(x) || !std::isfinite(r)) return {};
  const double crystalTerm = x * 1000000.0;
  const double rateTerm = r * 16.0 * 1000.0;
  if (x >= 1000.0 || r >= 1000.0) {
    denominator = 0;
    numerator = 0;
  } else {
    // Both terms are below 2^31 here; a term that is 0 or negative has no
    // common divisor and takes the empty-text path.
    const auto bigX = static_cast<std::int64_t>(crystalTerm);
    const auto bigR = static_cast<std::int64_t>(rateTerm);
    if (bigX <= 0 || bigR <= 0) return {};
    const std::int64_t g = std::gcd(bigX, bigR);
    denominator = rateTerm / static_cast<double>(g);
    numerator = crystalTerm / static_cast<double>(g) - denominator;
  }
  const auto n = static_cast<std::int64_t>(numerator + 0.5);
  const auto d = static_cast<std::int64_t>(denominator + 0.5);
  numeratorHigh = static_cast<double>(n >> 8);
  numeratorInt = static_cast<double>(n);
  denominatorHigh = static_cast<double>(d >> 8);
  denominatorInt = static_cast<double>(d);
  numeratorHighText = LowByteText(n >> 8);
  numeratorLowText = LowByteText(n);
  denominatorHighText = LowByteText(d >> 8);
  denominatorLowText = LowByteText(d);
  return numeratorHighText;
}

}  // namespace kv::core
