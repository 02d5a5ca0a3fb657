/*
 * Drives the Preamble, Sync and Stop Bit pages through PagesHarness and checks their fields, their
 * range checks and the packet-strip labels they write on the main dialog. A refused entry leaves
 * one message and restores a known value: the set-up value on a first refusal, the last accepted
 * value after that. The Sync page also feeds the stop-bit labels, which the Stop Bit page only
 * shows or hides, so tests on those labels rely on both pages having been set up.
 */
#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

TEST(PreamblePage, SetUpAndLengthRange) {
  PagesHarness h;
  auto& w = h.preambleW;
  EXPECT_EQ(w.CurSel(logic::pages::id::kPreambleEnable), 1);
  EXPECT_EQ(w.CurSel(logic::pages::id::kPreambleMode), 1);
  EXPECT_EQ(w.CurSel(logic::pages::id::kPreambleValue), 0);
  // Three characters are enough for the largest length, 256.
  EXPECT_EQ(w.limits[logic::pages::id::kPreambleLength], 3);
  EXPECT_EQ(h.main.Text(1102), "16 byte");
  // The range edges 1 and 256 are kept, while 0 and 257 are refused. Each case gets its own
  // harness, so every refusal falls back to the set-up length.
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"256", true}, {"0", false}, {"257", false}};
  for (const auto& [text, accepted] : cases) {
    PagesHarness p;
    p.preambleW.TypeAndLeave(logic::pages::id::kPreambleLength, text);
    if (accepted) {
      EXPECT_TRUE(p.preambleW.messages.empty()) << text;
      EXPECT_EQ(p.main.Text(1102), std::string(text) + " byte");
    } else {
      ASSERT_EQ(p.preambleW.MessageTexts(), std::vector<std::string>{"Preamble Length Out of Range!"});
      EXPECT_EQ(p.preambleW.messages[0].icon, logic::pages::BoxIcon::Warning);
      // The first refusal restores the set-up length, not 0.
      EXPECT_EQ(p.preambleW.Text(logic::pages::id::kPreambleLength), "16");
      EXPECT_EQ(p.main.Text(1102), "16 byte");
    }
  }
}

TEST(PreamblePage, EnableSwitchesControlsAndStrip) {
  PagesHarness h;
  auto& w = h.preambleW;
  // The value is picked first to show that it survives the disable and re-enable below.
  w.Choose(logic::pages::id::kPreambleValue, 1);
  EXPECT_EQ(h.main.Text(1202), "0xAA ");
  w.Choose(logic::pages::id::kPreambleEnable, 0);
  EXPECT_EQ(h.main.Text(1102), "Disable");
  EXPECT_FALSE(h.main.Shown(logic::pages::strip::kPreambleFrame));
  EXPECT_FALSE(h.main.Shown(1202));
  for (int c : {logic::pages::id::kPreambleMode, logic::pages::id::kPreambleValue, logic::pages::id::kPreambleLength, logic::pages::id::kPreambleModeLabel,
                logic::pages::id::kPreambleValueLabel, logic::pages::id::kPreambleLengthLabel, logic::pages::id::kPreambleLengthUnit}) {
    EXPECT_FALSE(w.Enabled(c)) << c;
  }
  w.Choose(logic::pages::id::kPreambleEnable, 1);
  // Re-enabling brings back the length and value from before the disable, because only the labels,
  // frame and controls were switched off.
  EXPECT_EQ(h.main.Text(1102), "16 byte");
  EXPECT_EQ(h.main.Text(1202), "0xAA ");
  EXPECT_TRUE(h.main.Shown(1202));
  EXPECT_TRUE(w.Enabled(logic::pages::id::kPreambleLength));
}

TEST(SyncPage, SetUpGivesThirtyTwoBitsAndValueOne) {
  PagesHarness h;
  auto& w = h.syncW;
  EXPECT_EQ(w.Text(logic::pages::id::kSyncValue), "00000001");
  EXPECT_EQ(w.Text(logic::pages::id::kSyncValueLabel), "Value (0-0xFFFFFFFF)");
  // 32 bits need 8 hex characters, and the length edit takes 2 digits for values up to 32.
  EXPECT_EQ(w.limits[logic::pages::id::kSyncValue], 8);
  EXPECT_EQ(w.limits[logic::pages::id::kSyncLength], 2);
  EXPECT_EQ(h.main.Text(1203), "32 bit");
  EXPECT_EQ(h.main.Text(1105), "32 bit");
  EXPECT_EQ(h.main.Text(1204), "0x00000001");
  EXPECT_EQ(h.main.Text(1106), "0x00000001");
  // The Stop Bit page, set up later, hides the stop-bit labels.
  EXPECT_FALSE(h.main.Shown(1105));
  EXPECT_FALSE(h.main.Shown(1106));
  EXPECT_FALSE(h.main.Shown(logic::pages::strip::kStopBitFrame));
}

TEST(SyncPage, LengthAndValueChecks) {
  PagesHarness h;
  auto& w = h.syncW;
  w.TypeAndLeave(logic::pages::id::kSyncLength, "9");
  // A new length clears the value to 0 and sets the hex limit to 4 for 9 bits. Both the sync strip
  // labels and the stop-bit labels follow at once.
  EXPECT_EQ(w.Text(logic::pages::id::kSyncValue), "0");
  EXPECT_EQ(h.main.Text(1106), "0x0");
  EXPECT_EQ(h.main.Text(1204), "0x0");
  EXPECT_EQ(h.main.Text(1203), "9 bit");
  EXPECT_EQ(w.limits[logic::pages::id::kSyncValue], 4);
  w.TypeAndLeave(logic::pages::id::kSyncValue, "1FF");
  EXPECT_TRUE(w.messages.empty());
  EXPECT_EQ(h.main.Text(1204), "0x1FF");
  // 2FF is above 0x1FF, the largest value 9 bits can hold. The refusal writes zeros padded to the
  // 4-character limit.
  w.TypeAndLeave(logic::pages::id::kSyncValue, "2FF");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Sync Value out of range!"});
  EXPECT_EQ(w.Text(logic::pages::id::kSyncValue), "0000");
  EXPECT_EQ(h.main.Text(1106), "0x0000");
  w.messages.clear();
  // A refused first length restores 32 (the set-up length).
  w.TypeAndLeave(logic::pages::id::kSyncLength, "33");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Sync Length out of range!"});
  // After an accepted leave, a refusal restores the last length read, 9, not 32.
  // FirstRefusedLengthRestoresSetUpLength covers the very first refusal.
  EXPECT_EQ(w.Text(logic::pages::id::kSyncLength), "9");  // 9 had been read on the earlier leave
  w.messages.clear();
  w.TypeAndLeave(logic::pages::id::kSyncLength, "0");
  EXPECT_EQ(w.Text(logic::pages::id::kSyncLength), "9");
  // The messages were cleared just before "0" was entered, so the single message checked below
  // comes from that refusal. Length 1 and value 1 are both accepted without a message.
  w.TypeAndLeave(logic::pages::id::kSyncLength, "1");
  w.TypeAndLeave(logic::pages::id::kSyncValue, "1");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"Sync Length out of range!"});
}

TEST(SyncPage, FirstRefusedLengthRestoresSetUpLength) {
  PagesHarness h;
  // Nothing has been accepted yet, so refusing 0 falls back to the set-up 32 and the strip keeps
  // "32 bit".
  h.syncW.TypeAndLeave(logic::pages::id::kSyncLength, "0");
  EXPECT_EQ(h.syncW.Text(logic::pages::id::kSyncLength), "32");
  EXPECT_EQ(h.main.Text(1203), "32 bit");
}

TEST(SyncPage, DisabledSyncStillFeedsTheStopBitLabels) {
  PagesHarness h;
  auto& w = h.syncW;
  w.Choose(logic::pages::id::kSyncEnable, 0);
  EXPECT_EQ(h.main.Text(1203), "Disable");
  EXPECT_FALSE(h.main.Shown(logic::pages::strip::kSyncFrame));
  EXPECT_FALSE(h.main.Shown(1204));
  // While sync is off, entries still update the stop-bit labels 1105 and 1106. They leave 1203 at
  // Disable and 1204 at its set-up text.
  w.TypeAndLeave(logic::pages::id::kSyncLength, "8");
  w.TypeAndLeave(logic::pages::id::kSyncValue, "A5");
  EXPECT_EQ(h.main.Text(1203), "Disable");
  EXPECT_EQ(h.main.Text(1204), "0x00000001");  // as the set-up left it
  EXPECT_EQ(h.main.Text(1105), "8 bit");
  EXPECT_EQ(h.main.Text(1106), "0xA5");
  // Turning sync back on clears the value to 0 and rewrites the sync strip labels from the current
  // length, 8.
  w.Choose(logic::pages::id::kSyncEnable, 1);
  EXPECT_EQ(w.Text(logic::pages::id::kSyncValue), "0");
  EXPECT_EQ(h.main.Text(1203), "8 bit");
  EXPECT_EQ(h.main.Text(1204), "0x0");
  EXPECT_TRUE(h.main.Shown(1204));
}

TEST(StopBitPage, ShowsAndHidesTheStopBitLabels) {
  PagesHarness h;
  // Enabling the stop bit shows its frame and labels and hides 1206, which carries the Disable
  // text while the stop bit is off. Label 1105 shows the sync length.
  h.stopW.Choose(logic::pages::id::kStopBitEnable, 1);
  EXPECT_TRUE(h.main.Shown(logic::pages::strip::kStopBitFrame));
  EXPECT_TRUE(h.main.Shown(1105));
  EXPECT_TRUE(h.main.Shown(1106));
  EXPECT_FALSE(h.main.Shown(1206));
  EXPECT_EQ(h.main.Text(1105), "32 bit");
  h.stopW.Choose(logic::pages::id::kStopBitEnable, 0);
  EXPECT_TRUE(h.main.Shown(1206));
  EXPECT_EQ(h.main.Text(1206), "Disable");
  EXPECT_FALSE(h.main.Shown(1105));
  EXPECT_FALSE(h.main.Shown(logic::pages::strip::kStopBitFrame));
}

}  // namespace
}  // namespace kv::ui::pages
