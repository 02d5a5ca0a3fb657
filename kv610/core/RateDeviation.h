#pragma once
// The data-rate and deviation calculator: crystal, data rate and deviation
// to the 30 rate-dependent register rows of the KV610 header, and the
// deviation factor the main dialog proposes a deviation from.
#include <array>
#include <string>
#include <string_view>

namespace kv::kv610 {

struct S_Ratio {
  int n = 1;  // numerator, 1..1023
  int m = 0;  // |denominator - numerator|
  friend bool operator==(const S_Ratio&, const S_Ratio&) = default;
};

// The fraction n/d (1 <= n <= 1023, 1 <= d <= 65535) closest to b / a in
// double arithmetic; among equally close pairs the smallest n, then the
// smallest d; (1, 1) when no pair is strictly closer than 1/1 (a NaN target).
// Exactly the pair a scan of every (n, d) in that order returns, found by a
// search per numerator instead of 67 million divisions.
S_Ratio FindBestRatio(double a, double b);

// The edit text read as the calculator reads it: parsed as a decimal number,
// kept in single precision, widened back ("300.00001" becomes 300).
double StoreAsFloat(double value);
double ReadCalculatorNumber(std::string_view text);

struct S_RateParams {
  int paramA = 15, paramB = 8, paramC = 8, paramD = 1, paramE = 1;
  int sampleCount = 24;
  double factor = 10;
};

// The clock dividers of a data-rate band (kbps); the last band also takes
// 0, negative rates and NaN.
S_RateParams SelectRateParams(double rateKbps);

// The intermediate quantities of one computation.
struct S_RateDeviation {
  S_RateParams params;
  bool ook = false;
  int modulation = 0;
  double a = 0, o = 0, b = 0;
  long long a8 = 0;     // A / 8 rounded half up
  long long dcode = 0;  // deviation in 1000/4096 kHz steps
  S_Ratio r1, r2, r3;
  int direction = 0;
  long long k = 0;
};

// Runs the computation for crystal x (MHz), rate r (kbps), deviation d (kHz)
// and the Modulation index. The inputs must already be in range (see
// Kv610Validation): a deviation code or A/8 too large would reach the
// neighbouring register bits.
S_RateDeviation CalcRateDeviation(double xtalMHz, double rateKbps, double deviationKHz,
                                  int modulation);

inline constexpr std::size_t kRateRowCount = 30;

struct S_RateRow {
  int reg = 0;
  std::string text;  // two upper-case hexadecimal digits
};

// The 30 rows in header order.
std::array<S_RateRow, kRateRowCount> RateDeviationRows(const S_RateDeviation& calc,
                                                       double rateKbps);

// Appends the 30 rows ("{0x1C,0xAA},\n" ...) to `text` and returns it.
std::string WriteRateDeviationRegs(double xtalMHz, double rateKbps, double deviationKHz,
                                   int modulation, std::string text);

}  // namespace kv::kv610
