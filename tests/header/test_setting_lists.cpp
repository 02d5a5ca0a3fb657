/*
 * Checks the setting-list tables that fill the dialog's drop-down controls. The fixed lists must
 * keep their exact entry texts, including trailing blanks. Each list must have its own control id
 * and its own field in S_RadioSettings. The state-dependent lists must follow the settings they
 * read: TxPower follows the matching network, and Power1 and the GPIO lists follow the network and
 * Direct mode. Each test builds its inputs itself and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <set>

#include "models/Profiles.h"
#include "modeltool/core/SettingLists.h"

namespace kv::core {
namespace {

TEST(SettingLists, FixedListsKeepTheirTrailingBlanks) {
  struct Case {
    SettingList list;
    std::size_t count;
    std::string_view first;
    std::string_view last;
  };
  // Each case gives the expected entry count and the exact first and last texts; the trailing
  // blanks are part of the expected text, so any trimming of an entry fails.
  const Case cases[] = {
      {SettingList::Modulation, 3, "GFSK", "OOK"},
      {SettingList::PaRamp, 2, "Enable ", "Disable "},
      {SettingList::PaCompensation, 2, "Disable ", "Enable "},
      {SettingList::LbdVolt, 12, "2.0 ", "3.1"},
      {SettingList::LedEnable, 2, "Disable", "Enable"},
      {SettingList::LedFlickerFrequency, 4, "80ms", "Keep On"},
      {SettingList::TimeToSleep, 8, "4 ", "32 "},
      {SettingList::WayToEnterSleep, 2, "Ts low level ", "High level after Ts low level "},
      {SettingList::TimeOutToSleep, 8, "Off", "56s"},
      {SettingList::DataSize, 9, "0 ", "8 "},
      {SettingList::KeyInv, 2, "Reverse ", "No Reverse "},
  };
  for (const Case& c : cases) {
    auto entries = FixedListEntries(c.list);
    // The control id is streamed so a failing case names its list.
    ASSERT_EQ(entries.size(), c.count) << SettingListControlId(c.list);
    EXPECT_EQ(entries.front(), c.first);
    EXPECT_EQ(entries.back(), c.last);
  }
  // ButtonMode is not a fixed list: its entries come from the profile through ListEntries, and the
  // KV431 profile gives five.
  const auto modes = ListEntries(SettingList::ButtonMode, S_RadioSettings{}, models::Kv431Profile());
  ASSERT_EQ(modes.size(), 5u);
  EXPECT_EQ(modes.front(), "Normal ");
  EXPECT_EQ(modes.back(), "Scan ");
}

TEST(SettingLists, EveryListHasItsOwnControlAndField) {
  // Duplicates collapse in a set, so each set reaching the size of AllSettingLists proves every
  // list has a distinct control id and points to a distinct field of the same S_RadioSettings.
  std::set<int> ids;
  S_RadioSettings s;
  std::set<int*> fields;
  for (SettingList list : AllSettingLists()) {
    ids.insert(SettingListControlId(list));
    fields.insert(&SelectedIndexField(list, s));
  }
  EXPECT_EQ(ids.size(), AllSettingLists().size());
  EXPECT_EQ(fields.size(), AllSettingLists().size());
}

TEST(SettingLists, TxPowerEntriesFollowTheNetwork) {
  // The +13 network counts down in steps of one, so index 3 is "+10 ". The +18 network reaches
  // "+10 " at index 8. An unknown network value such as 2 gives no entries.
  auto plus13 = TxPowerEntries(kNetworkPlus13);
  ASSERT_EQ(plus13.size(), 14u);
  EXPECT_EQ(plus13[0], "+13 ");
  EXPECT_EQ(plus13[3], "+10 ");
  EXPECT_EQ(plus13[13], "0 ");
  auto plus18 = TxPowerEntries(kNetworkPlus18);
  ASSERT_EQ(plus18.size(), 19u);
  EXPECT_EQ(plus18[8], "+10 ");
  EXPECT_TRUE(TxPowerEntries(2).empty());
}

TEST(SettingLists, SelectedTextFollowsStateDependentLists) {
  const ModelProfile& p = models::Kv431Profile();
  S_RadioSettings s;
  s.trxMatchingNetwork = kNetworkPlus18;
  // Index 3 on the +18 network counts down from +18 to "+15 ".
  s.txPower = 3;
  EXPECT_EQ(SelectedText(SettingList::TxPower, s, p), "+15 ");
  s.power1 = 0;
  EXPECT_EQ(SelectedText(SettingList::Power1, s, p), "12");  // +18 network, step 3
  s.power1 = 3;
  // Past the last entry, and with kNoSelection, the selected text is empty rather than a failure.
  EXPECT_EQ(SelectedText(SettingList::Power1, s, p), "");
  s.power1 = kNoSelection;
  EXPECT_EQ(SelectedText(SettingList::Power1, s, p), "");

  // GPIO texts change with the Direct mode state. Index 0 reads "NA" normally and "clock" when
  // synchronous Direct mode puts the clock on GPIO0, while GPIO1 then keeps "NA". Index 1 has no
  // text in that state and reads "Frequency" once Direct mode is off.
  s.gpio0 = 0;
  EXPECT_EQ(SelectedText(SettingList::Gpio0, s, p), "NA");
  s.directMode = true;
  s.directModeSync = sel::kSynchronous;
  s.clockPin = sel::kClockGpio0;
  EXPECT_EQ(SelectedText(SettingList::Gpio0, s, p), "clock");
  EXPECT_EQ(SelectedText(SettingList::Gpio1, s, p), "NA");
  s.gpio0 = 1;
  EXPECT_EQ(SelectedText(SettingList::Gpio0, s, p), "");
  s.directMode = false;
  EXPECT_EQ(SelectedText(SettingList::Gpio0, s, p), "Frequency");
}

}  // namespace
}  // namespace kv::core
