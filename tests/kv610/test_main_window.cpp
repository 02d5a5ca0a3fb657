// The main window: start state, radio checks and their messages, network
// mapping, menus and exit, two windows at once.
#include <QScrollBar>

#include "Kv610Fixture.h"
#include "platform/ModalLoop.h"

namespace kv::kv610::test {
namespace {

using namespace id;

// The fixture's window starts in Packet Mode 2, which gives five tabs and shows only the first
// page, with the GFSK radio defaults; building it raises no message box.
TEST_F(Kv610Test, StartsInPacketMode2WithItsTabsAndRadioDefaults) {
  EXPECT_EQ(dlg->windowTitle().toStdString(), "KV610");
  EXPECT_EQ(driver.Text(*dlg, kPacketMode), "Packet Mode 2");
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Basic Settings", "Preamble Settings", "SyncWord Settings",
                                                  "Payload Settings", "CRC Settings"}));
  EXPECT_TRUE(dlg->Page0().isVisible());
  EXPECT_FALSE(dlg->Page1().isVisible());
  EXPECT_EQ(driver.Text(*dlg, kFrequency), "433.92");
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "10.00");
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "20.00");
  EXPECT_EQ(driver.Text(*dlg, kXtal), "30.000000");
  EXPECT_EQ(driver.Text(*dlg, kModulation), "GFSK");
  EXPECT_EQ(driver.Text(*dlg, kAfc), "Enable");
  EXPECT_EQ(driver.Text(*dlg, kAgc), "Enable");
  EXPECT_EQ(driver.Text(*dlg, kPaRamp), "Disable");
  EXPECT_EQ(driver.Text(*dlg, kMatchingNetwork), "+13 dBm");
  // The +13 dBm matching network offers 14 transmit powers, where +18 dBm offers 19 (see
  // MatchingNetworkKeepsTheSameDbm).
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 14u);
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+13 dBm");
  // The four buck controls stay hidden at start, and of the two file buttons only Export is shown.
  for (int buck : {kBuckDcdc, kBuckCurrent, kBuckVoltage, kBuckDcdcLabel}) EXPECT_FALSE(driver.Visible(*dlg, buck));
  EXPECT_FALSE(driver.Visible(*dlg, kImportButton));
  EXPECT_TRUE(driver.Visible(*dlg, kExportButton));
  // The diagram texts follow the pages' start values.
  EXPECT_EQ(driver.Text(*dlg, kPreambleLengthText), "32 Bytes");
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "0x 55");
  EXPECT_EQ(driver.Text(*dlg, kSyncValueText), "0x F398A7A7");
  EXPECT_EQ(driver.Text(*dlg, kDataText), "128 Bytes");
  EXPECT_EQ(driver.Text(*dlg, kWhitenText), "No FEC/ Whiten");
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(Kv610Test, MenusCarryTheirCommandsAndCustomBurnIsGreyed) {
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdCatalogue));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdClose));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdExport));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdImport));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdAbout));
  EXPECT_TRUE(dlg->HasMenuCommand(kCmdCustomBurn));
  // MenuCommand returns false for a greyed item: Custom Burn is in the menu but cannot be chosen.
  EXPECT_FALSE(driver.MenuCommand(*dlg, kCmdCustomBurn));
  EXPECT_FALSE(dlg->HasMenuCommand(kCmdBurn));  // only sent, never chosen
  // Close and Catalogue must be separate command ids, or the enabled checks above would test one
  // entry twice.
  EXPECT_NE(kCmdClose, kCmdCatalogue);
}

// Neither Enter nor Esc closes the window, whether pressed in the main window or in a page, and no
// exit question is asked.
TEST_F(Kv610Test, EnterAndEscDoNotCloseIt) {
  driver.Key(*dlg, kFrequency, Qt::Key_Return);
  driver.Key(*dlg, kFrequency, Qt::Key_Escape);
  driver.Key(dlg->Page1(), CDlgPage1::kLength, Qt::Key_Escape);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(Kv610Test, DataRateProposesTheDeviationAndOokShowsNa) {
  // Retyping the data rate rewrites the deviation at once, with a ratio that differs by rate: 8
  // gives 16.00, twice the rate.
  ASSERT_TRUE(driver.Retype(*dlg, kDataRate, "250"));
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "62.50");  // factor 0.5
  ASSERT_TRUE(driver.Retype(*dlg, kDataRate, "8"));
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "16.00");  // 8 kbps is in the 8..15 band
  // Choosing OOK resets the data rate to 1.00, narrows the label's range to 0.1-40 and disables
  // the deviation edit, which shows "NA" while the window still keeps a computed deviation text.
  ASSERT_TRUE(driver.Select(*dlg, kModulation, "OOK"));
  EXPECT_EQ(driver.Text(*dlg, kDataRateLabel), "Data Rate (0.1-40Kbps)");
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "1.00");
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "NA");
  EXPECT_FALSE(driver.Enabled(*dlg, kDeviation));
  EXPECT_EQ(dlg->DeviationText(), "2.50");  // computed, not shown
  // Going back to FSK restores the 10.00 and 20.00 defaults and enables the deviation again.
  ASSERT_TRUE(driver.Select(*dlg, kModulation, "FSK"));
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "10.00");
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "20.00");
  EXPECT_TRUE(driver.Enabled(*dlg, kDeviation));
}

// Each case selects a modulation, types a rate and leaves the edit. A refused text raises one
// range message owned by the main window and resets the edit to that modulation's default, which
// is 10.00 for GFSK and 1.00 for OOK.
TEST_F(Kv610Test, DataRateRangeCheckOnLeaving) {
  struct Case {
    const char* modulation;
    const char* typed;
    const char* after;  // nullptr: no message, text stays
  };
  // GFSK accepts 0 to 300, and OOK accepts 40 but not 0.05. The whole text must be a number, so
  // "12abc" and the empty text fail while "1e2" passes as 100.
  const Case cases[] = {
      {"GFSK", "0", nullptr},         {"GFSK", "300", nullptr},   {"GFSK", "301", "10.00"},
      {"GFSK", "abc", "10.00"},       {"OOK", "0.05", "1.00"},    {"OOK", "40", nullptr},
      {"OOK", "", "1.00"},           {"GFSK", "12abc", "10.00"}, {"GFSK", "1e2", nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.Select(*dlg, kModulation, c.modulation));
    ASSERT_TRUE(driver.Retype(*dlg, kDataRate, c.typed));
    // Boxes raised by Select or Retype are cleared, so only what the check on leaving raises is
    // counted.
    driver.ClearBoxes();
    driver.Leave(*dlg, kDataRate);
    if (c.after == nullptr) {
      EXPECT_TRUE(driver.Boxes().empty()) << c.typed;
      EXPECT_EQ(driver.Text(*dlg, kDataRate), c.typed);
    } else {
      ASSERT_EQ(driver.Boxes().size(), 1u) << c.typed;
      EXPECT_EQ(driver.Boxes()[0].text, "数值超过范围!");
      EXPECT_EQ(driver.Boxes()[0].caption, "错误");
      EXPECT_EQ(driver.Boxes()[0].owner.data(), dlg.get());
      EXPECT_EQ(driver.Text(*dlg, kDataRate), c.after) << c.typed;
    }
  }
}

// At a 26 MHz crystal, leaving the crystal edit checks both data rate and deviation. Here 200 kbps
// is cut to 150 and a deviation of 120 to 100, each with its own message, the data rate's first.
TEST_F(Kv610Test, CrystalCheckAt26MHz) {
  ASSERT_TRUE(driver.Retype(*dlg, kDataRate, "200"));
  ASSERT_TRUE(driver.Retype(*dlg, kDeviation, "120"));
  ASSERT_TRUE(driver.Retype(*dlg, kXtal, "26"));
  driver.Leave(*dlg, kXtal);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"数据率超过范围", "发射频偏超过范围"}));
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "150");
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "100");
  driver.ClearBoxes();
  // With the rate at 150 a deviation of 80 passes, while 20 is raised to 75 with the deviation
  // message, so the check has a lower limit as well.
  ASSERT_TRUE(driver.Retype(*dlg, kDeviation, "80"));
  driver.Leave(*dlg, kXtal);
  EXPECT_TRUE(driver.Boxes().empty());
  ASSERT_TRUE(driver.Retype(*dlg, kDeviation, "20"));
  driver.Leave(*dlg, kXtal);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"发射频偏超过范围"}));
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "75");
  // Any other crystal: no check at all.
  driver.ClearBoxes();
  // 290 lies above the 150 cut applied at 26 MHz, yet it passes untouched at 26.5 MHz.
  ASSERT_TRUE(driver.Retype(*dlg, kDataRate, "290"));
  ASSERT_TRUE(driver.Retype(*dlg, kXtal, "26.5"));
  driver.Leave(*dlg, kXtal);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "290");
}

TEST_F(Kv610Test, CrystalCheckUnderOokLeavesTheNaDeviationAlone) {
  ASSERT_TRUE(driver.Select(*dlg, kModulation, "OOK"));
  ASSERT_TRUE(driver.Retype(*dlg, kXtal, "26"));
  driver.Leave(*dlg, kXtal);
  EXPECT_TRUE(driver.Boxes().empty());  // no number prompt for "NA", no deviation message
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "NA");
}

TEST_F(Kv610Test, AFieldWithoutANumberStopsTheReadWithTheNumberPrompt) {
  // The number prompt comes before the deviation message. The data rate 200 is left as typed,
  // although 150 is the limit applied at 26 MHz in CrystalCheckAt26MHz.
  ASSERT_TRUE(driver.Retype(*dlg, kDataRate, "200"));
  ASSERT_TRUE(driver.Retype(*dlg, kFrequency, "433.9x"));
  ASSERT_TRUE(driver.Retype(*dlg, kXtal, "26"));
  driver.Leave(*dlg, kXtal);
  // XTAL was read, the frequency stopped the read: the data rate keeps its
  // last read value (none yet) and passes.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"请输入一个数字。", "发射频偏超过范围"}));
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "200");
}

// The transmit power is kept by its dBm text when the network changes: +13 dBm stays selected in
// the 19-item +18 list, and +10 dBm survives the return to +13.
TEST_F(Kv610Test, MatchingNetworkKeepsTheSameDbm) {
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+18 dBm"));
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 19u);
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+13 dBm");
  ASSERT_TRUE(driver.Select(*dlg, kTxPower, "+10 dBm"));
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+13 dBm"));
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 14u);
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+10 dBm");
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+18 dBm"));
  // +17 dBm, picked in the +18 list, ends at +13 dBm after the switch to the +13 network.
  ASSERT_TRUE(driver.Select(*dlg, kTxPower, "+17 dBm"));
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+13 dBm"));
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+13 dBm");
  // The same network again changes nothing.
  ASSERT_TRUE(driver.Select(*dlg, kTxPower, "+5 dBm"));
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+13 dBm"));
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+5 dBm");
}

// Each handler is called with its combo's selection cleared to -1. The expected texts and lists
// are the start values, so a handler with nothing selected must leave its controls as they were.
TEST_F(Kv610Test, HandlersWithoutASelectionChangeNothing) {
  dlg->SetCurSel(kMatchingNetwork, -1);
  dlg->OnCbnSelchangeMatchingNetwork();
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 14u);
  dlg->SetCurSel(kBuckDcdc, -1);
  dlg->OnCbnSelchangeBuckDcdc();
  EXPECT_EQ(driver.Items(*dlg, kBuckCurrent), (std::vector<std::string>{"NA", "NA"}));
  dlg->SetCurSel(kPacketMode, -1);
  dlg->OnCbnSelchangePacketMode();
  EXPECT_EQ(Tabs().TabCount(), 5);
  CDlgPage2& sync = dlg->Page2();
  sync.SetCurSel(CDlgPage2::kLength, -1);
  sync.OnCbnSelchangeSyncLength();
  EXPECT_EQ(sync.Text(CDlgPage2::kValue), "F398A7A7");
  CDlgPage4& address = dlg->Page4();
  address.SetCurSel(CDlgPage4::kDataLength, -1);
  address.OnCbnSelchangeAddrDataLength();
  EXPECT_EQ(address.Text(CDlgPage4::kValue), "A1A2A3A4");
  CDlgPage7& crc = dlg->Page7();
  crc.SetCurSel(CDlgPage7::kPolynomial, -1);
  crc.SetCurSel(CDlgPage7::kLength, -1);
  crc.OnCbnSelchangeCrcLength();
  EXPECT_EQ(crc.Text(CDlgPage7::kInit), "FFFF");
  crc.OnCbnSelchangeCrcPolynomial();
  EXPECT_EQ(driver.Text(*dlg, kCrcText), "");
  CDlgPage0& basic = dlg->Page0();
  basic.SetCurSel(CDlgPage0::kDirectMode, -1);
  basic.OnCbnSelchangeDirectMode();
  basic.SetCurSel(CDlgPage0::kTxPin, -1);
  basic.OnCbnSelchangeTxPin();
  // The RX pin list is still the single "NA" it holds at start; the TX pin handler did not rebuild
  // it.
  EXPECT_EQ(basic.Items(CDlgPage0::kRxPin), std::vector<std::string>{"NA"});
}

TEST_F(Kv610Test, BuckDcdcListsFollowTheSwitch) {
  // At index 1 of the buck switch the voltage list runs from 1.7V to 1.4V, and the current list is
  // refilled and enabled at the index it held while it read "NA". At index 2 the current list is
  // back to two "NA" and disabled.
  dlg->SetCurSel(kBuckDcdc, 1);
  dlg->OnCbnSelchangeBuckDcdc();
  EXPECT_EQ(driver.Items(*dlg, kBuckVoltage), (std::vector<std::string>{"1.7V", "1.6V", "1.5V", "1.4V"}));
  EXPECT_EQ(driver.Text(*dlg, kBuckCurrent), "Max");  // the index is kept
  EXPECT_TRUE(driver.Enabled(*dlg, kBuckCurrent));
  dlg->SetCurSel(kBuckDcdc, 2);
  dlg->OnCbnSelchangeBuckDcdc();
  EXPECT_EQ(driver.Items(*dlg, kBuckCurrent), (std::vector<std::string>{"NA", "NA"}));
  EXPECT_FALSE(driver.Enabled(*dlg, kBuckCurrent));
}

TEST_F(Kv610Test, CloseAsksFromTheCloseBoxAndTheMenu) {
  // The reply is set before the close, so the box raised by the close gets Cancel.
  driver.AnswerBox(platform::kIdCancel);
  driver.CloseBox(*dlg);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  const auto box = driver.Boxes()[0];
  EXPECT_EQ(box.text, "Are you sure to exit?");
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.buttons, platform::BoxButtons::OkCancel);
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  // The exit question has no owner window and is not system modal, unlike the range messages,
  // which the window owns.
  EXPECT_EQ(box.owner.data(), nullptr);
  EXPECT_FALSE(box.systemModal);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(platform::QuitPending());
  // With OK set, the menu's Close hides the window and leaves a quit with code 0, which TakeQuit
  // returns.
  driver.AnswerBox(platform::kIdOk);
  ASSERT_TRUE(driver.MenuCommand(*dlg, kCmdClose));
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(platform::TakeQuit(), 0);
}

TEST_F(Kv610Test, CommandsWithoutAMenuItemReachTheWindow) {
  // Nothing opens the burn window in this build, but the command is taken.
  driver.SendCommand(*dlg, kCmdBurn);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(Kv610Test, AboutShowsTheVersionAndClosesWithItsButton) {
  bool seen = false;
  // The About box runs modally, so its checks sit in WhenModal. Clicking its button with id 1 ends
  // that loop, which lets MenuCommand return.
  driver.WhenModal([&](QWidget& window) {
    auto* about = qobject_cast<platform::Dialog*>(&window);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle().toStdString(), "About");
    seen = true;
    EXPECT_TRUE(driver.Click(*about, 1));
  });
  ASSERT_TRUE(driver.MenuCommand(*dlg, kCmdAbout));
  EXPECT_TRUE(seen);
}

// Scrolling moves the content and never reads or rewrites the radio edits.
TEST_F(Kv610Test, ScrollingLeavesTheRadioEditsAsTyped) {
  EXPECT_FALSE(dlg->HScrollBar()->isVisible());
  dlg->resize(1900, 800);
  // Pump runs pending events, so the resize has reached the window before the scroll info is read.
  platform::TestDriver::Pump();
  const auto h = dlg->GetHScrollInfo();
  // Both values use integer division: 1131*50/1114 is 56550/1114, which truncates to 50, and
  // 1131*20/1114 is 22620/1114, which truncates to 20.
  EXPECT_EQ(h.max, 1131 * 50 / 1114);
  EXPECT_EQ(h.page, 1131 * 20 / 1114);
  ASSERT_TRUE(driver.Retype(*dlg, kFrequency, "868.3125"));
  const QPoint before = At(kFrequency);
  // One line step on each bar moves the controls 10 to the left and 3 up. The edits keep their
  // texts because scrolling only moves them.
  ASSERT_TRUE(driver.Scroll(*dlg, Qt::Horizontal, platform::ScrollCode::LineDown));
  ASSERT_TRUE(driver.Scroll(*dlg, Qt::Vertical, platform::ScrollCode::LineDown));
  EXPECT_EQ(At(kFrequency), before + QPoint(-10, -3));
  EXPECT_EQ(driver.Text(*dlg, kFrequency), "868.3125");
  EXPECT_EQ(driver.Text(*dlg, kXtal), "30.000000");
  // The left end scrolls back; a step past it does nothing.
  ASSERT_TRUE(driver.Scroll(*dlg, Qt::Horizontal, platform::ScrollCode::Top));
  // Top returns to position 0, and LineUp at 0 stays at 0. The vertical offset of -3 remains,
  // since only the horizontal bar moved.
  ASSERT_TRUE(driver.Scroll(*dlg, Qt::Horizontal, platform::ScrollCode::LineUp));
  EXPECT_EQ(dlg->GetHScrollInfo().pos, 0);
  EXPECT_EQ(At(kFrequency), before + QPoint(0, -3));
}

// Two tool windows keep their own state: a page of one never drives the other.
TEST_F(Kv610Test, TwoWindowsAtOnceKeepTheirOwnState) {
  // Make gives a second window next to dlg, and each keeps its own previous network, packet mode,
  // pages and tab selection.
  auto second = Make();
  ASSERT_TRUE(driver.Select(*second, kMatchingNetwork, "+18 dBm"));
  ASSERT_TRUE(driver.Select(*dlg, kMatchingNetwork, "+18 dBm"));  // its own previous network: +13
  // The 19-item list shows that dlg saw its own change from +13 to +18, which the second window's
  // choice had no part in.
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 19u);
  // The second window goes to Packet Mode 3 with eight tabs while dlg stays in Packet Mode 2 with
  // five, and a preamble change on dlg's page shows only in dlg's diagram.
  ASSERT_TRUE(driver.Select(*second, kPacketMode, "Packet Mode 3"));
  ASSERT_TRUE(Choose(dlg->Page1(), CDlgPage1::kPreamble, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "Disable");
  EXPECT_EQ(driver.Text(*second, kPreambleValueText), "0x 55");
  // OOK on dlg sets only dlg's deviation text, to 2.50; the second window keeps 20.00, both shown
  // and stored.
  ASSERT_TRUE(driver.Select(*dlg, kModulation, "OOK"));
  EXPECT_EQ(driver.Text(*second, kDeviation), "20.00");
  EXPECT_EQ(second->DeviationText(), "20.00");
  EXPECT_EQ(dlg->DeviationText(), "2.50");
  EXPECT_EQ(TabTexts().size(), 5u);
  EXPECT_EQ(second->ControlAs<platform::TabControl>(kTab)->TabCount(), 8);
  // dlg's CRC button selects its CRC tab, which is index 4 in Packet Mode 2, while the second
  // window's tab stays at 0.
  ASSERT_TRUE(driver.Click(*dlg, kCrcButton));
  EXPECT_EQ(Tabs().CurSel(), 4);
  EXPECT_EQ(second->ControlAs<platform::TabControl>(kTab)->CurSel(), 0);
}

}  // namespace
}  // namespace kv::kv610::test
