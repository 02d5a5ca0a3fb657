/*
 * Tests the text-to-number readers and CheckMainSettings, which returns the first refusal among
 * the main dialog's fields as a field id and a message. Table cases start from DefaultSettings for
 * the model and change one field through a member pointer, so a refusal can only come from that
 * field. The field-by-field table is a plain function so that the same expectations can be rerun
 * under a comma decimal locale. Range edges, the model-dependent data-rate limits and the skipped
 * deviation check complete the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modeltool/core/SettingChecks.h"
#include "modeltool/core/SettingDefaults.h"
#include "shared/text/TextNumbers.h"
#include "models/Profiles.h"
#include "tests/support/CommaLocale.h"

using namespace kv::core;

namespace {

TEST(ReadWholeDecimal, OnlyATextThatIsWhollyANumber) {
  const std::pair<const char*, double> numbers[] = {
      {"433.92", 433.92}, {" 433.92 ", 433.92}, {"+5", 5}, {"-433.92", -433.92},
      {".5", 0.5},        {"5.", 5},            {"4.3392e2", 433.92}, {"0", 0},
  };
  for (const auto& [text, value] : numbers) {
    ASSERT_TRUE(kv::text::ReadWholeDecimal(text).has_value()) << text;
    EXPECT_DOUBLE_EQ(*kv::text::ReadWholeDecimal(text), value) << text;
  }
  // Refused forms include comma decimals, trailing text, inner spaces, hex, inf and nan, and
  // values a double cannot hold such as 1e400.
  for (const char* text : {"", " ", "abc", "433,92", "12abc", "1 2", ".", "-", "1e", "1e+", "0x10",
                           "inf", "nan", "1e400", "NA", "--1"}) {
    EXPECT_FALSE(kv::text::ReadWholeDecimal(text).has_value()) << text;
  }
  EXPECT_FALSE(kv::text::ReadWholeDecimal(std::string(10000, '9')).has_value());  // beyond a double
}

TEST(ReadWhole32Bits, WholeNumbersFromMinus2147483648To4294967295) {
  // Negative inputs are kept as their 32-bit two's complement: -1 gives 0xFFFFFFFF, and
  // -2147483648 gives 0x80000000, the same bits as 2147483648.
  const std::pair<const char*, std::uint32_t> numbers[] = {
      {"0", 0u},           {" 258 ", 258u},       {"4294967295", 0xFFFFFFFFu}, {"000000000000001", 1u},
      {"+5", 5u},          {"-0", 0u},            {"-1", 0xFFFFFFFFu},         {" -2 ", 0xFFFFFFFEu},
      {"-2147483648", 0x80000000u}, {"2147483648", 0x80000000u},
  };
  for (const auto& [text, bits] : numbers) EXPECT_EQ(ReadWhole32Bits(text), bits) << text;
  // Anything outside -2147483648 to 4294967295 is refused, such as 4294967296 and -2147483649, and
  // so are fractions and a sign separated from its digits.
  for (const char* text : {"", "xyz", "-", "+", "--1", "+-1", "- 1", "12abc", "1.5", "4294967296", "-2147483649",
                           "99999999999", "-99999999999", "1 2"}) {
    EXPECT_FALSE(ReadWhole32Bits(text).has_value()) << text;
  }
}

// The main dialog at start, as the model opens it.
S_RadioSettings Start(const ModelProfile& profile) { return DefaultSettings(profile); }

// Returns the refusal message, or an empty string when the settings pass, so that tests can
// compare a single string.
std::string Refused(const ModelProfile& profile, const S_RadioSettings& s) {
  const auto refusal = CheckMainSettings(profile, s);
  return refusal ? refusal->message : std::string();
}

TEST(CheckMainSettings, EveryModelsStartValuesPass) {
  for (const ModelProfile* profile : kv::models::AllProfiles()) {
    EXPECT_EQ(Refused(*profile, Start(*profile)), "") << profile->name;
  }
}

// Every refusal of the main dialog's fields with the message it shows.
void ExpectEachFieldNamesItselfAndItsRange() {
  const ModelProfile& kv431 = kv::models::Kv431Profile();
  struct Case {
    std::string S_RadioSettings::*field;
    const char* text;
    MainField refused;
    const char* message;
  };
  const char* frequency = "Frequency must be a number from 200 to 960 MHz!";
  const char* xtal = "XTAL Frequency must be a positive number of MHz!";
  const char* rate = "Data Rate must be a number from 0.5 to 300 Kbps!";
  const char* deviation = "Deviation must be a number from 0 to 1624.99 KHz (XTAL 26 MHz)!";
  const char* step = "Channel Step must be a number from 0 to 1.6249 MHz (XTAL 26 MHz)!";
  // Each row puts one text into one field. Out-of-range, unparsable, empty and comma-decimal texts
  // all give the same range message for that field.
  const Case cases[] = {
      {&S_RadioSettings::frequency, "abc", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "99999", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "-433.92", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "433,92", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "199.999", MainField::kFrequency, frequency},
      {&S_RadioSettings::frequency, "960.001", MainField::kFrequency, frequency},
      {&S_RadioSettings::xtalFrequency, "0", MainField::kXtal, xtal},
      {&S_RadioSettings::xtalFrequency, "abc", MainField::kXtal, xtal},
      {&S_RadioSettings::xtalFrequency, "-26", MainField::kXtal, xtal},
      {&S_RadioSettings::xtalFrequency, "1", MainField::kXtal,
       "XTAL Frequency must be above 1.695 MHz for a Frequency of 433.92 MHz!"},
      {&S_RadioSettings::dataRate, "1000", MainField::kDataRate, rate},
      {&S_RadioSettings::dataRate, "0.49", MainField::kDataRate, rate},
      {&S_RadioSettings::dataRate, "10 kbps", MainField::kDataRate, rate},
      {&S_RadioSettings::deviation, "-5", MainField::kDeviation, deviation},
      {&S_RadioSettings::deviation, "1625", MainField::kDeviation, deviation},
      {&S_RadioSettings::deviation, "NA", MainField::kDeviation, deviation},
      {&S_RadioSettings::channelStep, "-0.1", MainField::kChannelStep, step},
      {&S_RadioSettings::channelStep, "1.625", MainField::kChannelStep, step},
      {&S_RadioSettings::channelStep, "x", MainField::kChannelStep, step},
  };
  for (const Case& c : cases) {
    S_RadioSettings s = Start(kv431);
    s.*c.field = c.text;
    const auto refusal = CheckMainSettings(kv431, s);
    ASSERT_TRUE(refusal.has_value()) << c.text;
    EXPECT_EQ(refusal->field, c.refused) << c.text;
    EXPECT_EQ(refusal->message, c.message) << c.text;
  }
  // OOK lowers the data-rate top to 40 kbps, and the message names that top.
  S_RadioSettings s = Start(kv431);
  s.modulation = sel::kOok;
  s.dataRate = "41";
  EXPECT_EQ(Refused(kv431, s), "Data Rate must be a number from 0.5 to 40 Kbps!");
  s = Start(kv431);
  s.frequency = "433.92";
  // 1.69 is just below the 1.695 MHz floor the message names for 433.92 MHz, so it is refused as
  // well as 1.
  s.xtalFrequency = "1.69";
  EXPECT_EQ(Refused(kv431, s), "XTAL Frequency must be above 1.695 MHz for a Frequency of 433.92 MHz!");
  s.xtalFrequency = "20.25";
  // The deviation top scales with the crystal: 1265.62 at 20.25 MHz against 1624.99 at 26 MHz,
  // both just under 62.5 times the crystal.
  s.deviation = "2000";
  EXPECT_EQ(Refused(kv431, s), "Deviation must be a number from 0 to 1265.62 KHz (XTAL 20.25 MHz)!");
}

TEST(CheckMainSettings, EachFieldNamesItselfAndItsRange) { ExpectEachFieldNamesItselfAndItsRange(); }

// Qt sets the C library's locale from the environment: under a decimal comma
// the messages still name the numbers as the fields take them.
TEST(CheckMainSettings, MessagesWriteAPointUnderACommaLocale) {
  kv::test::ScopedCommaLocale comma;
  // The test skips rather than fails when the environment offers no comma-decimal locale.
  if (!comma.active()) GTEST_SKIP() << comma.reason();
  ExpectEachFieldNamesItselfAndItsRange();
}

// The edges of each range pass, and a range's named top really fits its word.
TEST(CheckMainSettings, EdgesOfTheRangesPass) {
  const ModelProfile& kv431 = kv::models::Kv431Profile();
  struct Case {
    std::string S_RadioSettings::*field;
    const char* text;
  };
  // The bottoms and the named tops of the ranges must pass; " 960 " also shows that surrounding
  // spaces are trimmed here.
  const Case cases[] = {
      {&S_RadioSettings::frequency, "200"},     {&S_RadioSettings::frequency, " 960 "},
      {&S_RadioSettings::dataRate, "0.5"},      {&S_RadioSettings::dataRate, "300"},
      {&S_RadioSettings::deviation, "0"},       {&S_RadioSettings::deviation, "1624.99"},
      {&S_RadioSettings::channelStep, "0"},     {&S_RadioSettings::channelStep, "1.6249"},
  };
  for (const Case& c : cases) {
    S_RadioSettings s = Start(kv431);
    s.*c.field = c.text;
    EXPECT_EQ(Refused(kv431, s), "") << c.text;
  }
}

// The data-rate range follows the label: 0.5-40 under OOK and for the
// OOK-only models; the deviation is not looked at while it shows "NA".
TEST(CheckMainSettings, DataRateAndDeviationFollowTheModelAndModulation) {
  const char* ook = "Data Rate must be a number from 0.5 to 40 Kbps!";
  for (const ModelProfile* profile : kv::models::AllProfiles()) {
    S_RadioSettings s = Start(*profile);
    // Models with a modulation choice start in a mode that allows 300 kbps and are switched to OOK
    // with an "NA" deviation; the other models have the 40 kbps limit from the start.
    const bool choice = profile->rules.modulationChoice;
    if (choice) {
      s.dataRate = "300";
      EXPECT_EQ(Refused(*profile, s), "") << profile->name;
      s.modulation = sel::kOok;
      s.deviation = "NA";
    }
    s.dataRate = "40";
    EXPECT_EQ(Refused(*profile, s), "") << profile->name;
    s.dataRate = "40.01";
    // 40.01 is the first step past the 40 kbps top.
    EXPECT_EQ(Refused(*profile, s), ook) << profile->name;
    // Without a deviation shown, any text there is no concern.
    s.dataRate = "1.00";
    s.deviation = "abc";
    EXPECT_EQ(Refused(*profile, s), "") << profile->name;
  }
}

}  // namespace
