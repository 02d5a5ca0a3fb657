/*
 * Tests the rate-deviation core. FindBestRatio is checked against an exhaustive scan over a fixed
 * table of targets (band edges, exact ratios, degenerate inputs) and, on request, over random
 * targets. The remaining tests cover how calculator texts are read in single precision, which band
 * parameters SelectRateParams picks, the register rows produced for sample settings, how k is
 * rounded, and the header text WriteRateDeviationRegs writes. The table is built once, when the
 * suite is instantiated, by running CalcRateDeviation for each edge text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ExhaustiveRatio.h"
#include "kv610/core/RateDeviation.h"
#include "tests/support/CaseNames.h"

namespace kv::kv610 {
namespace {

// One named ratio target, a over b, given unchanged to both the fast search and the exhaustive
// scan.
struct Target {
  std::string name;
  double a, b;
};

// The three searches one computation makes for crystal x and rate r, as
// the calculator reads the texts.
std::vector<Target> SearchesOf(const std::string& x, const std::string& r) {
  // Crystal in kHz: "30" becomes 30000, the numerator of the first two searches.
  const double xk = ReadCalculatorNumber(x) * 1000;
  const double rate = ReadCalculatorNumber(r);
  const S_RateDeviation c = CalcRateDeviation(ReadCalculatorNumber(x), rate, 0, 0);
  const std::string tag = x + "MHz_" + r + "kbps_";
  std::vector<Target> t{{tag + "16R", xk, 16 * rate}};
  // Whichever of o and b is larger is searched from the crystal, and the smaller is then searched
  // as a ratio from it. For example, with o > b the targets are crystal/o and o/b.
  if (c.o > c.b) {
    t.push_back({tag + "O", xk, c.o});
    t.push_back({tag + "BoverO", c.o, c.b});
  } else {
    t.push_back({tag + "B", xk, c.b});
    t.push_back({tag + "OoverB", c.b, c.o});
  }
  // Always three entries: 16R first, then either O and BoverO or B and OoverB.
  return t;
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  // Band edges of the divider table and of the 0x72/0x12/0x14 table, from
  // both sides, spread over the three usual crystals and the three searches.
  const char* edges[][2] = {{"0.5", "0.51"}, {"1", "1.01"},     {"2", "2.01"},   {"4", "4.01"},
                            {"7.99", "8"},   {"10", "9.99"},    {"15", "15.01"}, {"20", "19.99"},
                            {"22", "22.01"}, {"40", "40.01"},   {"75", "75.01"}, {"150", "149.99"},
                            {"225", "225.01"}, {"300", "300.01"}};
  const char* crystals[] = {"26", "30", "32"};
  // k counts the 28 edge texts (14 pairs of two). k % 3 cycles the crystal on every text, and k /
  // 3 % 3 moves to the next search every three texts. So k = 0..2 use search 0 on 26, 30 and 32, k
  // = 3..5 use search 1, and k = 9 returns to search 0.
  int k = 0;
  for (const auto& edge : edges) {
    for (const char* r : edge) {
      const std::vector<Target> searches = SearchesOf(crystals[k % 3], r);
      targets.push_back(searches[static_cast<std::size_t>(k / 3 % 3)]);
      ++k;
    }
  }
  // Exact ratios: returned in lowest terms.
  targets.push_back({"one", 5, 5});
  targets.push_back({"two_over_375", 30000, 160});
  targets.push_back({"top_over_bottom", 65535, 1023});
  targets.push_back({"max_numerator", 1, 1023});
  targets.push_back({"min_ratio", 65535, 1});
  // Degenerate targets.
  const double inf = std::numeric_limits<double>::infinity();
  // For these the test asks only that both functions agree, whatever they return.
  targets.push_back({"zero", 30000, 0});
  targets.push_back({"negative_zero", 30000, -0.0});
  targets.push_back({"negative", 30000, -5});
  targets.push_back({"plus_infinity", 30000, inf});
  targets.push_back({"minus_infinity", 30000, -inf});
  targets.push_back({"infinite_over_infinite", inf, inf});
  targets.push_back({"zero_over_zero", 0, 0});
  targets.push_back({"above_1023", 1, 2000});
  targets.push_back({"below_1_over_65535", 1, 1e-7});
  targets.push_back({"huge", 1e-300, 1e300});
  targets.push_back({"subnormal", 1e300, 1e-300});
  return targets;
}

class RatioTable : public ::testing::TestWithParam<Target> {};

TEST_P(RatioTable, FastSearchEqualsExhaustiveScan) {
  const Target& t = GetParam();
  // Streaming a and b names the failing pair in the output.
  EXPECT_EQ(FindBestRatio(t.a, t.b), testing::ExhaustiveRatio(t.a, t.b)) << t.a << " " << t.b;
}

INSTANTIATE_TEST_SUITE_P(Targets, RatioTable, ::testing::ValuesIn(Targets()),
                         kv::test::NamedBy([](const Target& target) { return target.name; }));

// Opt-in: KV610_RATIO_SWEEP=<count> compares that many random targets
// (about a second each).
TEST(RatioSweep, RandomTargetsWhenAsked) {
  const char* env = std::getenv("KV610_RATIO_SWEEP");
  // Without the variable the sweep is skipped. A non-numeric value gives atoi 0, so the loop then
  // runs no times.
  if (env == nullptr) GTEST_SKIP() << "set KV610_RATIO_SWEEP=<count> to run";
  // A fixed seed draws the same targets on every run, so a failure can be repeated.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-6, 3.5);
  const int count = std::atoi(env);
  for (int k = 0; k < count; ++k) {
    // a spans 1000 * 10^-6 to 1000 * 10^3.5, about 0.001 to 3.16e6. b is a scaled by a second
    // factor from the same range.
    const double a = 1000 * std::pow(10.0, exponent(random));
    const double b = a * std::pow(10.0, exponent(random));
    // ASSERT stops at the first mismatch instead of reporting every later one.
    ASSERT_EQ(FindBestRatio(a, b), testing::ExhaustiveRatio(a, b)) << a << " " << b;
  }
}

TEST(RateDeviation, ExactRatiosComeInLowestTerms) {
  EXPECT_EQ(FindBestRatio(5, 5), (S_Ratio{1, 0}));
  EXPECT_EQ(FindBestRatio(30000, 160), (S_Ratio{2, 373}));
}

TEST(RateDeviation, TextsAreReadInSinglePrecision) {
  // The float of "300.00001" is 300: the 225-300 band, not the top one.
  EXPECT_EQ(ReadCalculatorNumber("300.00001"), 300.0);
  // Because the text rounds to exactly 300, it falls in the band with paramD 0. "300.01" in the
  // next line stays above 300 and gets paramD 1.
  EXPECT_EQ(SelectRateParams(ReadCalculatorNumber("300.00001")).paramD, 0);
  EXPECT_EQ(SelectRateParams(ReadCalculatorNumber("300.01")).paramD, 1);
  // "7.9999999" becomes 8: the 8-15 band, whose lower bound is inclusive.
  EXPECT_EQ(SelectRateParams(ReadCalculatorNumber("7.9999999")).paramC, 1);
  EXPECT_EQ(SelectRateParams(ReadCalculatorNumber("7.99")).paramC, 3);
  // 8 sits on the inclusive lower bound of the 8-15 band, which uses 20 samples.
  EXPECT_EQ(SelectRateParams(8).sampleCount, 20);
  EXPECT_EQ(ReadCalculatorNumber("0.1"), static_cast<double>(0.1f));
  // A text that is not a number reads as 0.
  EXPECT_EQ(ReadCalculatorNumber("NA"), 0.0);
}

TEST(RateDeviation, BandsGiveTheirDividersAndFactor) {
  struct Case {
    double r;
    int a, b, c, d, e, samples;
    double factor;
  } cases[] = {
      {300.01, 4, 1, 1, 1, 1, 8, 0.5}, {300, 4, 1, 1, 0, 1, 8, 0.5}, {225, 10, 1, 1, 1, 1, 10, 1},
      {75, 10, 2, 1, 1, 1, 10, 1},      {40, 10, 2, 1, 1, 1, 20, 2},  {22, 10, 4, 1, 1, 1, 20, 2},
      {15, 10, 5, 1, 1, 1, 20, 4},      {7.99, 10, 5, 3, 1, 1, 20, 4}, {4, 10, 5, 3, 1, 1, 24, 4},
      {1, 15, 4, 8, 1, 1, 24, 5},       {0.5, 15, 8, 8, 1, 1, 24, 10}, {-3, 15, 8, 8, 1, 1, 24, 10},
  };
  // The -3 row shows that negative rates fall into the lowest band.
  for (const Case& c : cases) {
    const S_RateParams p = SelectRateParams(c.r);
    EXPECT_EQ((std::vector<int>{p.paramA, p.paramB, p.paramC, p.paramD, p.paramE, p.sampleCount}),
              (std::vector<int>{c.a, c.b, c.c, c.d, c.e, c.samples}))
        << c.r;
    EXPECT_EQ(p.factor, c.factor) << c.r;
  }
}

std::map<int, std::string> Rows(double x, double r, double d, int modulation) {
  std::map<int, std::string> rows;
  for (const S_RateRow& row : RateDeviationRows(CalcRateDeviation(x, r, d, modulation), r)) {
    // Each register may appear only once; the map would otherwise let a second row silently
    // overwrite the first.
    EXPECT_EQ(rows.count(row.reg), 0u);
    rows[row.reg] = row.text;
  }
  return rows;
}

TEST(RateDeviation, TenKbpsOnThirtyMegahertz) {
  auto rows = Rows(30, 10, 20, 0);
  EXPECT_EQ(rows.size(), kRateRowCount);
  EXPECT_EQ(rows[0x1C], "AA");
  EXPECT_EQ(rows[0x2D], "11");
  EXPECT_EQ(rows[0x2E], "77");
  EXPECT_EQ(rows[0x35], "C4");
  EXPECT_EQ(rows[0x39], "2C");
  EXPECT_EQ(rows[0x32], "02");
  EXPECT_EQ(rows[0x33], "01");
  EXPECT_EQ(rows[0x34], "75");
  EXPECT_EQ(rows[0x31], "52");  // 20 kHz: code 82
  EXPECT_EQ(rows[0x30], "80");  // GFSK, N1 = 2
  EXPECT_EQ(rows[0x72], "61");
  EXPECT_EQ(rows[0x1A], "AF");
  // FSK clears bit 7 of 0x30.
  EXPECT_EQ(Rows(30, 10, 20, 1)[0x30], "00");
}

TEST(RateDeviation, OokAndFastRatesChangeTheFixedRows) {
  auto ook = Rows(30, 1, 0, 2);
  EXPECT_EQ(ook[0x28], "43");
  EXPECT_EQ(ook[0x59], "20");
  EXPECT_EQ(ook[0x5C], "00");
  EXPECT_EQ(ook[0x2B], "FD");
  EXPECT_EQ(ook[0x36], "55");
  EXPECT_EQ(ook[0x38], "C1");
  // OOK must set bits 7 and 3 of 0x2D. The other bits are left to the rate.
  EXPECT_EQ(std::stoi(ook[0x2D], nullptr, 16) & 0x88, 0x88);
  auto fast = Rows(30, 250, 125, 0);
  EXPECT_EQ(fast[0x1A], "F0");
  EXPECT_EQ(fast[0x72], "C1");
  EXPECT_EQ(fast[0x12], "00");
  EXPECT_EQ(fast[0x14], "08");
  auto slow = Rows(30, 0.5, 1, 0);
  EXPECT_EQ(slow[0x72] + slow[0x12] + slow[0x14], "210BB8");
}

TEST(RateDeviation, KIsRoundedFromTheRealQuotient) {
  const S_RateDeviation c = CalcRateDeviation(30, 10, 20, 0);
  // The divisor is n + m when direction is 1, otherwise n alone.
  const double quotient = c.direction == 1 ? 1024.0 / (c.r3.n + c.r3.m) : 1024.0 / c.r3.n;
  EXPECT_EQ(c.k, static_cast<long long>(quotient + 0.5));
  // Integer division would truncate; this computation has a fraction >= 0.5.
  bool roundedUp = false;
  for (const char* r : {"1.2", "3", "10", "50", "100", "200"}) {
    const S_RateDeviation k = CalcRateDeviation(26, ReadCalculatorNumber(r), 0, 0);
    const int divisor = k.direction == 1 ? k.r3.n + k.r3.m : k.r3.n;
    EXPECT_EQ(k.k, static_cast<long long>(1024.0 / divisor + 0.5)) << r;
    // A k that differs from the truncated quotient proves this set contains a fraction of at least
    // 0.5, so integer division would make the test fail.
    if (k.k != 1024 / divisor) roundedUp = true;
  }
  EXPECT_TRUE(roundedUp);
}

TEST(RateDeviation, RowsAreWrittenAsHeaderRows) {
  const std::string text = WriteRateDeviationRegs(30, 10, 20, 0, "x");
  // rfind at position 0 returning 0 means the text starts with the prefix "x" followed by the
  // first two rows.
  EXPECT_EQ(text.rfind("x{0x1C,0xAA},\n{0x2D,0x11},\n", 0), 0u);
  // The last 13 characters are the final row together with its newline.
  EXPECT_EQ(text.substr(text.size() - 13), "{0x56,0xB2},\n");
}

}  // namespace
}  // namespace kv::kv610
