#include "RateDeviation.h"

#include <cmath>
#include <cstdlib>

#include "shared/text/HexText.h"
#include "shared/text/TextNumbers.h"

namespace kv::kv610 {
namespace {

constexpr int kMaxNumerator = 1023;
constexpr int kMaxDenominator = 65535;

// n/d - t exactly as the scan computes it; the distance is its magnitude.
double Signed(int n, int d, double t) { return static_cast<double>(n) / static_cast<double>(d) - t; }
double Distance(int n, int d, double t) { return std::fabs(Signed(n, d, t)); }

struct Candidate {
  int d = 1;
  double h = 0;
};

// The closest denominator for one numerator, the smallest of equally close
// ones. n/d falls as d grows and rounding keeps that order, so n/d - t never
// rises with d: the distance falls up to the last d where n/d - t >= 0 and
// rises after it. Both sides are searched by bisection; a side may hold a run
// of equal distances (large targets swallow n/d), whose first d counts.
Candidate BestDenominator(int n, double t) {
  // d0: the last d with n/d - t >= 0 (0 when there is none).
  int lo = 0;
  int hi = kMaxDenominator + 1;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (Signed(n, mid, t) >= 0.0) lo = mid;
    else hi = mid;
  }
  const int d0 = lo;
  Candidate best;
  bool have = false;
  if (d0 >= 1) {
    const double h0 = Distance(n, d0, t);
    // First d in [1, d0] whose distance is already h0.
    int first = 1;
    int last = d0;
    while (first < last) {
      const int mid = first + (last - first) / 2;
      if (Distance(n, mid, t) <= h0) last = mid;
      else first = mid + 1;
    }
    best = {first, h0};
    have = true;
  }
  if (d0 < kMaxDenominator) {
    const double h1 = Distance(n, d0 + 1, t);
    if (!have || h1 < best.h) best = {d0 + 1, h1};
  }
  return best;
}

// Truncation toward zero that stays defined for any double (values beyond
// the range never reach here after validation; they give 0).
long long Trunc(double value) { return kv::text::TruncToInt64(value).value_or(0); }

long long Hi(long long v) { return v >> 8; }
long long Lo(long long v) { return v & 0xFF; }

std::string Hex2(long long value) {
  if (value >= 0 && value <= 0xFF) return kv::text::ByteToHexText(static_cast<int>(value));
  // More digits, as "%.2X" would print them; validation keeps this from a header.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  auto v = static_cast<unsigned long long>(value) & 0xFFFFFFFFull;
  while (v != 0) {
    out.insert(out.begin(), kDigits[v & 0xF]);
    v >>= 4;
  }
  return out;
}

}  // namespace

S_Ratio FindBestRatio(double a, double b) {
  const double t = b / a;
  if (std::isnan(t)) return {1, 0};  // no distance is ever smaller than NaN
  int bestN = 1;
  Candidate best = BestDenominator(1, t);
  for (int n = 2; n <= kMaxNumerator; ++n) {
    const Candidate c = BestDenominator(n, t);
    if (c.h < best.h) {
      bestN = n;
      best = c;
    }
  }
  return {bestN, std::abs(best.d - bestN)};
}

double StoreAsFloat(double value) { return static_cast<double>(static_cast<float>(value)); }

double ReadCalculatorNumber(std::string_view text) { return StoreAsFloat(kv::text::ParseDecimal(text)); }

S_RateParams SelectRateParams(double r) {
  if (r > 300) return {4, 1, 1, 1, 1, 8, 0.5};
  if (r > 225) return {4, 1, 1, 0, 1, 8, 0.5};
  if (r > 75) return {10, 1, 1, 1, 1, 10, 1};
  if (r > 40) return {10, 2, 1, 1, 1, 10, 1};
  if (r > 22) return {10, 2, 1, 1, 1, 20, 2};
  if (r > 15) return {10, 4, 1, 1, 1, 20, 2};
  if (r >= 8) return {10, 5, 1, 1, 1, 20, 4};
  if (r > 4) return {10, 5, 3, 1, 1, 20, 4};
  if (r > 1) return {10, 5, 3, 1, 1, 24, 4};
  if (r > 0.5) return {15, 4, 8, 1, 1, 24, 5};
  return {15, 8, 8, 1, 1, 24, 10};
}

S_RateDeviation CalcRateDeviation(double xtalMHz, double r, double deviationKHz, int modulation) {
  S_RateDeviation c;
  c.params = SelectRateParams(r);
  c.modulation = modulation;
  c.ook = modulation == 2;
  const double xk = xtalMHz * 1000;
  const S_RateParams& p = c.params;
  c.a = xk / p.paramA;
  c.o = p.sampleCount * r;
  c.a8 = Trunc(c.a * 0.125 + 0.5);
  c.b = c.a / ((p.paramE + 1) * (p.paramD + 1) * p.paramC * p.paramB);
  c.dcode = Trunc(deviationKHz / 1000 * 4096 + 0.5);
  c.r1 = FindBestRatio(xk, 16 * r);
  if (c.o > c.b) {
    c.r2 = FindBestRatio(xk, c.o);
    c.r3 = FindBestRatio(c.o, c.b);
    c.direction = 1;
    c.k = Trunc(1024.0 / (c.r3.n + c.r3.m) + 0.5);
  } else {
    c.r2 = FindBestRatio(xk, c.b);
    c.r3 = FindBestRatio(c.b, c.o);
    c.direction = 0;
    c.k = Trunc(1024.0 / c.r3.n + 0.5);
  }
  return c;
}

std::array<S_RateRow, kRateRowCount> RateDeviationRows(const S_RateDeviation& c, double r) {
  const S_RateParams& p = c.params;
  int codeA = 2, codeB = 0;
  switch (p.sampleCount) {
    case 8: codeA = 7; codeB = 5; break;
    case 10: codeA = 6; codeB = 4; break;
    case 20: codeA = 3; codeB = 1; break;
    default: break;  // 24
  }
  long long reg2d = 0x10 + Hi(c.a8);
  if (c.ook) reg2d |= 0x88;
  long long reg30 = (8 + Hi(c.r1.n)) * 16 + Hi(c.dcode);
  if (c.modulation == 0) reg30 |= 0x80;
  else reg30 &= ~0x80LL;

  const char* r72 = "C1";
  const char* r12 = "00";
  const char* r14 = "08";
  if (r < 1) { r72 = "21"; r12 = "0B"; r14 = "B8"; }
  else if (r <= 2) { r72 = "21"; r12 = "01"; r14 = "18"; }
  else if (r < 10) { r72 = "41"; r12 = "01"; r14 = "18"; }
  else if (r < 20) { r72 = "61"; r12 = "01"; r14 = "18"; }
  else if (r < 150) { r72 = "81"; }

  return {{
      {0x1C, Hex2(0xA0 + p.paramA)},
      {0x2D, Hex2(reg2d)},
      {0x2E, Hex2(Lo(c.a8))},
      {0x30, Hex2(reg30)},
      {0x31, Hex2(Lo(c.dcode))},
      {0x32, Hex2(Lo(c.r1.n))},
      {0x33, Hex2(Hi(c.r1.m))},
      {0x34, Hex2(Lo(c.r1.m))},
      {0x35, Hex2(p.paramB + 8 * p.paramC + 64 * p.paramD + 128 * p.paramE - 9)},
      {0x39, Hex2((codeA + 8 * codeB) * 4)},
      {0x3C, Hex2(Lo(Hi(c.r3.m)))},
      {0x3D, Hex2(Lo(c.r3.m))},
      {0x3E, Hex2(Hi(c.k) + 8 * c.direction + 16 * (c.r2.n / 64))},
      {0x3F, Hex2(Lo(c.k))},
      {0x40, Hex2(Lo((c.r2.n % 64) + 64 * Hi(c.r3.n)))},
      {0x41, Hex2(Lo(c.r3.n))},
      {0x42, Hex2(Hi(c.r2.m))},
      {0x43, Hex2(Lo(c.r2.m))},
      {0x38, c.ook ? "C1" : "D1"},
      {0x58, "01"},
      {0x72, r72},
      {0x12, r12},
      {0x14, r14},
      {0x28, c.ook ? "43" : "50"},
      {0x59, c.ook ? "20" : "00"},
      {0x5C, c.ook ? "00" : "FF"},
      {0x2B, c.ook ? "FD" : "FF"},
      {0x36, c.ook ? "55" : "74"},
      {0x1A, r > 225 ? "F0" : "AF"},
      {0x56, "B2"},
  }};
}

std::string WriteRateDeviationRegs(double xtalMHz, double r, double deviationKHz, int modulation,
                                   std::string text) {
  const S_RateDeviation calc = CalcRateDeviation(xtalMHz, r, deviationKHz, modulation);
  for (const S_RateRow& row : RateDeviationRows(calc, r)) {
    text += "{0x" + kv::text::ByteToHexText(row.reg) + ",0x" + row.text + "},\n";
  }
  return text;
}

}  // namespace kv::kv610
