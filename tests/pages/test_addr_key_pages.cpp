#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

const std::vector<int> kIdRadios = {id::kIdNoChange, id::kIdStep, id::kIdCustom};

TEST(AddrPage, SetUpValuesAndSummary) {
  PagesHarness h;
  auto& w = h.addrW;
  EXPECT_EQ(w.Text(id::kAddrLength), "32");
  EXPECT_EQ(w.Text(id::kAddrValue), "00000000");
  EXPECT_EQ(w.Text(id::kAddrValueLabel), "Value (0-0xFFFFFFFF)");
  EXPECT_EQ(w.limits[id::kAddrValue], 8);
  EXPECT_EQ(w.limits[id::kAddrLength], 2);
  EXPECT_EQ(w.Text(id::kIdStepValue), "1");
  EXPECT_TRUE(w.IsChecked(id::kIdNoChange));
  EXPECT_EQ(h.main.Text(1123), "32 bit");
  EXPECT_EQ(h.main.Text(1205), "0x00000000");
  EXPECT_EQ(w.positions[id::kIdProgress], 0);
  // Not Offline: the ID mode controls are disabled.
  for (int c : {id::kIdNoChange, id::kIdStep, id::kIdCustom, id::kIdStepValue, id::kImportIdList}) {
    EXPECT_FALSE(w.Enabled(c)) << c;
  }
}

TEST(AddrPage, OfflineSetUpRestoresTheStoredMode) {
  core::S_RegisterStore store;
  store.idMode = core::IDMODE_CUSTOM;
  store.idListPath = "/tmp/ids.h";
  test::FakeWindow main, w;
  main.selections[1168] = 2;  // "Offline "
  Cdialogaddr page(w, &main, store);
  w.Bind(page.Bindings());
  page.OnInitDialog();
  EXPECT_TRUE(w.IsChecked(id::kIdCustom));
  EXPECT_FALSE(w.IsChecked(id::kIdNoChange));
  EXPECT_TRUE(w.Enabled(id::kIdCustom));
  EXPECT_FALSE(w.Enabled(id::kIdStepValue));
  EXPECT_TRUE(w.Enabled(id::kImportIdList));
  EXPECT_EQ(w.Text(id::kIdListPath), "/tmp/ids.h");
  w.ClickRadio(id::kIdStep, kIdRadios);
  EXPECT_EQ(store.idMode, core::IDMODE_STEP);
  EXPECT_TRUE(w.Enabled(id::kIdStepValue));
  EXPECT_FALSE(w.Enabled(id::kImportIdList));
  w.ClickRadio(id::kIdNoChange, kIdRadios);
  EXPECT_EQ(store.idMode, core::IDMODE_NO_CHANGE);
  EXPECT_FALSE(w.Enabled(id::kIdStepValue));
}

TEST(AddrPage, LengthAndValueChecks) {
  PagesHarness h;
  auto& w = h.addrW;
  w.TypeAndLeave(id::kAddrLength, "0");
  ASSERT_EQ(w.MessageTexts(), std::vector<std::string>{"Addr Length Out of Range!"});
  EXPECT_EQ(w.messages[0].owner, BoxOwner::Self);
  EXPECT_EQ(w.messages[0].icon, BoxIcon::None);
  EXPECT_EQ(w.messages[0].caption, "Warning");
  EXPECT_EQ(w.Text(id::kAddrLength), "32");
  w.messages.clear();
  w.TypeAndLeave(id::kAddrLength, "9");
  EXPECT_EQ(w.Text(id::kAddrValue), "0");
  EXPECT_EQ(h.main.Text(1205), "0x0");
  EXPECT_EQ(h.main.Text(1123), "9 bit");
  w.TypeAndLeave(id::kAddrValue, "1FF");
  EXPECT_TRUE(w.messages.empty());
  w.TypeAndLeave(id::kAddrValue, "200");
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{"ADDR Value out of range!"});
  EXPECT_EQ(w.Text(id::kAddrValue), "0000");
  w.TypeAndLeave(id::kAddrLength, "16");
  EXPECT_EQ(w.limits[id::kAddrValue], 4);
  w.TypeAndLeave(id::kAddrLength, "17");
  EXPECT_EQ(w.limits[id::kAddrValue], 6);
  w.messages.clear();
  w.TypeAndLeave(id::kAddrLength, "1");
  w.TypeAndLeave(id::kAddrLength, "32");
  EXPECT_TRUE(w.messages.empty());
}

TEST(AddrPage, StepValueIsStoredLeastSignificantFirst) {
  const std::pair<const char*, std::array<std::uint8_t, 4>> cases[] = {
      {"66051", {0x03, 0x02, 0x01, 0x00}}, {" 0 ", {0, 0, 0, 0}}, {"4294967295", {0xFF, 0xFF, 0xFF, 0xFF}},
      // A step that counts down, in two's complement.
      {"-1", {0xFF, 0xFF, 0xFF, 0xFF}}, {"-2147483648", {0x00, 0x00, 0x00, 0x80}}};
  for (const auto& [text, bytes] : cases) {
    PagesHarness h;
    h.addrW.TypeAndLeave(id::kIdStepValue, text);
    EXPECT_EQ(h.store.idStepValue, bytes) << text;
    EXPECT_EQ(h.addrW.Text(id::kIdStepValue), text);
    EXPECT_TRUE(h.addrW.messages.empty());
  }
}

// A step that is no whole number from -2147483648 to 4294967295 never
// reaches the store as some other number: the integer prompt, and the
// previous value back, as it was typed.
TEST(AddrPage, StepValueThatIsNoWhole32BitNumberIsRefused) {
  for (const char* text : {"12abc", "xyz", "", "1.5", "--1", "99999999999", "4294967296", "-2147483649"}) {
    PagesHarness h;
    h.addrW.TypeAndLeave(id::kIdStepValue, "-9");
    h.addrW.TypeAndLeave(id::kIdStepValue, text);
    ASSERT_EQ(h.addrW.messages.size(), 1u) << text;
    EXPECT_EQ(h.addrW.messages[0].text, "请输入一个整数。");
    EXPECT_EQ(h.addrW.Text(id::kIdStepValue), "-9") << text;
    EXPECT_EQ(h.store.idStepValue, (std::array<std::uint8_t, 4>{0xF7, 0xFF, 0xFF, 0xFF})) << text;
  }
}

TEST(AddrPage, CancellingTheListFileKeepsThePreviousPath) {
  PagesHarness h;
  auto& w = h.addrW;
  w.fileAnswers.push_back(std::string("/data/ids.txt"));
  w.Click(id::kImportIdList);
  EXPECT_EQ(h.store.idListPath, "/data/ids.txt");
  EXPECT_EQ(w.Text(id::kIdListPath), "/data/ids.txt");
  EXPECT_EQ(w.fileFilters.back(), "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||");
  w.fileAnswers.push_back(std::nullopt);
  w.Click(id::kImportIdList);
  EXPECT_EQ(h.store.idListPath, "/data/ids.txt");
  EXPECT_EQ(w.Text(id::kIdListPath), "/data/ids.txt");
}

TEST(KeyPage, SetUpValues) {
  PagesHarness h;
  auto& w = h.keyW;
  EXPECT_EQ(w.CurSel(id::kButtonMode), 0);
  EXPECT_EQ(w.CurSel(id::kOnOffButtons), 1);
  EXPECT_EQ(w.CurSel(id::kDataSize), 7);
  EXPECT_EQ(w.CurSel(id::kKeyInv), 0);
  EXPECT_EQ(w.CurSel(id::kScanWaitTime), 1);
  EXPECT_FALSE(w.Shown(id::kKeyInv));
  EXPECT_FALSE(w.Shown(id::kScanWaitTime));
  EXPECT_FALSE(w.Shown(id::kOnOffButtons));
  EXPECT_EQ(w.Text(id::kKeyCodeEdit[0]), "01");
  EXPECT_EQ(w.Text(id::kKeyCodeEdit[14]), "0F");
  for (int e : id::kKeyCodeEdit) {
    EXPECT_FALSE(w.Shown(e));
    EXPECT_EQ(w.limits[e], 2);  // a key code fills one register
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
  const Case cases[] = {
      {1, false, true, false, true, 8, "Matrix "}, {2, true, true, false, false, 4, "Toggle "},
      {3, true, true, false, false, 4, "PWM "},    {4, false, false, true, true, 8, "Scan "},
      {0, false, true, false, false, 7, "Normal "},
  };
  for (const Case& c : cases) {
    PagesHarness h;
    auto& w = h.keyW;
    w.Choose(id::kDataSize, 2);
    w.Choose(id::kButtonMode, c.mode);
    EXPECT_EQ(w.Shown(id::kOnOffButtons), c.onOff) << c.mode;
    EXPECT_EQ(w.Shown(id::kOnOffButtonsLabel), c.onOff) << c.mode;
    EXPECT_EQ(w.Shown(id::kDataInv), c.dataInv) << c.mode;
    EXPECT_EQ(w.Shown(id::kScanWaitTime), c.scanWait) << c.mode;
    EXPECT_EQ(w.Shown(id::kScanWaitTimeUnit), c.scanWait) << c.mode;
    EXPECT_EQ(w.Shown(id::kKeyCodeEdit[7]), c.grid) << c.mode;
    EXPECT_EQ(w.Shown(id::kKeyCodeLabelFirst + 7), c.grid) << c.mode;
    EXPECT_EQ(w.Shown(id::kKeyCodePrefixFirst + 7), c.grid) << c.mode;
    EXPECT_EQ(w.CurSel(id::kDataSize), c.dataSize) << c.mode;
    EXPECT_EQ(h.main.Text(1124), c.label);
    EXPECT_EQ(h.main.Text(1125), std::to_string(c.dataSize) + "  bit");
    EXPECT_GT(w.redraws, 0);
  }
}

TEST(KeyPage, DataSizeZeroDisablesTheKeySummary) {
  PagesHarness h;
  h.keyW.Choose(id::kDataSize, 0);
  EXPECT_EQ(h.main.Text(1125), "Disable");
  EXPECT_FALSE(h.main.Shown(1124));
  EXPECT_FALSE(h.main.Shown(strip::kKeyFrame));
  h.keyW.Choose(id::kDataSize, 3);
  EXPECT_EQ(h.main.Text(1125), "3  bit");
  EXPECT_TRUE(h.main.Shown(1124));
  EXPECT_TRUE(h.main.Shown(strip::kKeyFrame));
}

TEST(KeyPage, PicturePlaces) {
  const PixelRect a{100, 20, 300, 250}, b{20, 180, 400, 120};
  using P = KeyPicture;
  const auto normal = KeyPagePictures(0, 1, 996, 349, a, b);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0].picture, P::NormalPins);
  EXPECT_EQ(normal[0].rect, (PixelRect{480, 30, 300, 250}));
  EXPECT_EQ(KeyPagePictures(2, 0, 996, 349, a, b)[0].picture, P::ToggleSinglePins);
  EXPECT_EQ(KeyPagePictures(2, 1, 996, 349, a, b)[0].picture, P::ToggleSeparatedPins);
  const auto pwm = KeyPagePictures(3, 0, 996, 349, a, b);
  ASSERT_EQ(pwm.size(), 2u);
  EXPECT_EQ(pwm[0].picture, P::PwmCommandTable);
  EXPECT_EQ(pwm[0].rect, (PixelRect{15, 190, 400, 120}));
  EXPECT_EQ(pwm[1].picture, P::PwmSinglePins);
  const auto scan = KeyPagePictures(4, 1, 1992, 698, a, b);
  ASSERT_EQ(scan.size(), 1u);
  EXPECT_EQ(scan[0].rect, (PixelRect{900, 120, 760, 380}));
  EXPECT_TRUE(KeyPagePictures(-1, 0, 996, 349, a, b).empty());
}

}  // namespace
}  // namespace kv::ui::pages

namespace kv::ui::pages {
namespace {

TEST(AddrPage, WorkingModeChoice) {
  test::PagesHarness h;
  auto& w = h.addrW;
  h.store.idMode = core::IDMODE_CUSTOM;  // stale: the radios decide
  w.checked[id::kIdNoChange] = false;
  w.checked[id::kIdStep] = true;
  h.addr.ApplyWorkingMode(2);  // "Offline "
  EXPECT_EQ(h.store.idMode, core::IDMODE_STEP);
  EXPECT_TRUE(w.Enabled(id::kIdStep));
  EXPECT_TRUE(w.Enabled(id::kIdStepValue));
  EXPECT_FALSE(w.Enabled(id::kImportIdList));
  h.addr.ApplyWorkingMode(1);  // "Burn "
  for (int c : {id::kIdNoChange, id::kIdStep, id::kIdCustom, id::kIdStepValue, id::kImportIdList}) {
    EXPECT_FALSE(w.Enabled(c)) << c;
  }
  EXPECT_EQ(h.store.idMode, core::IDMODE_STEP);
}

}  // namespace
}  // namespace kv::ui::pages
