// The main window's radio rules without the window.
#include <gtest/gtest.h>

#include "kv610/core/Kv610Settings.h"
#include "kv610/logic/RadioRules.h"
#include "tests/support/CommaLocale.h"

namespace kv::kv610 {
namespace {

TEST(TxPower, ListsPerNetwork) {
  const auto low = TxPowerItems(0);
  ASSERT_EQ(low.size(), 14u);
  EXPECT_EQ(low.front(), "+13 dBm");
  EXPECT_EQ(low[1], "+12 dBm");
  EXPECT_EQ(low.back(), "0 dBm");
  const auto high = TxPowerItems(1);
  ASSERT_EQ(high.size(), 19u);
  EXPECT_EQ(high.front(), "+18 dBm");
  EXPECT_EQ(high[5], "+13 dBm");
}

TEST(TxPower, NetworkChangeKeepsTheSameDbm) {
  struct Case {
    int index, from, to, expected;
  };
  const Case cases[] = {
      {0, 0, 1, 5},    // +13 stays +13
      {5, 1, 0, 0},    // +13 back to +13
      {8, 1, 0, 3},    // +10 stays +10 (not +12)
      {18, 1, 0, 13},  // 0 dBm stays 0 dBm
      {2, 1, 0, 0},    // +16 is above the +13 list: its top
      {-1, 0, 1, 0},   // no selection: the first item
      {4, 1, 1, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TxPowerIndexAfterNetworkChange(c.index, c.from, c.to), c.expected) << c.index;
    if (c.index >= 0 && c.from != c.to && c.expected > 0) {
      EXPECT_EQ(TxPowerItems(c.to)[static_cast<std::size_t>(c.expected)],
                TxPowerItems(c.from)[static_cast<std::size_t>(c.index)]);
    }
  }
}

TEST(DataRate, RangeByModulation) {
  EXPECT_FALSE(DataRateReset("0", false));  // GFSK's lower bound is 0, not 0.1
  EXPECT_FALSE(DataRateReset("300", false));
  EXPECT_EQ(DataRateReset("300.5", false), "10.00");
  EXPECT_EQ(DataRateReset("-1", false), "10.00");
  EXPECT_EQ(DataRateReset("0.05", true), "1.00");
  EXPECT_FALSE(DataRateReset("40", true));
  EXPECT_EQ(DataRateReset("41", true), "1.00");
  // No number at all is out of range, not a silent 0.
  EXPECT_EQ(DataRateReset("", false), "10.00");
  EXPECT_EQ(DataRateReset("abc", false), "10.00");
  EXPECT_EQ(DataRateReset(".", true), "1.00");
  // Only a whole number counts, not the number a text starts with.
  EXPECT_EQ(DataRateReset("12kbps", false), "10.00");
  EXPECT_EQ(DataRateReset("12abc", true), "1.00");
  EXPECT_FALSE(DataRateReset(" 12 ", false));
}

void ExpectFloatFieldsRead() {
  EXPECT_EQ(ReadFloatField("30.000000"), 30.0F);
  EXPECT_EQ(ReadFloatField("  26 "), 26.0F);
  EXPECT_EQ(ReadFloatField("0"), 0.0F);
  EXPECT_EQ(ReadFloatField("1e2"), 100.0F);
  EXPECT_FALSE(ReadFloatField("NA"));
  EXPECT_FALSE(ReadFloatField(""));
  EXPECT_FALSE(ReadFloatField("12abc"));
  EXPECT_FALSE(ReadFloatField("1 2"));
}

void ExpectFloatFieldsWritten() {
  EXPECT_EQ(WriteFloatField(30.0F), "30");
  EXPECT_EQ(WriteFloatField(127.0F), "127");
  EXPECT_EQ(WriteFloatField(868.3125F), "868.312");
  EXPECT_EQ(WriteFloatField(0.1F), "0.1");
  EXPECT_EQ(WriteFloatField(1234567.0F), "1.23457e+06");
}

TEST(FloatFields, ReadingRules) { ExpectFloatFieldsRead(); }
TEST(FloatFields, WrittenWithSixSignificantDigits) { ExpectFloatFieldsWritten(); }

// Qt sets the C library's locale from the environment: under a decimal comma
// the fields still read and write a point.
TEST(FloatFields, ReadAndWrittenWithAPointUnderACommaLocale) {
  test::ScopedCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.reason();
  ExpectFloatFieldsRead();
  ExpectFloatFieldsWritten();
}

}  // namespace
}  // namespace kv::kv610
