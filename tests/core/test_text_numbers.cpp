/*
 * Pins down, by expected values, how the tool's text helpers read and write numbers. The prefix
 * readers for decimal, integer and hex stop at the first character they cannot use. The whole-text
 * readers give nothing unless every non-blank character belongs to the number. The file also
 * covers fixed formatting that ignores the locale, splitting hex text into bytes, a register CRC,
 * and the field rules that accept typed text and word the message naming what a field takes. The
 * tests share no state; only the locale test changes the process, and only through a scoped guard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "modeltool/core/Crc16.h"
#include "shared/text/FieldRules.h"
#include "shared/text/HexText.h"
#include "shared/text/TextNumbers.h"
#include "tests/support/CommaLocale.h"

using namespace kv::core;

TEST(TextNumbers, DecimalReadingStopsAtFirstCharacterThatCannotContinue) {
  // Each text reads as its longest valid decimal prefix, else 0: "1e" and "1e+" keep 1 because an
  // exponent with no digits is dropped, "0x10" reads only its 0, "inf" and "nan" are not taken as
  // words, and "1,5" stops at the comma.
  const struct { const char* text; double value; } cases[] = {
      {"433.92", 433.92}, {"  26", 26.0}, {"NA", 0.0}, {"", 0.0}, {"10.00 kbps", 10.0},
      {"-3.5", -3.5}, {"+2", 2.0}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"1e", 1.0},
      {"1e+", 1.0}, {"0x10", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"-", 0.0}, {".", 0.0},
      {"1,5", 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(kv::text::ParseDecimal(c.text), c.value) << c.text;
  // An exponent beyond the range of double gives HUGE_VAL, as strtod does on overflow, not 0.
  EXPECT_EQ(kv::text::ParseDecimal("1e999"), HUGE_VAL);
}

// Qt sets the C library's locale from the environment; a comma locale must not
// turn "433.92" into 433, nor write 433.92 as "433,92".
TEST(TextNumbers, DecimalReadingAndWritingIgnoreTheProcessLocale) {
  kv::test::ScopedCommaLocale comma;
  // Where no comma locale can be set, the test is skipped with the guard's reason.
  if (!comma.active()) GTEST_SKIP() << comma.reason();
  // Proves the locale took hold, so the next expectation shows ParseDecimal does not lean on the C
  // library's decimal point.
  EXPECT_EQ(std::strtod("433.92", nullptr), 433.0);  // the locale really reads a comma
  EXPECT_DOUBLE_EQ(kv::text::ParseDecimal("433.92"), 433.92);
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.2f", 433.92);
  EXPECT_STREQ(printed, "433,92");  // and writes one
  // The writer must keep the dot even though snprintf above wrote a comma.
  EXPECT_EQ(kv::text::FormatFixed(433.92, 2), "433.92");
}

// FormatFixed must match %.*f digit for digit: rounding works on the binary value, a tiny negative
// keeps its sign ("-0.00"), and infinity is written "inf".
TEST(TextNumbers, FixedWritingAsPercentF) {
  EXPECT_EQ(kv::text::FormatFixed(0.5, 1), "0.5");
  EXPECT_EQ(kv::text::FormatFixed(2.675, 2), "2.67");  // the binary value is below the half
  EXPECT_EQ(kv::text::FormatFixed(1.6949999, 4), "1.6950");
  EXPECT_EQ(kv::text::FormatFixed(-0.001, 2), "-0.00");
  EXPECT_EQ(kv::text::FormatFixed(300, 0), "300");
  EXPECT_EQ(kv::text::FormatFixed(HUGE_VAL, 2), "inf");
}

TEST(TextNumbers, IntegerReading) {
  // Integer reading clamps instead of wrapping: eleven nines exceed 2147483647, so the result is
  // the limit of its sign; "3.9" stops at the dot and gives 3.
  const struct { const char* text; std::int32_t value; } cases[] = {
      {"123", 123}, {" -7", -7}, {"+9", 9}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"3.9", 3},
      {"99999999999", std::numeric_limits<std::int32_t>::max()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(kv::text::ParseInteger(c.text), c.value) << c.text;
}

// ScanHex follows %X: leading blanks, a sign and a 0x prefix are allowed, and digits run until a
// non-hex character; no digit at all gives an empty optional. "-1" negates to 0xFFFFFFFF, and nine
// digits keep only the low 32 bits.
TEST(TextNumbers, HexScanAsPercentX) {
  EXPECT_EQ(kv::text::ScanHex("0x1F"), 0x1Fu);
  EXPECT_EQ(kv::text::ScanHex("1f"), 0x1Fu);
  EXPECT_EQ(kv::text::ScanHex(" ff"), 0xFFu);
  EXPECT_EQ(kv::text::ScanHex("5G"), 0x5u);
  EXPECT_EQ(kv::text::ScanHex("0x"), 0u);  // the 0 is a digit, the x ends the number
  EXPECT_EQ(kv::text::ScanHex("-1"), 0xFFFFFFFFu);
  EXPECT_EQ(kv::text::ScanHex("123456789"), 0x23456789u);
  EXPECT_FALSE(kv::text::ScanHex("G1").has_value());
  EXPECT_FALSE(kv::text::ScanHex("").has_value());
  EXPECT_FALSE(kv::text::ScanHex("NA").has_value());
}

// A number that leaves the tool is the whole text, never the number it starts with.
TEST(TextNumbers, WholeReadingsTakeOnlyTheWholeText) {
  // Each of these has a usable prefix or none, but a whole reading refuses any leftover character;
  // only blanks around the number are allowed.
  for (const char* none : {"", " ", "12abc", "1G", "433.92abc", "-", ".", "1e", "1,5", "inf", "0x10"}) {
    EXPECT_FALSE(kv::text::ReadWholeDecimal(none).has_value()) << none;
  }
  EXPECT_EQ(kv::text::ReadWholeDecimal(" 433.92 "), 433.92);
  EXPECT_EQ(kv::text::ReadWholeDecimal("1e3"), 1000.0);
  // Overflow to infinity is no reading here, unlike ParseDecimal above.
  EXPECT_FALSE(kv::text::ReadWholeDecimal("1e999").has_value());

  // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold exactly, and it is
  // refused; a blank between sign and digit is refused too.
  for (const char* none : {"", "ZZ", "12abc", "3.0", "1e3", "- 1", "9007199254740993"}) {
    EXPECT_FALSE(kv::text::ReadWholeInteger(none).has_value()) << none;
  }
  EXPECT_EQ(kv::text::ReadWholeInteger(" -1 "), -1);
  EXPECT_EQ(kv::text::ReadWholeInteger("+300"), 300);

  // The hex digit limit is the second argument: blanks, a sign or 0x are refused, and so is a
  // fifth digit with a limit of 4, while a limit of 16 reads a full 64-bit value.
  for (const char* none : {"", "G1", "1G", " 1F", "-1", "0x1F", "12345"}) {
    EXPECT_FALSE(kv::text::ReadWholeHex(none, 4).has_value()) << none;
  }
  EXPECT_EQ(kv::text::ReadWholeHex("1a3", 4), 0x1A3u);
  EXPECT_EQ(kv::text::ReadWholeHex("F398F398F398A7A7", 16), 0xF398F398F398A7A7u);
}

TEST(TextNumbers, TruncationRefusesWhatDoesNotFit) {
  // Truncation goes toward zero; 1e19 is above the int64 maximum of about 9.22e18, and infinity
  // and NaN have no integer, so each gives nothing.
  EXPECT_EQ(kv::text::TruncToInt64(-2.7), -2);
  EXPECT_EQ(kv::text::TruncToInt64(1e18), 1000000000000000000);
  EXPECT_FALSE(kv::text::TruncToInt64(1e19).has_value());
  EXPECT_FALSE(kv::text::TruncToInt64(HUGE_VAL).has_value());
  EXPECT_FALSE(kv::text::TruncToInt64(std::nan("")).has_value());
}

TEST(HexText, ByteToHexTextKeepsEightBits) {
  // Only the low eight bits are written, as two upper-case digits: -1 gives "FF" and 256 gives
  // "00"; RegisterText adds the 0x prefix.
  EXPECT_EQ(kv::text::ByteToHexText(0x0A), "0A");
  EXPECT_EQ(kv::text::ByteToHexText(-1), "FF");
  EXPECT_EQ(kv::text::ByteToHexText(256), "00");
  EXPECT_EQ(kv::text::RegisterText(0x0A), "0x0A");
  EXPECT_EQ(kv::text::RegisterText(0xFF), "0xFF");
}

TEST(HexText, HexTextToValueReadsPiecesFromTheRight) {
  // As the expected values show, the text is taken in two-character pieces from its right end, at
  // most four: "123456789A" keeps 0x3456789A. A piece starting with a non-hex character adds
  // nothing ("G123" gives 0x23), and a piece that reads a digit then stops keeps that digit ("1G"
  // gives 1).
  const struct { const char* text; std::uint32_t value; } cases[] = {
      {"", 0}, {"A", 0x0A}, {"123", 0x0123}, {"1A2B", 0x1A2B}, {"ffffffff", 0xFFFFFFFF},
      {"123456789A", 0x3456789A}, {"G1", 0}, {"1G", 0x01}, {"G123", 0x23},
  };
  for (const auto& c : cases) EXPECT_EQ(kv::text::HexTextToValue(c.text), c.value) << c.text;
}

TEST(HexText, SplitHexBytesLeastSignificantFirst) {
  using B = std::array<std::uint8_t, 4>;
  // The same right-hand pieces fill the bytes, least significant first: "ABC" is "BC" then "A",
  // and in "ZZ01" the unreadable "ZZ" leaves a zero byte.
  EXPECT_EQ(kv::text::SplitHexBytes("ABC"), (B{0xBC, 0x0A, 0x00, 0x00}));
  EXPECT_EQ(kv::text::SplitHexBytes("12345678"), (B{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(kv::text::SplitHexBytes("1234567890"), (B{0x90, 0x78, 0x56, 0x34}));
  EXPECT_EQ(kv::text::SplitHexBytes(""), (B{0, 0, 0, 0}));
  EXPECT_EQ(kv::text::SplitHexBytes("ZZ01"), (B{0x01, 0x00, 0, 0}));
}

TEST(Crc16, KnownValues) {
  // Two fixed inputs pin Crc16Registers; any change in how it processes the bytes moves these
  // reference values.
  const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc16Registers(digits), 0x6F91);
  const std::array<std::uint8_t, 63> zeros{};
  EXPECT_EQ(Crc16Registers(zeros), 0xA6C9);
}

namespace {

// What a typed field takes, and how its message names it: the largest value
// only when the digits could hold more.
TEST(FieldRules, TakesAndNamesWhatAFieldTakes) {
  using kv::text::FieldKind;
  using kv::text::FieldRule;
  // A hex rule allows two digits per byte. Its hexMax is named in the message only when it is
  // below what those digits could hold: 3F for one byte is named, FFFFFFFF for four bytes is not.
  const FieldRule wait{.kind = FieldKind::kHex, .bytes = 1, .hexMax = 0x3F};
  const FieldRule word{.kind = FieldKind::kHex, .bytes = 8};
  const FieldRule id{.kind = FieldKind::kHex, .bytes = 4, .hexMax = 0xFFFFFFFF};
  // An integer rule takes the whole text within min to max, blanks around allowed, and the message
  // ends with the unit.
  const FieldRule length{.kind = FieldKind::kInteger, .min = 1, .max = 32, .unit = "bits"};
  EXPECT_EQ(kv::text::FieldTakesMessage("Wait", wait), "Wait must be 1 to 2 hexadecimal digits, at most 3F!");
  EXPECT_EQ(kv::text::FieldTakesMessage("Word", word), "Word must be 1 to 16 hexadecimal digits!");
  EXPECT_EQ(kv::text::FieldTakesMessage("ID", id), "ID must be 1 to 8 hexadecimal digits!");
  EXPECT_EQ(kv::text::FieldTakesMessage("Length", length), "Length must be a whole number from 1 to 32 bits!");
  EXPECT_TRUE(kv::text::FieldTakes(wait, "3f"));
  EXPECT_FALSE(kv::text::FieldTakes(wait, "40"));
  EXPECT_TRUE(kv::text::FieldTakes(word, "FFFFFFFFFFFFFFFF"));
  // Seventeen digits exceed the sixteen an eight-byte rule allows.
  EXPECT_FALSE(kv::text::FieldTakes(word, "1FFFFFFFFFFFFFFFF"));
  for (const char* text : {"1", "32", " 8 "}) EXPECT_TRUE(kv::text::FieldTakes(length, text)) << text;
  for (const char* text : {"0", "33", "12a", "", "1.0"}) EXPECT_FALSE(kv::text::FieldTakes(length, text)) << text;
  // A whole number written as a decimal is the number its leading digits read.
  const FieldRule match{.kind = FieldKind::kWholeDecimal, .min = 0, .max = 127};
  EXPECT_EQ(kv::text::FieldTakesMessage("Match", match), "Match must be a whole number from 0 to 127!");
  for (const char* text : {"6", "6.0", "6.", " 6 ", "+6", "127.000", "6e0"}) {
    EXPECT_TRUE(kv::text::FieldTakes(match, text)) << text;
  }
  // "1e2" is refused though 100 lies in range: its leading digits read 1, not 100, whereas "6e0"
  // reads 6 both ways.
  for (const char* text : {"6.5", "1e2", "128", "-1", "6x", "", ".", "0x6"}) {
    EXPECT_FALSE(kv::text::FieldTakes(match, text)) << text;
  }
  // Zeros in front of a field without a length limit.
  const FieldRule unlimited{.kind = FieldKind::kHex, .bytes = 1, .hexMax = 0x3F, .leadingZeros = true};
  EXPECT_EQ(kv::text::FieldTakesMessage("Wait", unlimited), "Wait must be hexadecimal digits, at most 3F!");
  // With leadingZeros the digit count is free, so the message drops it and only the value must
  // stay at or below hexMax: twenty digits ending in 3F pass, "103F" fails by value, and blanks or
  // 0x are still refused.
  for (const char* text : {"3F", "003F", "0", "000", "0000000000000000003F"}) {
    EXPECT_TRUE(kv::text::FieldTakes(unlimited, text)) << text;
  }
  for (const char* text : {"40", "0040", "103F", "3G", "", " 3F", "0x3F"}) {
    EXPECT_FALSE(kv::text::FieldTakes(unlimited, text)) << text;
  }
}

// A register's hexadecimal number is what "%X" reads from the whole text
// (blanks around it, "0x", leading zeros); a run of registers must read the
// same two characters a register. A text read as another number than it
// shows (a stray character, nothing, a wrap) is a typo.
TEST(FieldRules, ScannedHexTakesWhatTheRegistersReadAsShown) {
  using kv::text::FieldKind;
  using kv::text::FieldRule;
  const FieldRule key{.kind = FieldKind::kScannedHex, .bytes = 1, .hexMax = 0xFF};
  const FieldRule code{.kind = FieldKind::kScannedHex, .bytes = 1, .hexMax = 0x07};
  const FieldRule run{.kind = FieldKind::kScannedHex, .bytes = 4, .hexMax = 0xFFFFFFFF};
  // With four bytes but hexMax 0x1FF, the bound comes from hexMax and not from the byte count, so
  // "200" fails.
  const FieldRule run9{.kind = FieldKind::kScannedHex, .bytes = 4, .hexMax = 0x1FF};
  struct Case {
    const FieldRule* rule;
    const char* text;
    bool taken;
  };
  // ScanHex keeps only the low 32 bits of nine digits, so "100000001" would read as 1, a number
  // other than the one shown, and is refused. "000000001" passes because its value is still 1, and
  // "-1" is refused because it wraps.
  const Case cases[] = {
      {&key, "1", true},       {&key, "01", true},     {&key, "001", true},    {&key, " 1", true},
      {&key, "1 ", true},      {&key, "0x01", true},   {&key, "0XfF", true},   {&key, "+1", true},
      {&key, "00000000000001", true},
      {&key, "", false},       {&key, " ", false},     {&key, "ZZ", false},    {&key, "1G", false},
      {&key, "G1", false},     {&key, "0x", false},    {&key, "0x1G", false},  {&key, "1 1", false},
      {&key, "100", false},    {&key, "-1", false},    {&key, "100000001", false},
      {&code, "7", true},      {&code, " 7", true},    {&code, "07", true},    {&code, "8", false},
      {&run, "FFFFFFFF", true}, {&run, "0", true},     {&run, " 1 ", true},    {&run, "0x01", true},
      {&run, "000000001", true},
      {&run, "", false},       {&run, "1  ", false},   {&run, "0x1", false},   {&run, "100000000", false},
      {&run, "1G1G1G1G", false},
      {&run9, "1FF", true},    {&run9, "200", false},
  };
  // Quoting the text makes empty and blank-only cases readable when an expectation fails.
  for (const Case& c : cases) EXPECT_EQ(kv::text::FieldTakes(*c.rule, c.text), c.taken) << "\"" << c.text << "\"";
  // A scanned hex message states its range from 0 to hexMax in upper case, whatever the byte
  // count.
  EXPECT_EQ(kv::text::FieldTakesMessage("Key code S1", key), "Key code S1 must be a hexadecimal number from 0 to FF!");
  EXPECT_EQ(kv::text::FieldTakesMessage("Value", run9), "Value must be a hexadecimal number from 0 to 1FF!");
}

}  // namespace
