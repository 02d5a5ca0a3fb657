/*
 * Drives the address page and the key page through a PagesHarness, checking set-up values, field
 * checks, working-mode rules, the list-file import and the summary texts written onto the shared
 * main window. Each test builds a fresh harness, acts as the user through the FakeWindow methods,
 * then inspects the fake windows, the messages shown and the register store. The key page's
 * picture placement is checked directly through KeyPagePictures, with no window.
 */
#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

// The three ID-mode radios as one group, so ClickRadio clears the two that were not clicked.
const std::vector<int> kIdRadios = {logic::pages::id::kIdNoChange, logic::pages::id::kIdStep, logic::pages::id::kIdCustom};

TEST(AddrPage, SetUpValuesAndSummary) {
  PagesHarness h;
  auto& w = h.addrW;
  EXPECT_EQ(w.Text(logic::pages::id::kAddrLength), "32");
  EXPECT_EQ(w.Text(logic::pages::id::kAddrValue), "00000000");
  EXPECT_EQ(w.Text(logic::pages::id::kAddrValueLabel), "Value (0-0xFFFFFFFF)");
  // A 32-bit value takes eight hex digits, and the length edit allows two digits.
  EXPECT_EQ(w.limits[logic::pages::id::kAddrValue], 8);
  EXPECT_EQ(w.limits[logic::pages::id::kAddrLength], 2);
  EXPECT_EQ(w.Text(logic::pages::id::kIdStepValue), "1");
  EXPECT_TRUE(w.IsChecked(logic::pages::id::kIdNoChange));
  // The page also writes a summary onto the main window: the bit length on control 1123 and the
  // value, prefixed with 0x, on control 1205.
  EXPECT_EQ(h.main.Text(1123), "32 bit");
  EXPECT_EQ(h.main.Text(1205), "0x00000000");
  EXPECT_EQ(w.positions[logic::pages::id::kIdProgress], 0);
  // Not Offline: the ID mode controls are disabled.
  for (int c : {logic::pages::id::kIdNoChange, logic::pages::id::kIdStep, logic::pages::id::kIdCustom, logic::pages::id::kIdStepValue, logic::pages::id::kImportIdList}) {
    EXPECT_FALSE(w.Enabled(c)) << c;
  }
}

TEST(AddrPage, OfflineSetUpRestoresTheStoredMode) {
  // Uses a local store and main window rather than the harness, so the mode, the path and the
  // working-mode selection are in place before OnInitDialog reads them.
  core::S_RegisterStore store;
  store.idMode = core::IDMODE_CUSTOM;
  store.idListPath = "/tmp/ids.h";
  test::FakeWindow main, w;
  main.selections[1168] = 2;  // "Offline "
  logic::pages::Cdialogaddr page(w, &main, store);
  w.Bind(page.Bindings());
  page.OnInitDialog();
  EXPECT_TRUE(w.IsChecked(logic::pages::id::kIdCustom));
  EXPECT_FALSE(w.IsChecked(logic::pages::id::kIdNoChange));
  EXPECT_TRUE(w.Enabled(logic::pages::id::kIdCustom));
  EXPECT_FALSE(w.Enabled(logic::pages::id::kIdStepValue));
  EXPECT_TRUE(w.Enabled(logic::pages::id::kImportIdList));
  EXPECT_EQ(w.Text(logic::pages::id::kIdListPath), "/tmp/ids.h");
  // Clicking a radio writes the mode straight into the store and moves the enabled states: Step
  // enables the step value and disables the import button, and Custom does the reverse.
  w.ClickRadio(logic::pages::id::kIdStep, kIdRadios);
  EXPECT_EQ(store.idMode, core::IDMODE_STEP);
  EXPECT_TRUE(w.Enabled(logic::pages::id::kIdStepValue));
  EXPECT_FALSE(w.Enabled(logic::pages::id::kImportIdList));
  w.ClickRadio(logic::pages::id::kIdNoChange, kIdRadios);
  EXPECT_EQ(store.idMode, core::IDMODE_NO_CHANGE);
  EXPECT_FALSE(w.Enabled(logic::pages::id::kIdStepValue));
}

TEST(AddrPage, LengthAndValueChecks) {
  PagesHarness h;
  auto& w = h.addrW;
  // A refused length is put back to its previous value after the message, here the set-up 32.
  w.TypeAndLeave(logic::pages::id::kAddrLength, "0");
  ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{"Addr Length Out of Range!"});
  EXPECT_EQ(w.messages[0].owner, logic::pages::BoxOwner::Self);
  EXPECT_EQ(w.messages[0].icon, logic::pages::BoxIcon::None);
  EXPECT_EQ(w.messages[0].caption, "Warning");
  EXPECT_EQ(w.Text(logic::pages::id::kAddrLength), "32");
  w.messages.clear();
  // An accepted length resets the value to 0, shown on the main window as 0x0. At 9 bits the
  // largest value is 0x1FF, so 1FF passes and 200 is refused.
  w.TypeAndLeave(logic::pages::id::kAddrLength, "9");
  EXPECT_EQ(w.Text(logic::pages::id::kAddrValue), "0");
  EXPECT_EQ(h.main.Text(1205), "0x0");
  EXPECT_EQ(h.main.Text(1123), "9 bit");
  w.TypeAndLeave(logic::pages::id::kAddrValue, "1FF");
  EXPECT_TRUE(w.messages.empty());
  w.TypeAndLeave(logic::pages::id::kAddrValue, "200");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"ADDR Value out of range!"});
  // The refused value becomes zeros as wide as the edit limit for 9 bits, four digits.
  EXPECT_EQ(w.Text(logic::pages::id::kAddrValue), "0000");
  w.TypeAndLeave(logic::pages::id::kAddrLength, "16");
  // Limits round the length up to whole bytes at two digits each: 16 bits is 2 bytes and 4 digits,
  // while 17 bits is 3 bytes and 6 digits.
  EXPECT_EQ(w.limits[logic::pages::id::kAddrValue], 4);
  w.TypeAndLeave(logic::pages::id::kAddrLength, "17");
  EXPECT_EQ(w.limits[logic::pages::id::kAddrValue], 6);
  w.messages.clear();
  // Shrinking to 1 bit and back brings no message, because the value left is zero and fits any
  // length.
  w.TypeAndLeave(logic::pages::id::kAddrLength, "1");
  w.TypeAndLeave(logic::pages::id::kAddrLength, "32");
  EXPECT_TRUE(w.messages.empty());
}

TEST(AddrPage, StepValueIsStoredLeastSignificantFirst) {
  // 66051 is 0x00010203, so the bytes read 03 02 01 00, least significant first. The edit keeps
  // the text as typed, blanks included.
  const std::pair<const char*, std::array<std::uint8_t, 4>> cases[] = {
      {"66051", {0x03, 0x02, 0x01, 0x00}}, {" 0 ", {0, 0, 0, 0}}, {"4294967295", {0xFF, 0xFF, 0xFF, 0xFF}},
      // A step that counts down, in two's complement.
      {"-1", {0xFF, 0xFF, 0xFF, 0xFF}}, {"-2147483648", {0x00, 0x00, 0x00, 0x80}}};
  // A fresh harness for each case, so every case starts from the set-up store.
  for (const auto& [text, bytes] : cases) {
    PagesHarness h;
    h.addrW.TypeAndLeave(logic::pages::id::kIdStepValue, text);
    EXPECT_EQ(h.store.idStepValue, bytes) << text;
    EXPECT_EQ(h.addrW.Text(logic::pages::id::kIdStepValue), text);
    EXPECT_TRUE(h.addrW.messages.empty());
  }
}

// A step that is no whole number from -2147483648 to 4294967295 never
// reaches the store as some other number: the integer prompt, and the
// previous value back, as it was typed.
TEST(AddrPage, StepValueThatIsNoWhole32BitNumberIsRefused) {
  for (const char* text : {"12abc", "xyz", "", "1.5", "--1", "99999999999", "4294967296", "-2147483649"}) {
    PagesHarness h;
    // An accepted step of -9 first makes the restore visible: -9 is 0xFFFFFFF7 in two's
    // complement, stored as F7 FF FF FF.
    h.addrW.TypeAndLeave(logic::pages::id::kIdStepValue, "-9");
    h.addrW.TypeAndLeave(logic::pages::id::kIdStepValue, text);
    ASSERT_EQ(h.addrW.messages.size(), 1u) << text;
    EXPECT_EQ(h.addrW.messages[0].text, "请输入一个整数。");
    EXPECT_EQ(h.addrW.Text(logic::pages::id::kIdStepValue), "-9") << text;
    EXPECT_EQ(h.store.idStepValue, (std::array<std::uint8_t, 4>{0xF7, 0xFF, 0xFF, 0xFF})) << text;
  }
}

TEST(AddrPage, CancellingTheListFileKeepsThePreviousPath) {
  PagesHarness h;
  auto& w = h.addrW;
  // One queued answer for the coming file dialog; the click stores the chosen path and shows it in
  // the path edit.
  w.fileAnswers.push_back(std::string("/data/ids.txt"));
  w.Click(logic::pages::id::kImportIdList);
  EXPECT_EQ(h.store.idListPath, "/data/ids.txt");
  EXPECT_EQ(w.Text(logic::pages::id::kIdListPath), "/data/ids.txt");
  EXPECT_EQ(w.fileFilters.back(), "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||");
  // An empty answer plays a cancelled dialog, which must leave both the store and the edit as they
  // were.
  w.fileAnswers.push_back(std::nullopt);
  w.Click(logic::pages::id::kImportIdList);
  EXPECT_EQ(h.store.idListPath, "/data/ids.txt");
  EXPECT_EQ(w.Text(logic::pages::id::kIdListPath), "/data/ids.txt");
}

TEST(KeyPage, SetUpValues) {
  PagesHarness h;
  auto& w = h.keyW;
  EXPECT_EQ(w.CurSel(logic::pages::id::kButtonMode), 0);
  EXPECT_EQ(w.CurSel(logic::pages::id::kOnOffButtons), 1);
  EXPECT_EQ(w.CurSel(logic::pages::id::kDataSize), 7);
  EXPECT_EQ(w.CurSel(logic::pages::id::kKeyInv), 0);
  EXPECT_EQ(w.CurSel(logic::pages::id::kScanWaitTime), 1);
  EXPECT_FALSE(w.Shown(logic::pages::id::kKeyInv));
  EXPECT_FALSE(w.Shown(logic::pages::id::kScanWaitTime));
  EXPECT_FALSE(w.Shown(logic::pages::id::kOnOffButtons));
  // Key code edit i starts at i + 1 in two hex digits: edit 14 shows 15, which is 0F.
  EXPECT_EQ(w.Text(logic::pages::id::kKeyCodeEdit[0]), "01");
  EXPECT_EQ(w.Text(logic::pages::id::kKeyCodeEdit[14]), "0F");
  for (int e : logic::pages::id::kKeyCodeEdit) {
    EXPECT_FALSE(w.Shown(e));
    EXPECT_EQ(w.limits.count(e), 0u);  // no length limit: "001" and "0x01" are 1
  }
  EXPECT_FALSE(h.main.texts.count(1124));  // no handler runs at set-up
}

TEST(KeyPage, ButtonModeTable) {
  struct Case {
    int mode;
    bool onOff, dataInv, scanWait, grid;
    int dataSize;
    const char* label;
  };
  // Each case first sets the data size to index 2, so each mode is seen putting its own size over
  // it. Choosing Normal again, although it is already the mode, still puts the size back to 7.
  const Case cases[] = {
      {1, false, true, false, true, 8, "Matrix "}, {2, true, true, false, false, 4, "Toggle "},
      {3, true, true, false, false, 4, "PWM "},    {4, false, false, true, true, 8, "Scan "},
      {0, false, true, false, false, 7, "Normal "},
  };
  for (const Case& c : cases) {
    PagesHarness h;
    auto& w = h.keyW;
    w.Choose(logic::pages::id::kDataSize, 2);
    w.Choose(logic::pages::id::kButtonMode, c.mode);
    EXPECT_EQ(w.Shown(logic::pages::id::kOnOffButtons), c.onOff) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kOnOffButtonsLabel), c.onOff) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kDataInv), c.dataInv) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kScanWaitTime), c.scanWait) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kScanWaitTimeUnit), c.scanWait) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kKeyCodeEdit[7]), c.grid) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kKeyCodeLabelFirst + 7), c.grid) << c.mode;
    EXPECT_EQ(w.Shown(logic::pages::id::kKeyCodePrefixFirst + 7), c.grid) << c.mode;
    EXPECT_EQ(w.CurSel(logic::pages::id::kDataSize), c.dataSize) << c.mode;
    EXPECT_EQ(h.main.Text(1124), c.label);
    EXPECT_EQ(h.main.Text(1125), std::to_string(c.dataSize) + "  bit");
    EXPECT_GT(w.redraws, 0);
  }
}

TEST(KeyPage, DataSizeZeroDisablesTheKeySummary) {
  PagesHarness h;
  // Data size index 0 turns the key summary off: the size label reads Disable, and control 1124
  // and the key frame on the main window are hidden. A nonzero size brings them back.
  h.keyW.Choose(logic::pages::id::kDataSize, 0);
  EXPECT_EQ(h.main.Text(1125), "Disable");
  EXPECT_FALSE(h.main.Shown(1124));
  EXPECT_FALSE(h.main.Shown(logic::pages::strip::kKeyFrame));
  h.keyW.Choose(logic::pages::id::kDataSize, 3);
  EXPECT_EQ(h.main.Text(1125), "3  bit");
  EXPECT_TRUE(h.main.Shown(1124));
  EXPECT_TRUE(h.main.Shown(logic::pages::strip::kKeyFrame));
}

TEST(KeyPage, PicturePlaces) {
  const logic::pages::PixelRect a{100, 20, 300, 250}, b{20, 180, 400, 120};
  using P = logic::pages::KeyPicture;
  // In normal mode the single picture keeps a's size, 300 by 250, and is placed at 480, 30 in the
  // 996 by 349 client area.
  const auto normal = logic::pages::KeyPagePictures(0, 1, 996, 349, a, b);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0].picture, P::NormalPins);
  EXPECT_EQ(normal[0].rect, (logic::pages::PixelRect{480, 30, 300, 250}));
  EXPECT_EQ(logic::pages::KeyPagePictures(2, 0, 996, 349, a, b)[0].picture, P::ToggleSinglePins);
  EXPECT_EQ(logic::pages::KeyPagePictures(2, 1, 996, 349, a, b)[0].picture, P::ToggleSeparatedPins);
  const auto pwm = logic::pages::KeyPagePictures(3, 0, 996, 349, a, b);
  ASSERT_EQ(pwm.size(), 2u);
  EXPECT_EQ(pwm[0].picture, P::PwmCommandTable);
  // The PWM command table keeps b's size, 400 by 120, but is moved from 20, 180 to 15, 190.
  EXPECT_EQ(pwm[0].rect, (logic::pages::PixelRect{15, 190, 400, 120}));
  EXPECT_EQ(pwm[1].picture, P::PwmSinglePins);
  // Scan mode gives one picture, here on a client area twice the size of 996 by 349.
  const auto scan = logic::pages::KeyPagePictures(4, 1, 1992, 698, a, b);
  ASSERT_EQ(scan.size(), 1u);
  EXPECT_EQ(scan[0].rect, (logic::pages::PixelRect{900, 120, 760, 380}));
  // Mode -1 gives an empty list.
  EXPECT_TRUE(logic::pages::KeyPagePictures(-1, 0, 996, 349, a, b).empty());
}

}  // namespace
}  // namespace kv::ui::pages

namespace kv::ui::pages {
namespace {

TEST(AddrPage, WorkingModeChoice) {
  test::PagesHarness h;
  auto& w = h.addrW;
  h.store.idMode = core::IDMODE_CUSTOM;  // stale: the radios decide
  w.checked[logic::pages::id::kIdNoChange] = false;
  w.checked[logic::pages::id::kIdStep] = true;
  // Offline copies the checked radio into the store, Step here, and enables the controls for that
  // mode.
  h.addr.ApplyWorkingMode(2);  // "Offline "
  EXPECT_EQ(h.store.idMode, core::IDMODE_STEP);
  EXPECT_TRUE(w.Enabled(logic::pages::id::kIdStep));
  EXPECT_TRUE(w.Enabled(logic::pages::id::kIdStepValue));
  EXPECT_FALSE(w.Enabled(logic::pages::id::kImportIdList));
  // Burn disables every ID control but leaves the stored mode as it was.
  h.addr.ApplyWorkingMode(1);  // "Burn "
  for (int c : {logic::pages::id::kIdNoChange, logic::pages::id::kIdStep, logic::pages::id::kIdCustom, logic::pages::id::kIdStepValue, logic::pages::id::kImportIdList}) {
    EXPECT_FALSE(w.Enabled(c)) << c;
  }
  EXPECT_EQ(h.store.idMode, core::IDMODE_STEP);
}

}  // namespace
}  // namespace kv::ui::pages
