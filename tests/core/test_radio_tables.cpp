/*
 * Checks the table-driven parts of the KV431 profile and the rate-ratio helper against fixed
 * expected values. CalcRateRatio stores its reduced terms and their hex byte texts in the
 * CRate_Deviation object, so each case reads them back from there after the call. The lookup tests
 * probe both ends of each power and PA-level table and expect empty results outside them. The
 * default register image is checked by its CRC, by its key-code run at 0x30, and through the
 * profile registry.
 */
#include <gtest/gtest.h>

#include "modeltool/core/Crc16.h"
#include "modeltool/core/RateRatio.h"
#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RadioTables.h"
#include "models/Profiles.h"

using namespace kv::core;

namespace {
// Every test here reads the one shared KV431 profile through this accessor, and
// FindProfile("KV431") is expected to return this same address.
const ModelProfile& Kv431() { return kv::models::Kv431Profile(); }
}  // namespace

TEST(RateRatio, ReducedTermsAndTheirTexts) {
  // Each case gives the expected reduced terms and the low and high byte texts of each term; for
  // example 323 is 0x143, giving "43" and "01", and 8119 is 0x1FB7, giving "B7" and "1F". The last
  // two cases expect zero terms with "00" texts rather than empty ones.
  const struct {
    double xtal, rate;
    double denominator, numerator;
    const char *denLow, *denHigh, *numLow, *numHigh;
  } cases[] = {
      {26, 10, 2, 323, "02", "00", "43", "01"},
      {26, 300, 12, 53, "0C", "00", "35", "00"},
      {26, 1.2, 6, 8119, "06", "00", "B7", "1F"},
      {26, 1000, 0, 0, "00", "00", "00", "00"},
      {1000, 10, 0, 0, "00", "00", "00", "00"},
  };
  for (const auto& c : cases) {
    CRate_Deviation r;
    // The returned string is the numerator's high byte text, checked against numHigh below.
    const std::string high = r.CalcRateRatio(c.xtal, c.rate);
    EXPECT_NEAR(r.denominator, c.denominator, 1e-9) << c.xtal << " " << c.rate;
    EXPECT_NEAR(r.numerator, c.numerator, 1e-9) << c.xtal << " " << c.rate;
    EXPECT_EQ(r.denominatorLowText, c.denLow);
    EXPECT_EQ(r.denominatorHighText, c.denHigh);
    EXPECT_EQ(r.numeratorLowText, c.numLow);
    EXPECT_EQ(r.numeratorHighText, c.numHigh);
    EXPECT_EQ(high, c.numHigh);
  }
}

// Inputs without two positive integer terms have no ratio; they must end at
// once (the UI thread runs this every 100 ms) with empty texts.
TEST(RateRatio, NoRatioGivesEmptyTexts) {
  // Covers a zero or negative crystal or rate, and values so small they cannot give integer terms.
  const double cases[][2] = {{0, 10}, {26, 0}, {26, -5}, {-26, 10}, {26, 1e-9}, {1e-9, 10}};
  for (const auto& c : cases) {
    CRate_Deviation r;
    EXPECT_EQ(r.CalcRateRatio(c[0], c[1]), "") << c[0] << " " << c[1];
    EXPECT_EQ(r.denominatorLowText, "");
    EXPECT_EQ(r.numeratorLowText, "");
  }
}

TEST(RadioTables, TxPowerTableShapeAndLookups) {
  const auto& tx = Kv431().txPower;
  // The +13 network has 14 power steps and the +18 network has 19; these counts also bound the
  // PA-level tables checked below.
  EXPECT_EQ(tx.networks[0].size(), 14u);
  EXPECT_EQ(tx.networks[1].size(), 19u);
  const auto top13 = LookupTxPower(tx, kNetworkPlus13, 0);
  ASSERT_TRUE(top13);
  EXPECT_EQ(top13->reg07, 0x18);
  EXPECT_EQ(top13->reg08, 0x39);
  const auto zero18 = LookupTxPower(tx, kNetworkPlus18, 18);
  ASSERT_TRUE(zero18);
  EXPECT_EQ(zero18->reg07, 0x1C);
  EXPECT_EQ(zero18->reg08, 0x02);
  // Index 14 is one past the +13 table, -1 is below it, and network 2 is past the network count,
  // so each lookup must come back empty.
  EXPECT_FALSE(LookupTxPower(tx, kNetworkPlus13, 14));
  EXPECT_FALSE(LookupTxPower(tx, kNetworkPlus13, -1));
  EXPECT_FALSE(LookupTxPower(tx, 2, 0));
}

TEST(RadioTables, PaLevelTablesAgreeEntryByEntry) {
  const auto& texts = Kv431().paLevelTexts;
  const auto& codes = Kv431().paLevelCodes;
  std::size_t lists = 0;
  for (int n = 0; n < kNetworkCount; ++n) {
    const auto ni = static_cast<std::size_t>(n);
    ASSERT_EQ(texts.lists[ni].size(), codes.codes[ni].size());
    ASSERT_EQ(texts.lists[ni].size(), Kv431().txPower.networks[ni].size());
    for (std::size_t t = 0; t < texts.lists[ni].size(); ++t) {
      EXPECT_EQ(texts.lists[ni][t].size(), codes.codes[ni][t].size());
      EXPECT_GE(texts.lists[ni][t].size(), 2u);
      EXPECT_LE(texts.lists[ni][t].size(), 4u);
      ++lists;
    }
  }
  // 33 is 14 plus 19, which is one PA-level list per power step across both networks.
  EXPECT_EQ(lists, 33u);
}

TEST(RadioTables, LookupPaCodesGuardsEveryIndex) {
  const auto& codes = Kv431().paLevelCodes;
  const auto found = LookupPaCodes(codes, kNetworkPlus18, 4, 0, 1, 3);
  EXPECT_EQ(found[0], 0xB);
  EXPECT_EQ(found[1], 0x3);
  EXPECT_EQ(found[2], 0x1);
  // +13 step 1 has two levels: selection 2 and "no selection" find nothing.
  const auto partial = LookupPaCodes(codes, kNetworkPlus13, 1, 1, 2, kNoSelection);
  EXPECT_EQ(partial[0], 0x2);
  EXPECT_FALSE(partial[1]);
  EXPECT_FALSE(partial[2]);
  // A power step of 14 is out of range for +13, so none of the three codes may be found.
  for (const auto& c : LookupPaCodes(codes, kNetworkPlus13, 14, 0, 0, 0)) EXPECT_FALSE(c);
}

TEST(RadioTables, PaLevelListEntries) {
  const auto& texts = Kv431().paLevelTexts;
  EXPECT_EQ(PaLevelListEntries(texts, kNetworkPlus13, 7),
            (std::vector<std::string>{"12", "9", "4", "1"}));
  // Any network other than 0 takes the "+18 " tables.
  EXPECT_EQ(PaLevelListEntries(texts, 5, 7), (std::vector<std::string>{"8", "4"}));
  EXPECT_FALSE(PaLevelListEntries(texts, kNetworkPlus13, 14));
  EXPECT_FALSE(PaLevelListEntries(texts, kNetworkPlus18, -1));
}

TEST(DefaultImage, Kv431CrcAndShape) {
  const auto& image = Kv431().defaultImage;
  std::array<std::uint8_t, 63> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(image[i]);
  // The CRC covers only the first 63 bytes of the image, which are copied into the byte array the
  // CRC helper takes.
  EXPECT_EQ(Crc16Registers(bytes), 0xB977);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(image[static_cast<std::size_t>(0x30 + k)], k + 1);
  EXPECT_EQ(Kv431().chipCode, 0x23);
  EXPECT_EQ(kv::models::FindProfile("KV431"), &Kv431());
  EXPECT_EQ(kv::models::FindProfile("KV999"), nullptr);
}
