#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

TEST(BasicPage, SetUpValues) {
  PagesHarness h;
  auto& w = h.basicW;
  EXPECT_EQ(w.CurSel(id::kAutoFreqHop), 1);
  EXPECT_EQ(w.CurSel(id::kCodeLength), 3);
  EXPECT_EQ(w.Text(id::kCode0), "01");
  EXPECT_EQ(w.Text(id::kCode1), "07");
  EXPECT_EQ(w.Text(id::kGroupNumber), "1");
  EXPECT_EQ(w.Text(id::kHoppingNumber), "4");
  EXPECT_EQ(w.Text(id::kPacketNumber), "9");
  EXPECT_EQ(w.Text(id::kGroupInterval), "8");
  EXPECT_EQ(w.CurSel(id::kStartupWaitTime), 3);
  EXPECT_EQ(w.limits[id::kGroupNumber], 3);
  EXPECT_EQ(w.limits[id::kCode0], 2);
  EXPECT_TRUE(w.messages.empty());
}

TEST(BasicPage, RefusedFirstEntriesRestoreTheSetUpValues) {
  PagesHarness h;
  auto& w = h.basicW;
  w.TypeAndLeave(id::kGroupNumber, "0");
  EXPECT_EQ(w.Text(id::kGroupNumber), "1");
  w.TypeAndLeave(id::kGroupInterval, "1");
  EXPECT_EQ(w.Text(id::kGroupInterval), "8");
  w.TypeAndLeave(id::kPacketNumber, "257");
  EXPECT_EQ(w.Text(id::kPacketNumber), "9");
  EXPECT_EQ(w.MessageTexts(), (std::vector<std::string>{"Group Number out of range!",
                                                        "Group Interval out of range!",
                                                        "Packet Number out of range!"}));
  for (const auto& m : w.messages) {
    EXPECT_EQ(m.caption, "Warning");
    EXPECT_EQ(m.icon, BoxIcon::Warning);
  }
}

TEST(BasicPage, RangesOfGroupIntervalAndPacketNumber) {
  const std::tuple<int, const char*, bool> cases[] = {
      {id::kGroupInterval, "2", true},   {id::kGroupInterval, "255", true},
      {id::kGroupInterval, "1", false},  {id::kGroupInterval, "256", false},
      {id::kPacketNumber, "1", true},    {id::kPacketNumber, "256", true},
      {id::kPacketNumber, "0", false},   {id::kPacketNumber, "257", false},
  };
  for (const auto& [field, text, accepted] : cases) {
    PagesHarness h;
    h.basicW.TypeAndLeave(field, text);
    EXPECT_EQ(h.basicW.messages.empty(), accepted) << field << " " << text;
    if (accepted) {
      EXPECT_EQ(h.basicW.Text(field), text);
    }
  }
}

TEST(BasicPage, AutoFreqHopSetsGroupAndHoppingNumbers) {
  PagesHarness h;
  auto& w = h.basicW;
  w.Retype(id::kGroupNumber, "7");
  w.Choose(id::kAutoFreqHop, 0);  // "Enable "
  EXPECT_EQ(w.Text(id::kGroupNumber), "2");
  EXPECT_EQ(w.Text(id::kHoppingNumber), "2");
  EXPECT_EQ(w.Text(id::kGroupNumberLabel), "Group Number(2-256)");
  EXPECT_TRUE(w.messages.empty());
  // Enabled hopping refuses a group of 1.
  w.TypeAndLeave(id::kGroupNumber, "1");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Group Number out of range!"});
  EXPECT_EQ(w.Text(id::kGroupNumber), "2");
  w.messages.clear();
  w.Choose(id::kAutoFreqHop, 1);  // "Disable "
  EXPECT_EQ(w.Text(id::kGroupNumber), "1");
  EXPECT_EQ(w.Text(id::kHoppingNumber), "4");
  EXPECT_EQ(w.Text(id::kGroupNumberLabel), "Group Number(1-256)");
  // Disabled hopping: a group of 2 or more puts the hopping number to 1.
  w.TypeAndLeave(id::kGroupNumber, "3");
  EXPECT_EQ(w.Text(id::kHoppingNumber), "1");
  EXPECT_TRUE(w.messages.empty());
}

TEST(BasicPage, HoppingNumberChecks) {
  struct Case {
    const char* group;
    const char* hopping;
    std::vector<std::string> messages;
    const char* after;
  };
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
    w.Retype(id::kGroupNumber, c.group);  // typed, not yet left
    w.TypeAndLeave(id::kHoppingNumber, c.hopping);
    EXPECT_EQ(w.MessageTexts(), c.messages) << c.group << "/" << c.hopping;
    EXPECT_EQ(w.Text(id::kHoppingNumber), c.after) << c.group << "/" << c.hopping;
  }
}

TEST(BasicPage, NotAnIntegerIsRefusedWithThePrompt) {
  PagesHarness h;
  auto& w = h.basicW;
  w.TypeAndLeave(id::kGroupNumber, "12abc");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(w.Text(id::kGroupNumber), "1");
  EXPECT_EQ(h.basic.groupNumber, 1);
}

TEST(BasicPage, CodeChecksFollowTheCodeLength) {
  PagesHarness h;
  auto& w = h.basicW;
  w.Choose(id::kCodeLength, 2);  // "3 "
  EXPECT_EQ(w.Text(id::kCode0), "00");
  EXPECT_EQ(w.Text(id::kCode1), "01");
  EXPECT_EQ(w.Text(id::kCode0Label), "Code0 (0x00-0x07)");
  EXPECT_EQ(w.Text(id::kCode1Label), "Code1 (0x00-0x07)");
  w.TypeAndLeave(id::kCode0, "07");
  EXPECT_TRUE(w.messages.empty());
  w.TypeAndLeave(id::kCode1, "08");
  ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{"Code out of range!"});
  EXPECT_EQ(w.messages[0].icon, BoxIcon::None);
  EXPECT_EQ(w.Text(id::kCode1), "00");
  w.messages.clear();
  w.Choose(id::kCodeLength, 7);  // "8 "
  EXPECT_EQ(w.Text(id::kCode0Label), "Code0 (0x00-0xFF)");
  w.TypeAndLeave(id::kCode0, "FF");
  EXPECT_TRUE(w.messages.empty());
  w.Choose(id::kCodeLength, 0);
  EXPECT_EQ(w.Text(id::kCode1Label), "Code1 (0x00/0x01)");
}

TEST(BasicPage, PacketSendingRuleEnablesTheTimeOut) {
  PagesHarness h;
  auto& w = h.basicW;
  w.Choose(id::kTimeOutToSleep, 3);
  w.Choose(id::kPacketSendingRules, 1);
  EXPECT_FALSE(w.Enabled(id::kTimeOutToSleep));
  EXPECT_FALSE(w.Enabled(id::kTimeOutToSleepLabel));
  EXPECT_EQ(w.CurSel(id::kTimeOutToSleep), 3);
  w.Choose(id::kPacketSendingRules, 0);
  EXPECT_TRUE(w.Enabled(id::kTimeOutToSleep));
}

TEST(LbdPage, SummaryLabelsFollowEnableAndSelector) {
  PagesHarness h;
  auto& m = h.main;
  EXPECT_EQ(m.Text(1127), "Disable");
  EXPECT_FALSE(m.Shown(1126));
  EXPECT_FALSE(m.Shown(strip::kLbdFrame));
  EXPECT_FALSE(h.lbdW.Enabled(id::kLbdDataSelector));
  EXPECT_FALSE(h.lbdW.Enabled(id::kLbdDataSelectorLabel));
  h.lbdW.Choose(id::kLbdEnable, 1);
  EXPECT_EQ(m.Text(1127), "1 bit");
  EXPECT_EQ(m.Text(1126), "LBD status");
  EXPECT_TRUE(m.Shown(1126));
  EXPECT_TRUE(m.Shown(strip::kLbdFrame));
  EXPECT_TRUE(h.lbdW.Enabled(id::kLbdDataSelector));
  h.lbdW.Choose(id::kLbdDataSelector, 1);
  EXPECT_EQ(m.Text(1127), "4 bit");
  EXPECT_EQ(m.Text(1126), "Volt value");
  h.lbdW.Choose(id::kLbdEnable, 0);
  EXPECT_EQ(m.Text(1127), "Disable");
  EXPECT_FALSE(m.Shown(1126));
  h.lbdW.Choose(id::kLbdEnable, 1);
  EXPECT_EQ(m.Text(1127), "4 bit");
}

}  // namespace
}  // namespace kv::ui::pages
