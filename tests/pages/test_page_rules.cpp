/*
 * Unit tests of the shared page rules, each run directly on a bare FakeWindow with made-up control
 * ids. They cover integer parsing for edits, reading several integer fields at once, the hex value
 * labels for a bit width, the hex width check with its edit limit, and the tab page rectangle.
 */
#include <gtest/gtest.h>

#include "FakeWindow.h"
#include "modeltool/logic/pages/PageRules.h"

namespace kv::ui::pages {
namespace {

TEST(PageRules, IntegerExchangeAcceptsOnlyWholeIntegers) {
  EXPECT_EQ(logic::pages::ParseExchangeInteger("12"), 12);
  EXPECT_EQ(logic::pages::ParseExchangeInteger(" -7 "), -7);
  EXPECT_EQ(logic::pages::ParseExchangeInteger("+3"), 3);
  // Hex, a decimal, a lone sign, blanks only and an 11-digit number are all refused.
  for (const char* bad : {"", " ", "abc", "12abc", "1.5", "-", "0x10", "99999999999"}) {
    EXPECT_FALSE(logic::pages::ParseExchangeInteger(bad).has_value()) << bad;
  }
}

TEST(PageRules, RefusedIntegerPromptsAndShowsTheStoredValueAgain) {
  test::FakeWindow w;
  int a = 5, b = 6;
  w.texts[1] = "7";
  w.texts[2] = "x";
  const logic::pages::IntegerField fields[] = {{1, &a}, {2, &b}};
  // Fields are read in order: a takes 7 before b's x is refused, so one bad field still leaves the
  // earlier ones stored. b keeps 6 and its edit shows 6 again.
  EXPECT_FALSE(logic::pages::ReadIntegerFields(w, fields));
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 6);
  EXPECT_EQ(w.Text(2), "6");
  ASSERT_EQ(w.messages.size(), 1u);
  EXPECT_EQ(w.messages[0].text, "请输入一个整数。");
}

TEST(PageRules, HexWidthLabels) {
  // Labels pad the maximum to whole bytes, so 9 bits gives 0x01FF rather than 0x1FF; 1 bit reads
  // as a choice of two values.
  const std::pair<int, const char*> cases[] = {
      {1, "Value (0x00/0x01)"},   {2, "Value (0-0x03)"},        {8, "Value (0-0xFF)"},
      {9, "Value (0-0x01FF)"},    {16, "Value (0-0xFFFF)"},     {17, "Value (0-0x01FFFF)"},
      {24, "Value (0-0xFFFFFF)"}, {25, "Value (0-0x01FFFFFF)"}, {32, "Value (0-0xFFFFFFFF)"}};
  for (const auto& [bits, label] : cases) EXPECT_EQ(logic::pages::HexWidthLabel(bits), label) << bits;
}

TEST(PageRules, HexWidthCheckLimitsAndRefuses) {
  struct Case {
    const char* length;
    const char* value;
    int limit;
    const char* after;  // nullptr: unchanged, no message
  };
  // The value edit is limited to two hex digits per byte of the length. Lengths 0 and 33 fall
  // outside 1 to 32: they get a limit of 2 and pass with no message. A refused value becomes zeros
  // filling the limit.
  const Case cases[] = {
      {"9", "1FF", 4, nullptr}, {"9", "2FF", 4, "0000"},   {"3", "8", 2, "00"},
      {"1", "1", 2, nullptr},   {"1", "2", 2, "00"},       {"17", "1FFFF", 6, nullptr},
      {"25", "2000000", 8, "00000000"}, {"32", "FFFFFFFF", 8, nullptr},
      {"0", "FFFF", 2, nullptr}, {"33", "FFFF", 2, nullptr},
      // A header import writes eight digits whatever the length.
      {"8", "000000AB", 2, nullptr},
      // Read as the registers read it: blanks around, "0x", leading zeros.
      {"8", " 1", 2, nullptr}, {"16", "0x01", 4, nullptr}, {"16", "001", 4, nullptr},
      // Below 32 bits no hexadecimal number is out of range, nor a text its
      // registers would read as another number.
      {"31", "ZZZZZZZZ", 8, "00000000"}, {"8", "G1", 2, "00"}, {"8", "", 2, "00"},
      {"16", "0x1", 4, "0000"}, {"16", "1  ", 4, "0000"},
      // At 32 bits every text passes and no message comes.
      {"32", "ZZZZZZZZ", 8, nullptr}, {"32", "1G1G1G1G", 8, nullptr}, {"32", "", 8, nullptr},
      {"32", "0x1", 8, nullptr},
  };
  for (const Case& c : cases) {
    test::FakeWindow w;
    w.texts[7] = c.value;
    logic::pages::CheckHexWidthRange(w, 6, 7, c.length, c.value, "Sync Value out of range!");
    EXPECT_EQ(w.limits[7], c.limit) << c.length;
    if (c.after == nullptr) {
      EXPECT_TRUE(w.messages.empty()) << c.length << " " << c.value;
      EXPECT_EQ(w.Text(7), c.value);
    } else {
      ASSERT_EQ(w.messages.size(), 1u) << c.length << " " << c.value;
      EXPECT_EQ(w.messages[0].text, "Sync Value out of range!");
      EXPECT_EQ(w.messages[0].caption, "Warning");
      EXPECT_EQ(w.messages[0].icon, logic::pages::BoxIcon::None);
      EXPECT_EQ(w.Text(7), c.after);
    }
  }
}

}  // namespace
}  // namespace kv::ui::pages

namespace kv::ui::pages {
namespace {

TEST(PageRules, TabPageRectMargins) {
  // Narrower than 1120 and lower than 366: no side or bottom margin.
  EXPECT_EQ(logic::pages::TabPageRect({0, 0, 915, 353}, 980, 312), (logic::pages::PixelRect{0, 19, 915, 334}));
  EXPECT_EQ(logic::pages::TabPageRect({0, 0, 915, 353}, 980, 360), (logic::pages::PixelRect{0, 22, 915, 331}));
  // At 2240 by 732 the page gets 2 pixels at the left, right and bottom and starts at 46, so its
  // height is 800 - 46 - 2 = 752.
  EXPECT_EQ(logic::pages::TabPageRect({0, 0, 2000, 800}, 2240, 732), (logic::pages::PixelRect{2, 46, 1996, 752}));
}

}  // namespace
}  // namespace kv::ui::pages
