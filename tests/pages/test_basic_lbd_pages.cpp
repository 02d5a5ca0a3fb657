/*
 * Checks the basic packet page and the LBD page through a PagesHarness. It covers set-up values,
 * the range checks that run when a field loses focus, how a refused entry is put back, and how one
 * choice changes other fields, labels and enabled states. The integer-prompt test also covers the
 * preamble, sync and address length fields, reaching each page's window through a pointer to a
 * harness member. LBD choices are checked through the summary they write onto the shared main
 * window.
 */
#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

TEST(BasicPage, SetUpValues) {
  PagesHarness h;
  auto& w = h.basicW;
  EXPECT_EQ(w.CurSel(logic::pages::id::kAutoFreqHop), 1);
  EXPECT_EQ(w.CurSel(logic::pages::id::kCodeLength), 3);
  EXPECT_EQ(w.Text(logic::pages::id::kCode0), "01");
  EXPECT_EQ(w.Text(logic::pages::id::kCode1), "07");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumber), "1");
  EXPECT_EQ(w.Text(logic::pages::id::kHoppingNumber), "4");
  EXPECT_EQ(w.Text(logic::pages::id::kPacketNumber), "9");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupInterval), "8");
  EXPECT_EQ(w.CurSel(logic::pages::id::kStartupWaitTime), 3);
  EXPECT_EQ(w.limits[logic::pages::id::kGroupNumber], 3);
  EXPECT_EQ(w.limits[logic::pages::id::kCode0], 2);
  EXPECT_TRUE(w.messages.empty());
}

TEST(BasicPage, RefusedFirstEntriesRestoreTheSetUpValues) {
  PagesHarness h;
  auto& w = h.basicW;
  // Each refused entry brings a Warning and puts back the set-up value rather than clamping: 0 is
  // below the group range, 1 is below the interval's 2, and 257 is above the packet number's 256.
  w.TypeAndLeave(logic::pages::id::kGroupNumber, "0");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumber), "1");
  w.TypeAndLeave(logic::pages::id::kGroupInterval, "1");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupInterval), "8");
  w.TypeAndLeave(logic::pages::id::kPacketNumber, "257");
  EXPECT_EQ(w.Text(logic::pages::id::kPacketNumber), "9");
  EXPECT_EQ(w.MessageTexts(), (std::vector<std::string>{"Group Number out of range!",
                                                        "Group Interval out of range!",
                                                        "Packet Number out of range!"}));
  for (const auto& m : w.messages) {
    EXPECT_EQ(m.caption, "Warning");
    EXPECT_EQ(m.icon, logic::pages::BoxIcon::Warning);
  }
}

TEST(BasicPage, RangesOfGroupIntervalAndPacketNumber) {
  // Each field's bounds are tried from both sides: group interval 2 to 255, packet number 1 to
  // 256.
  const std::tuple<int, const char*, bool> cases[] = {
      {logic::pages::id::kGroupInterval, "2", true},   {logic::pages::id::kGroupInterval, "255", true},
      {logic::pages::id::kGroupInterval, "1", false},  {logic::pages::id::kGroupInterval, "256", false},
      {logic::pages::id::kPacketNumber, "1", true},    {logic::pages::id::kPacketNumber, "256", true},
      {logic::pages::id::kPacketNumber, "0", false},   {logic::pages::id::kPacketNumber, "257", false},
  };
  for (const auto& [field, text, accepted] : cases) {
    PagesHarness h;
    h.basicW.TypeAndLeave(field, text);
    EXPECT_EQ(h.basicW.messages.empty(), accepted) << field << " " << text;
    // An accepted text stays in the edit exactly as typed.
    if (accepted) {
      EXPECT_EQ(h.basicW.Text(field), text);
    }
  }
}

TEST(BasicPage, AutoFreqHopSetsGroupAndHoppingNumbers) {
  PagesHarness h;
  auto& w = h.basicW;
  // Retyped without leaving, so the group check does not run; choosing Enable then overrides the 7
  // anyway.
  w.Retype(logic::pages::id::kGroupNumber, "7");
  // Enabling hopping sets both the group and hopping numbers to 2 and raises the group's lower
  // bound to 2, as the label shows.
  w.Choose(logic::pages::id::kAutoFreqHop, 0);  // "Enable "
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumber), "2");
  EXPECT_EQ(w.Text(logic::pages::id::kHoppingNumber), "2");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumberLabel), "Group Number(2-256)");
  EXPECT_TRUE(w.messages.empty());
  // Enabled hopping refuses a group of 1.
  w.TypeAndLeave(logic::pages::id::kGroupNumber, "1");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Group Number out of range!"});
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumber), "2");
  w.messages.clear();
  // Disabling restores the set-up pair, group 1 and hopping 4, and the lower bound of 1.
  w.Choose(logic::pages::id::kAutoFreqHop, 1);  // "Disable "
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumber), "1");
  EXPECT_EQ(w.Text(logic::pages::id::kHoppingNumber), "4");
  EXPECT_EQ(w.Text(logic::pages::id::kGroupNumberLabel), "Group Number(1-256)");
  // Disabled hopping: a group of 2 or more puts the hopping number to 1.
  w.TypeAndLeave(logic::pages::id::kGroupNumber, "3");
  EXPECT_EQ(w.Text(logic::pages::id::kHoppingNumber), "1");
  EXPECT_TRUE(w.messages.empty());
}

TEST(BasicPage, HoppingNumberChecks) {
  struct Case {
    const char* group;
    const char* hopping;
    std::vector<std::string> messages;
    const char* after;
  };
  // The hopping check reads the group from its edit as typed, even though that field was never
  // left. Refusals reset the hopping number in different ways: out-of-range input restores the
  // set-up 4, while a value that is too large becomes 1 or, for group 20, 8.
  const Case cases[] = {
      {"5", "5", {}, "5"},
      {"5", "9", {"Hopping Number should be less than Group Number!"}, "1"},
      {"1", "9", {"Hopping Number should be less than 9!"}, "1"},
      // A group above 8 cannot become the hopping number: the field holds 1..8.
      {"20", "10", {"Hopping Number should be less than 9!"}, "8"},
      {"1", "0", {"Hopping Number out of range!"}, "4"},
      {"1", "-3", {"Hopping Number out of range!"}, "4"},
      {"1", "8", {}, "8"},
  };
  for (const Case& c : cases) {
    PagesHarness h;
    auto& w = h.basicW;
    w.Retype(logic::pages::id::kGroupNumber, c.group);  // typed, not yet left
    w.TypeAndLeave(logic::pages::id::kHoppingNumber, c.hopping);
    EXPECT_EQ(w.MessageTexts(), c.messages) << c.group << "/" << c.hopping;
    EXPECT_EQ(w.Text(logic::pages::id::kHoppingNumber), c.after) << c.group << "/" << c.hopping;
  }
}

// Leaving an integer field with a text that is no integer brings the
// integer prompt: the field keeps its value, which the edit shows again, and
// the field's own check works on that value.
TEST(PacketPages, NotAnIntegerBringsThePrompt) {
  namespace pg = logic::pages::id;
  struct Case {
    // A pointer to a harness member picks each case's window, because the fields sit on four
    // different pages.
    test::FakeWindow PagesHarness::*window;
    int field;
    const char* restored;
  };
  const Case cases[] = {
      {&PagesHarness::basicW, pg::kGroupNumber, "1"},        {&PagesHarness::basicW, pg::kHoppingNumber, "4"},
      {&PagesHarness::basicW, pg::kPacketNumber, "9"},       {&PagesHarness::basicW, pg::kGroupInterval, "8"},
      {&PagesHarness::preambleW, pg::kPreambleLength, "16"}, {&PagesHarness::syncW, pg::kSyncLength, "32"},
      {&PagesHarness::addrW, pg::kAddrLength, "32"},
  };
  for (const Case& c : cases) {
    // Trailing letters, letters only, empty text and a decimal are all refused the same way.
    for (const char* typo : {"12abc", "ZZ", "", "1.5"}) {
      PagesHarness h;
      test::FakeWindow& w = h.*c.window;
      w.TypeAndLeave(c.field, typo);
      ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{"请输入一个整数。"}) << typo;
      EXPECT_EQ(w.messages[0].icon, logic::pages::BoxIcon::Warning);
      EXPECT_EQ(w.Text(c.field), c.restored) << c.field << " " << typo;
    }
  }
  // The Group Number check goes on with the value kept: 5 sets the Hopping
  // Number to 1 again.
  PagesHarness h;
  auto& w = h.basicW;
  w.TypeAndLeave(pg::kGroupNumber, "5");
  w.Retype(pg::kHoppingNumber, "4");
  w.TypeAndLeave(pg::kGroupNumber, "1.5");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(w.Text(pg::kGroupNumber), "5");
  EXPECT_EQ(w.Text(pg::kHoppingNumber), "1");
}

TEST(BasicPage, CodeChecksFollowTheCodeLength) {
  PagesHarness h;
  auto& w = h.basicW;
  // Code length index i means i + 1 bits: index 2 allows 0x00 to 0x07, index 7 allows 0x00 to
  // 0xFF, and index 0, one bit, allows just 0x00 or 0x01. Changing the length resets the codes to
  // 00 and 01.
  w.Choose(logic::pages::id::kCodeLength, 2);  // "3 "
  EXPECT_EQ(w.Text(logic::pages::id::kCode0), "00");
  EXPECT_EQ(w.Text(logic::pages::id::kCode1), "01");
  EXPECT_EQ(w.Text(logic::pages::id::kCode0Label), "Code0 (0x00-0x07)");
  EXPECT_EQ(w.Text(logic::pages::id::kCode1Label), "Code1 (0x00-0x07)");
  // What the registers read as the number shown passes.
  for (const char* code : {"07", " 7", "7 ", "+7", "7"}) {
    w.TypeAndLeave(logic::pages::id::kCode0, code);
    EXPECT_TRUE(w.messages.empty()) << code;
    EXPECT_EQ(w.Text(logic::pages::id::kCode0), code);
  }
  // 08 does not fit in 3 bits. The refused code becomes 00, not its previous 01, and the message
  // has no icon, unlike the range warnings of the group fields.
  w.TypeAndLeave(logic::pages::id::kCode1, "08");
  ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{"Code out of range!"});
  EXPECT_EQ(w.messages[0].icon, logic::pages::BoxIcon::None);
  EXPECT_EQ(w.Text(logic::pages::id::kCode1), "00");
  w.messages.clear();
  w.Choose(logic::pages::id::kCodeLength, 7);  // "8 "
  EXPECT_EQ(w.Text(logic::pages::id::kCode0Label), "Code0 (0x00-0xFF)");
  w.TypeAndLeave(logic::pages::id::kCode0, "FF");
  EXPECT_TRUE(w.messages.empty());
  // A text that is no hexadecimal number is out of range too.
  for (const char* typo : {"ZZ", "1G", "", "-1", "0x", "1 1"}) {
    w.messages.clear();
    w.TypeAndLeave(logic::pages::id::kCode0, typo);
    EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Code out of range!"}) << typo;
    EXPECT_EQ(w.Text(logic::pages::id::kCode0), "00") << typo;
  }
  w.Choose(logic::pages::id::kCodeLength, 0);
  EXPECT_EQ(w.Text(logic::pages::id::kCode1Label), "Code1 (0x00/0x01)");
}

TEST(BasicPage, PacketSendingRuleEnablesTheTimeOut) {
  PagesHarness h;
  auto& w = h.basicW;
  // The timeout is chosen first, so the test can show that disabling it keeps its selection of 3.
  w.Choose(logic::pages::id::kTimeOutToSleep, 3);
  w.Choose(logic::pages::id::kPacketSendingRules, 1);
  EXPECT_FALSE(w.Enabled(logic::pages::id::kTimeOutToSleep));
  EXPECT_FALSE(w.Enabled(logic::pages::id::kTimeOutToSleepLabel));
  EXPECT_EQ(w.CurSel(logic::pages::id::kTimeOutToSleep), 3);
  w.Choose(logic::pages::id::kPacketSendingRules, 0);
  EXPECT_TRUE(w.Enabled(logic::pages::id::kTimeOutToSleep));
}

TEST(LbdPage, SummaryLabelsFollowEnableAndSelector) {
  PagesHarness h;
  auto& m = h.main;
  EXPECT_EQ(m.Text(1127), "Disable");
  EXPECT_FALSE(m.Shown(1126));
  EXPECT_FALSE(m.Shown(logic::pages::strip::kLbdFrame));
  EXPECT_FALSE(h.lbdW.Enabled(logic::pages::id::kLbdDataSelector));
  EXPECT_FALSE(h.lbdW.Enabled(logic::pages::id::kLbdDataSelectorLabel));
  // Enabling LBD shows the summary as 1 bit of status, and selector index 1 gives 4 bits of
  // voltage. Turning LBD off and on again brings back 4 bits, because the selector keeps its
  // choice.
  h.lbdW.Choose(logic::pages::id::kLbdEnable, 1);
  EXPECT_EQ(m.Text(1127), "1 bit");
  EXPECT_EQ(m.Text(1126), "LBD status");
  EXPECT_TRUE(m.Shown(1126));
  EXPECT_TRUE(m.Shown(logic::pages::strip::kLbdFrame));
  EXPECT_TRUE(h.lbdW.Enabled(logic::pages::id::kLbdDataSelector));
  h.lbdW.Choose(logic::pages::id::kLbdDataSelector, 1);
  EXPECT_EQ(m.Text(1127), "4 bit");
  EXPECT_EQ(m.Text(1126), "Volt value");
  h.lbdW.Choose(logic::pages::id::kLbdEnable, 0);
  EXPECT_EQ(m.Text(1127), "Disable");
  EXPECT_FALSE(m.Shown(1126));
  h.lbdW.Choose(logic::pages::id::kLbdEnable, 1);
  EXPECT_EQ(m.Text(1127), "4 bit");
}

}  // namespace
}  // namespace kv::ui::pages
