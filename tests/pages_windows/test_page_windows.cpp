/*
 * Runs the packet pages and the Direct panel as real windows on the template main dialog from
 * WindowsFixture, driven through the TestDriver as a user would drive them. Each test makes
 * entries on a tab, then reads back the page texts, the message boxes the driver collects, and the
 * strip labels on the main dialog. Refused entries are checked for box text, icon, owner and the
 * value put back. The tabs used map as the ids show: 0 basic, 1 preamble, 2 sync, 3 ID, 4 key, 5
 * LBD and 6 stop bit.
 */
#include "WindowsFixture.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages::test {
namespace {

TEST_F(WindowsTest, BasicPageChecksAndMessages) {
  // Each refused number restores its set-up value (group 1, packet 9, hopping 4, interval 8) and
  // adds one Warning box with an Ok button.
  Enter(0, logic::pages::id::kGroupNumber, "0");
  Enter(0, logic::pages::id::kPacketNumber, "300");
  Enter(0, logic::pages::id::kHoppingNumber, "0");
  Enter(0, logic::pages::id::kGroupInterval, "256");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Group Number out of range!", "Packet Number out of range!",
                            "Hopping Number out of range!", "Group Interval out of range!"}));
  for (const auto& box : driver.Boxes()) {
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
    EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  }
  PageWindow& basic = PageOf(0);
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kGroupNumber), "1");
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kPacketNumber), "9");
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kHoppingNumber), "4");
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kGroupInterval), "8");
  driver.ClearBoxes();
  // Non-numeric text gets a box text different from the range boxes, and the group also stays at
  // 1.
  Enter(0, logic::pages::id::kGroupNumber, "x");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kGroupNumber), "1");
  driver.ClearBoxes();
  // Index 2 gives a 3-bit code, so the label's range is 0x00-0x07 and 08 is refused. This box has
  // no icon, and the field goes back to 00.
  Choose(0, logic::pages::id::kCodeLength, 2);
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kCode0Label), "Code0 (0x00-0x07)");
  Enter(0, logic::pages::id::kCode0, "08");
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Code out of range!"});
  EXPECT_EQ(driver.Boxes()[0].icon, platform::BoxIcon::None);
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kCode0), "00");
  // Code edits take two characters.
  ASSERT_TRUE(driver.Retype(basic, logic::pages::id::kCode1, "123"));
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kCode1), "12");
}

// A box takes the focus from the control the user moved to; that focus loss
// must not check again and stack more boxes while the page's box is open.
TEST_F(WindowsTest, OneBoxPerRefusedEntry) {
  // Makes each box take the focus from the field moved to, so that field also loses the focus
  // while the refused field's box is up.
  driver.BoxesTakeFocus(true);
  PageWindow& basic = PageOf(0);
  // refused is the field given bad text, next is the field tabbed to, restored is what refused
  // must show afterwards, and box is the single expected box text.
  struct Case { int refused; const char* text; int next; const char* restored; const char* box; };
  const Case cases[] = {
      {logic::pages::id::kGroupNumber, "ab", logic::pages::id::kHoppingNumber, "1", "请输入一个整数。"},
      {logic::pages::id::kHoppingNumber, "x", logic::pages::id::kPacketNumber, "4", "请输入一个整数。"},
      {logic::pages::id::kGroupInterval, "?", logic::pages::id::kGroupNumber, "8", "请输入一个整数。"},
      {logic::pages::id::kGroupNumber, "0", logic::pages::id::kHoppingNumber, "1", "Group Number out of range!"},
  };
  for (const Case& c : cases) {
    driver.ClearBoxes();
    ASSERT_TRUE(driver.Focus(basic, c.refused));
    ASSERT_TRUE(driver.Retype(basic, c.refused, c.text));
    // Tab to the next field: focus moves there, then the refused field's check runs.
    ASSERT_TRUE(driver.Focus(basic, c.next));
    ASSERT_TRUE(driver.Leave(basic, c.refused));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.text;
    EXPECT_EQ(driver.Text(basic, c.refused), c.restored) << c.text;
    // Leaving the next field afterwards finds nothing left to refuse.
    driver.ClearBoxes();
    ASSERT_TRUE(driver.Leave(basic, c.next));
    EXPECT_TRUE(driver.Boxes().empty()) << c.text;
  }
  // The hopping number was refused in the second case and passed through as next in the first and
  // last, yet it ends at its set-up value, 4.
  EXPECT_EQ(driver.Text(basic, logic::pages::id::kHoppingNumber), "4");
}

TEST_F(WindowsTest, StripLabelsAtStart) {
  // The host's set-up overwrites the template's start texts. For example, 1203 goes from Static to
  // "32 bit" and 1127 to Disable, while 1124 keeps Normal.
  EXPECT_EQ(main->Text(1102), "16 byte");
  EXPECT_EQ(main->Text(1203), "32 bit");
  EXPECT_EQ(main->Text(1204), "0x00000001");
  EXPECT_EQ(main->Text(1123), "32 bit");
  EXPECT_EQ(main->Text(1205), "0x00000000");
  EXPECT_EQ(main->Text(1124), "Normal");  // no key handler runs at set-up
  EXPECT_EQ(main->Text(1125), "7 bit");
  EXPECT_EQ(main->Text(1127), "Disable");
  // Blocks with nothing to show are hidden at set-up: the LBD upper label and frame, and the whole
  // stop-bit block, with 1206 shown instead.
  EXPECT_FALSE(main->IsShown(1126));
  EXPECT_FALSE(main->IsShown(1199));
  EXPECT_FALSE(main->IsShown(1105));
  EXPECT_FALSE(main->IsShown(1106));
  EXPECT_FALSE(main->IsShown(1200));
  EXPECT_TRUE(main->IsShown(1206));
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(WindowsTest, PreambleSyncAndStopBitPagesDriveTheStrip) {
  Choose(1, logic::pages::id::kPreambleEnable, 0);
  EXPECT_EQ(main->Text(1102), "Disable");
  EXPECT_FALSE(main->IsShown(1202));
  EXPECT_FALSE(main->IsShown(1194));
  EXPECT_FALSE(driver.Enabled(PageOf(1), logic::pages::id::kPreambleLength));
  Choose(1, logic::pages::id::kPreambleEnable, 1);
  Choose(1, logic::pages::id::kPreambleValue, 1);
  // The refused 257 puts back "16 byte", and the 0xAA chosen just before stays on the upper label.
  Enter(1, logic::pages::id::kPreambleLength, "257");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Preamble Length Out of Range!"});
  EXPECT_EQ(main->Text(1102), "16 byte");
  EXPECT_EQ(main->Text(1202), "0xAA ");
  driver.ClearBoxes();

  Enter(2, logic::pages::id::kSyncLength, "9");
  // 9 bits cap the value at 0x1FF, which the label shows with four hex digits.
  EXPECT_EQ(driver.Text(PageOf(2), logic::pages::id::kSyncValueLabel), "Value (0-0x01FF)");
  EXPECT_EQ(main->Text(1203), "9 bit");
  EXPECT_EQ(main->Text(1204), "0x0");
  Enter(2, logic::pages::id::kSyncValue, "2FF");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Sync Value out of range!"});
  EXPECT_EQ(driver.Text(PageOf(2), logic::pages::id::kSyncValue), "0000");
  EXPECT_EQ(main->Text(1106), "0x0000");
  driver.ClearBoxes();
  // 1FF is accepted; the stop-bit labels show it once the stop bit is switched on below.
  Enter(2, logic::pages::id::kSyncValue, "1FF");
  EXPECT_TRUE(driver.Boxes().empty());

  Choose(6, logic::pages::id::kStopBitEnable, 1);
  EXPECT_TRUE(main->IsShown(1105));
  EXPECT_TRUE(main->IsShown(1106));
  EXPECT_TRUE(main->IsShown(1200));
  EXPECT_FALSE(main->IsShown(1206));
  // The stop-bit labels carry the sync page's length and value, here "9 bit" and 0x1FF from the
  // entries above.
  EXPECT_EQ(main->Text(1105), "9 bit");
  EXPECT_EQ(main->Text(1106), "0x1FF");
  Choose(6, logic::pages::id::kStopBitEnable, 0);
  EXPECT_TRUE(main->IsShown(1206));
  EXPECT_EQ(main->Text(1206), "Disable");
}

TEST_F(WindowsTest, IdPageLengthValueAndListFile) {
  // 33 is one above the largest length, 32, which is what the field is restored to.
  Enter(3, logic::pages::id::kAddrLength, "33");
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Addr Length Out of Range!"});
  // The one page message owned by the page itself, without icon.
  EXPECT_EQ(driver.Boxes()[0].owner.data(), &PageOf(3));
  EXPECT_EQ(driver.Boxes()[0].icon, platform::BoxIcon::None);
  EXPECT_EQ(driver.Text(PageOf(3), logic::pages::id::kAddrLength), "32");
  driver.ClearBoxes();
  Enter(3, logic::pages::id::kAddrLength, "9");
  EXPECT_EQ(main->Text(1123), "9 bit");
  EXPECT_EQ(main->Text(1205), "0x0");
  // 200 is above 0x1FF, the largest value 9 bits can hold, so the value is put back as four zeros.
  Enter(3, logic::pages::id::kAddrValue, "200");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ADDR Value out of range!"});
  EXPECT_EQ(driver.Text(PageOf(3), logic::pages::id::kAddrValue), "0000");

  // In Online mode the ID mode controls are disabled; Offline enables them.
  EXPECT_FALSE(driver.Enabled(PageOf(3), logic::pages::id::kIdCustom));
  // Offline is index 2 of the list. The host is rebuilt after the change so that its pages start
  // in Offline mode.
  main->SetCurSel(1168, 2);
  MakeHost();
  ShowTab(3);
  PageWindow& addr = PageOf(3);
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kIdCustom));
  // Clicking the custom ID choice writes to the fixture's store, which the host was given.
  EXPECT_EQ(store.idMode, core::IDMODE_CUSTOM);
  EXPECT_TRUE(driver.Enabled(addr, logic::pages::id::kImportIdList));
  EXPECT_FALSE(driver.Enabled(addr, logic::pages::id::kIdStepValue));
  // The next file dialog answers with this path. The nullopt answer below is a cancel, which must
  // leave both the stored path and the field unchanged.
  driver.AnswerFile(std::string("/data/ids.h"));
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kImportIdList));
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].filter, "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||");
  EXPECT_EQ(driver.FileDialogs()[0].mode, platform::FileDialogMode::Open);
  EXPECT_EQ(store.idListPath, "/data/ids.h");
  EXPECT_EQ(driver.Text(addr, logic::pages::id::kIdListPath), "/data/ids.h");
  driver.AnswerFile(std::nullopt);  // cancelled
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kImportIdList));
  EXPECT_EQ(store.idListPath, "/data/ids.h");
  EXPECT_EQ(driver.Text(addr, logic::pages::id::kIdListPath), "/data/ids.h");
  // The progress is set on the page object directly, not through a control.
  host->addrPage->SetIdProgress(40);
  EXPECT_EQ(driver.Pos(addr, logic::pages::id::kIdProgress), 40);
}

TEST_F(WindowsTest, KeyPageModesAndKeyCodes) {
  Choose(4, logic::pages::id::kButtonMode, 1);  // "Matrix "
  PageWindow& key = PageOf(4);
  // Matrix mode shows the key-code edits and writes "Matrix " and "8  bit" into the strip's key
  // block.
  EXPECT_TRUE(driver.Visible(key, logic::pages::id::kKeyCodeEdit[0]));
  EXPECT_EQ(main->Text(1124), "Matrix ");
  EXPECT_EQ(main->Text(1125), "8  bit");
  // A key code has no length limit: "001" stays as typed (it is 1).
  Enter(4, logic::pages::id::kKeyCodeEdit[0], "001");
  EXPECT_EQ(driver.Text(key, logic::pages::id::kKeyCodeEdit[0]), "001");
  // Data size 0 turns the key block off: the lower label reads Disable, and both the upper label
  // and frame 1198 are hidden.
  Choose(4, logic::pages::id::kDataSize, 0);
  EXPECT_EQ(main->Text(1125), "Disable");
  EXPECT_FALSE(main->IsShown(1124));
  EXPECT_FALSE(main->IsShown(1198));
  // PWM brings up the on/off buttons and hides the key codes. It also shows the key block again
  // with "4  bit", even though the data size was set to 0.
  Choose(4, logic::pages::id::kButtonMode, 3);  // "PWM "
  EXPECT_TRUE(driver.Visible(key, logic::pages::id::kOnOffButtons));
  EXPECT_FALSE(driver.Visible(key, logic::pages::id::kKeyCodeEdit[0]));
  EXPECT_EQ(main->Text(1125), "4  bit");
  EXPECT_TRUE(main->IsShown(1124));
  Choose(4, logic::pages::id::kButtonMode, 4);  // "Scan "
  EXPECT_TRUE(driver.Visible(key, logic::pages::id::kScanWaitTime));
  EXPECT_FALSE(driver.Visible(key, logic::pages::id::kDataInv));
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(WindowsTest, LbdPageDrivesTheStrip) {
  // Turning LBD on writes "1 bit" and the status text; the volt-value choice widens it to "4 bit".
  Choose(5, logic::pages::id::kLbdEnable, 1);
  EXPECT_EQ(main->Text(1127), "1 bit");
  EXPECT_EQ(main->Text(1126), "LBD status");
  EXPECT_TRUE(main->IsShown(1126));
  Choose(5, logic::pages::id::kLbdDataSelector, 1);
  EXPECT_EQ(main->Text(1127), "4 bit");
  EXPECT_EQ(main->Text(1126), "Volt value");
}

TEST_F(WindowsTest, DirectPanelClockPinAndSleepLabel) {
  std::vector<std::pair<platform::WParam, platform::LParam>> clock;
  // The handler is put on main before the panel exists, so any clock-pin message sent while the
  // panel is created would be recorded. None is expected.
  main->OnMessage(logic::direct::id::WM_CLOCK_PIN, [&](platform::WParam w, platform::LParam l) {
    clock.emplace_back(w, l);
    return platform::LResult{0};
  });
  MakeDirect();
  EXPECT_TRUE(clock.empty());
  EXPECT_EQ(driver.Text(*direct, 1254), "[ Sleep Time: 0.40ms]");
  // The GPIO list 1251 stays hidden until 1250 is at index 1.
  EXPECT_FALSE(driver.Visible(*direct, 1251));
  ASSERT_TRUE(driver.Select(*direct, 1250, 1));
  EXPECT_TRUE(driver.Visible(*direct, 1251));
  ASSERT_TRUE(driver.Select(*direct, 1251, 1));
  ASSERT_TRUE(driver.Select(*direct, 1250, 0));
  using P = std::pair<platform::WParam, platform::LParam>;
  // Each choice sends one message, in order. 1250 set to 1 gives (0, 1), 1251 set to 1 gives (1,
  // 1), and 1250 set back to 0 gives (0, 0).
  EXPECT_EQ(clock, (std::vector<P>{{0, 1}, {1, 1}, {0, 0}}));
  ASSERT_TRUE(driver.Select(*direct, 1213, 7));
  // At a data rate of 10.00, the 1213 choice moves the label from 0.40 to 3.20 ms. At 1.00 it
  // becomes 32.00 ms: ten times the time for a tenth of the rate.
  EXPECT_EQ(driver.Text(*direct, 1254), "[ Sleep Time: 3.20ms]");
  // The main dialog tells the panel when its data rate loses the focus.
  main->SetText(1040, "0");
  direct->SendMessage(logic::direct::id::WM_UPDATE_SLEEP_TIME);
  // A data rate of 0 leaves the number out of the label.
  EXPECT_EQ(driver.Text(*direct, 1254), "[ Sleep Time: ms]");
  main->SetText(1040, "1.00");
  direct->SendMessage(logic::direct::id::WM_UPDATE_SLEEP_TIME);
  EXPECT_EQ(driver.Text(*direct, 1254), "[ Sleep Time: 32.00ms]");
}

}  // namespace
}  // namespace kv::ui::pages::test
