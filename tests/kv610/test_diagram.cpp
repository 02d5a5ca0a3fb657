// The packet-structure diagram: blocks and bars of each mode at their design
// places, at two window sizes and while scrolled; the field buttons; pictures
// for the docs.
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Kv610Fixture.h"
#include "tests/support/Pictures.h"

namespace kv::kv610::test {
namespace {

using namespace id;

struct Place {
  int id, x, y;
};

// Every field control a mode shows, at its design point.
const std::vector<std::vector<Place>> kModeBlocks = {
    // Direct: the two pin groups.
    {{kTxButton, 300, 294}, {kTxPinText, 237, 294}, {kTxLine1, 237, 314}, {kTxLine3, 445, 222},
     {kRxButton, 580, 294}, {kRxPinText, 700, 294}, {kRxLine2, 555, 314}, {kRxLine3, 555, 224}},
    // Packet Mode 0.
    {{kPreambleButton, 300, 294}, {kPreambleBoxBelow, 300, 334}, {kPreambleValueText, 335, 344},
     {kSyncButton, 416, 294}, {kSyncValueText, 436, 344}, {kDataButton, 570, 294}, {kDataBox, 570, 334},
     {kDataText, 635, 344}, {kWhitenBar, 570, 262}, {kWhitenText, 580, 254}},
    // Packet Mode 1.
    {{kPreambleButton, 220, 294}, {kSyncButton, 336, 294}, {kDataButton, 490, 294}, {kCrcButton, 680, 294},
     {kCrcText, 700, 344}, {kWhitenBar, 490, 235}, {kWhitenText, 555, 227}, {kPayloadCrcBar, 490, 262},
     {kPayloadCrcText, 535, 254}},
    // Packet Mode 2.
    {{kPreambleButton, 150, 294}, {kSyncButton, 266, 294}, {kLengthButton, 420, 294}, {kLengthText, 455, 344},
     {kDataButton, 535, 294}, {kCrcButton, 725, 294}, {kWhitenBar, 420, 235}, {kWhitenText, 540, 227},
     {kPayloadCrcBar, 420, 262}, {kPayloadCrcText, 520, 254}},
    // Packet Mode 3.
    {{kPreambleButton, 20, 294}, {kSyncButton, 136, 294}, {kLengthButton, 290, 294}, {kAddressButton, 405, 294},
     {kAddressText, 425, 344}, {kSeqnumButton, 520, 294}, {kSeqnumBox, 520, 334}, {kSeqnumText, 550, 344},
     {kFcs2Button, 622, 294}, {kDataButton, 723, 294}, {kCrcButton, 913, 294}, {kWhitenBar, 290, 235},
     {kWhitenText, 540, 227}, {kDataCrcBar, 723, 262}, {kDataCrcText, 783, 254}},
};

// The bars' sizes per mode, in design units.
struct Bar {
  int id, w, h;
};
const std::vector<std::vector<Bar>> kModeBars = {
    {},
    {{kWhitenBar, 191, 33}},
    {{kWhitenBar, 306, 60}, {kPayloadCrcBar, 191, 33}},
    {{kWhitenBar, 421, 60}, {kPayloadCrcBar, 306, 33}},
    {{kWhitenBar, 739, 60}, {kDataCrcBar, 191, 33}},
};

const int kAllBlocks[] = {kPreambleButton, kSyncButton, kLengthButton, kAddressButton, kSeqnumButton,
                          kFcs2Button, kDataButton, kCrcButton, kTxButton, kRxButton,
                          kWhitenBar, kPayloadCrcBar, kDataCrcBar};

void CheckModes(CPelcorDlg& dlg, platform::TestDriver& driver) {
  const ClientPixels c = dlg.MeasuredClient();
  auto design = [&](int x, int y) { return QPoint(x * c.width / 1114, y * c.height / 682); };
  for (int m : {0, 1, 2, 3, 4, 3}) {
    SCOPED_TRACE("mode " + std::to_string(m) + " client " + std::to_string(c.width));
    ASSERT_TRUE(driver.Select(dlg, kPacketMode, m));
    std::vector<int> shown;
    for (const Place& p : kModeBlocks[static_cast<std::size_t>(m)]) {
      EXPECT_TRUE(driver.Visible(dlg, p.id)) << p.id;
      EXPECT_EQ(dlg.ControlRect(p.id).topLeft(), design(p.x, p.y)) << p.id;
      shown.push_back(p.id);
    }
    for (int id : kAllBlocks) {
      if (std::find(shown.begin(), shown.end(), id) == shown.end()) {
        EXPECT_FALSE(driver.Visible(dlg, id)) << "hidden " << id;
      }
    }
    for (const Bar& b : kModeBars[static_cast<std::size_t>(m)]) {
      EXPECT_EQ(dlg.ControlRect(b.id).size(), QSize(b.w * c.width / 1114, b.h * c.height / 682)) << b.id;
    }
    // Controls keep their template size wherever they go.
    EXPECT_EQ(dlg.ControlRect(kDataButton).width(), dlg.DluX(109));
  }
}

TEST_F(Kv610Test, EachModePlacesItsBlocksInTheDesignSpace) {
  ASSERT_EQ(dlg->MeasuredClient().width, 1131);
  ASSERT_EQ(dlg->MeasuredClient().height, dlg->ClientSize().height());
  CheckModes(*dlg, driver);
}

TEST_F(Kv610Test, AnotherWindowSizeScalesThePlaces) {
  auto large = Make(10);  // 10-point base units: another client size
  ASSERT_GT(large->MeasuredClient().width, dlg->MeasuredClient().width);
  CheckModes(*large, driver);
  // The tab items and the page rectangle follow the same scale.
  const auto& tabs = *large->ControlAs<platform::TabControl>(kTab);
  EXPECT_EQ(tabs.Bar()->height(), large->MeasuredClient().height * 25 / 682);
  EXPECT_EQ(large->Page0().geometry().left(), large->MeasuredClient().width / 1114);
}

TEST_F(Kv610Test, StartStateDrawsPacketMode2WithoutTheManchesterBox) {
  for (const Place& p : kModeBlocks[3]) {
    EXPECT_TRUE(driver.Visible(*dlg, p.id)) << p.id;
    EXPECT_EQ(At(p.id), Design(p.x, p.y)) << p.id;
  }
  EXPECT_FALSE(driver.Visible(*dlg, kSyncManchesterText));
  EXPECT_FALSE(driver.Visible(*dlg, kSyncBoxAbove));
  EXPECT_FALSE(driver.Visible(*dlg, kAddressButton));
  EXPECT_FALSE(driver.Visible(*dlg, kTxButton));
}

// Where every control of a main window is and whether it shows.
using Layout = std::map<int, std::pair<bool, QRect>>;
Layout LayoutOf(const CPelcorDlg& w) {
  Layout layout;
  for (const auto& c : w.Template().controls) {
    if (c.id > 0) layout[c.id] = {w.IsShown(c.id), w.ControlRect(c.id)};
  }
  return layout;
}

// Steps a bar with `code` until it moves no further.
void ScrollWhileItMoves(platform::TestDriver& driver, CPelcorDlg& w, Qt::Orientation bar, platform::ScrollCode code) {
  const auto at = [&] { return bar == Qt::Horizontal ? w.Scroll().horizontal : w.Scroll().vertical; };
  for (int i = 0; i < 1000; ++i) {
    const int before = at();
    ASSERT_TRUE(driver.Scroll(w, bar, code));
    if (at() == before) break;
  }
}

void ScrollToTheEnds(platform::TestDriver& driver, CPelcorDlg& w) {
  ScrollWhileItMoves(driver, w, Qt::Horizontal, platform::ScrollCode::LineDown);
  ScrollWhileItMoves(driver, w, Qt::Vertical, platform::ScrollCode::LineDown);
  ASSERT_GT(w.Scroll().horizontal, 0);
  ASSERT_GT(w.Scroll().vertical, 0);
}

void ScrollToTheOrigin(platform::TestDriver& driver, CPelcorDlg& w) {
  ASSERT_TRUE(driver.Scroll(w, Qt::Horizontal, platform::ScrollCode::Top));
  ScrollWhileItMoves(driver, w, Qt::Vertical, platform::ScrollCode::LineUp);
  ASSERT_EQ(w.Scroll().horizontal, 0);
  ASSERT_EQ(w.Scroll().vertical, 0);
}

// Chooses a list entry on a page of `w` through its tab.
bool ChooseOn(platform::TestDriver& driver, CPelcorDlg& w, KvPage& page, int id, const char* item) {
  auto& tabs = *w.ControlAs<platform::TabControl>(kTab);
  for (int tab = 0; tab < tabs.TabCount(); ++tab) {
    if (w.PageOfTab(tab) != &page) continue;
    if (w.CurrentTab() != tab && !driver.SelectTab(w, kTab, tab)) return false;
    return driver.Select(page, id, item);
  }
  return false;
}

struct PlacementCase {
  const char* name;
  std::function<void(platform::TestDriver&, CPelcorDlg&)> before;  // at the origin
  std::function<void(platform::TestDriver&, CPelcorDlg&)> placing;  // while scrolled
};

void ChooseMode(platform::TestDriver& driver, CPelcorDlg& w, const char* mode) {
  ASSERT_TRUE(driver.Select(w, kPacketMode, mode));
}
void Import(platform::TestDriver& driver, CPelcorDlg& w, const char* golden) {
  driver.AnswerFile(std::string(KV610_GOLDEN_DIR) + "/" + golden);
  ASSERT_TRUE(driver.MenuCommand(w, kCmdImport));
  EXPECT_TRUE(driver.Boxes().empty());
}

const PlacementCase kPlacements[] = {
    {"Direct", {}, [](auto& d, auto& w) { ChooseMode(d, w, "Direct"); }},
    {"PacketMode0", {}, [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 0"); }},
    {"PacketMode1", {}, [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 1"); }},
    {"PacketMode2", {}, [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 2"); }},
    {"PacketMode3", {}, [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 3"); }},
    {"AddressFieldEnable", [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 3"); },
     [](auto& d, auto& w) { ASSERT_TRUE(ChooseOn(d, w, w.Page4(), CDlgPage4::kAddressField, "Enable")); }},
    {"AddressFirst",
     [](auto& d, auto& w) {
       ChooseMode(d, w, "Packet Mode 3");
       ASSERT_TRUE(ChooseOn(d, w, w.Page4(), CDlgPage4::kAddressField, "Enable"));
     },
     [](auto& d, auto& w) { ASSERT_TRUE(ChooseOn(d, w, w.Page4(), CDlgPage4::kPositionSelect, "Address First")); }},
    {"CrcRange", [](auto& d, auto& w) { ChooseMode(d, w, "Packet Mode 3"); },
     [](auto& d, auto& w) {
       ASSERT_TRUE(ChooseOn(d, w, w.Page7(), CDlgPage7::kRange, "All Payload"));
       ASSERT_TRUE(ChooseOn(d, w, w.Page7(), CDlgPage7::kRange, "Data Field"));
     }},
    {"ImportPacketMode3", {}, [](auto& d, auto& w) { Import(d, w, "packet_mode_3.h"); }},
    {"ImportDirect", {}, [](auto& d, auto& w) { Import(d, w, "direct_sync_rx.h"); }},
};

// Each placement made while the window is scrolled to the far end of both
// bars, once scrolled back, is the one made at the origin: on a window fitted
// to a small screen and on a wide one, whose scroll ranges are its own.
TEST_F(Kv610Test, APlacementMadeWhileScrolledIsTheOneMadeAtTheOrigin) {
  const QSize sizes[] = {{800, 450}, {1900, 800}};
  for (const QSize size : sizes) {
    for (const PlacementCase& c : kPlacements) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.width()));
      auto still = Make();
      auto scrolled = Make();
      for (CPelcorDlg* w : {still.get(), scrolled.get()}) {
        w->resize(size);
        platform::TestDriver::Pump();
        if (c.before) c.before(driver, *w);
      }
      c.placing(driver, *still);
      ScrollToTheEnds(driver, *scrolled);
      c.placing(driver, *scrolled);
      ScrollToTheOrigin(driver, *scrolled);
      const Layout expected = LayoutOf(*still);
      const Layout got = LayoutOf(*scrolled);
      for (const auto& [id, place] : expected) {
        EXPECT_EQ(got.at(id).first, place.first) << "shown " << id;
        EXPECT_EQ(got.at(id).second, place.second) << "place " << id;
      }
    }
  }
}

// The pin lines of "Direct" meet their boxes and corners at any font size:
// none falls short of its box or runs into it.
TEST_F(Kv610Test, DirectPinLinesJoinTheirBoxesAndCorners) {
  auto large = Make(10);
  for (CPelcorDlg* window : {dlg.get(), large.get()}) {
    SCOPED_TRACE("client " + std::to_string(window->MeasuredClient().width));
    ASSERT_TRUE(driver.Select(*window, kPacketMode, 0));
    auto r = [&](int id) { return window->ControlRect(id); };
    EXPECT_EQ(r(kTxLine1).right() + 1, r(kTxButton).left());
    EXPECT_EQ(r(kTxLine2).left(), r(kTxButton).right() + 1);
    EXPECT_EQ(r(kTxLine2).right(), r(kTxLine3).right());
    EXPECT_EQ(r(kTxLine3).bottom(), r(kTxLine2).bottom());
    EXPECT_LT(r(kTxLine3).top(), r(kTxButton).top());
    EXPECT_EQ(r(kRxLine3).bottom(), r(kRxLine2).bottom());
    EXPECT_EQ(r(kRxLine2).left(), r(kRxLine3).left());
    EXPECT_EQ(r(kRxLine2).right() + 1, r(kRxButton).left());
    EXPECT_EQ(r(kRxLine1).left(), r(kRxButton).right() + 1);
    // The horizontal lines cross their boxes' middle height.
    for (auto [line, box] : {std::pair{kTxLine1, kTxButton}, {kRxLine2, kRxButton}}) {
      EXPECT_GT(r(line).top(), r(box).top());
      EXPECT_LT(r(line).bottom(), r(box).bottom());
    }
  }
}

TEST_F(Kv610Test, CrcRangeMovesTheCrcBar) {
  Mode("Packet Mode 3");
  CDlgPage7& crc = dlg->Page7();
  ASSERT_TRUE(Choose(crc, CDlgPage7::kRange, "All Payload"));
  EXPECT_TRUE(driver.Visible(*dlg, kPayloadCrcBar));
  EXPECT_FALSE(driver.Visible(*dlg, kDataCrcBar));
  const ClientPixels c = dlg->MeasuredClient();
  EXPECT_EQ(dlg->ControlRect(kPayloadCrcBar), QRect(Design(290, 262), QSize(624 * c.width / 1114, 33 * c.height / 682)));
  EXPECT_EQ(At(kPayloadCrcText), Design(520, 254));
  // Entering the mode again keeps the bar of the chosen range.
  Mode("Packet Mode 3");
  EXPECT_EQ(crc.Text(CDlgPage7::kRange), "All Payload");
  EXPECT_TRUE(driver.Visible(*dlg, kPayloadCrcBar));
  EXPECT_FALSE(driver.Visible(*dlg, kDataCrcBar));
  ASSERT_TRUE(Choose(crc, CDlgPage7::kRange, "Data Field"));
  EXPECT_FALSE(driver.Visible(*dlg, kPayloadCrcBar));
  EXPECT_TRUE(driver.Visible(*dlg, kDataCrcBar));
  EXPECT_EQ(At(kDataCrcBar), Design(723, 262));
}

TEST_F(Kv610Test, FieldButtonsOpenTheirTabs) {
  struct Case {
    const char* mode;
    int button;
    int tab;  // -1: nothing happens
  };
  const Case cases[] = {
      {"Packet Mode 3", kSeqnumButton, 5}, {"Packet Mode 3", kFcs2Button, 6}, {"Packet Mode 3", kCrcButton, 7},
      {"Packet Mode 3", kDataButton, 3},   {"Packet Mode 2", kDataButton, 0}, {"Packet Mode 2", kCrcButton, 4},
      {"Packet Mode 2", kLengthButton, 3}, {"Packet Mode 1", kDataButton, 3}, {"Packet Mode 0", kSyncButton, 2},
      {"Packet Mode 0", kDataButton, 0},
  };
  for (const Case& c : cases) {
    Mode(c.mode);
    ASSERT_TRUE(driver.SelectTab(*dlg, kTab, 1));
    ASSERT_TRUE(driver.Click(*dlg, c.button)) << c.mode << " " << c.button;
    EXPECT_EQ(Tabs().CurSel(), c.tab) << c.mode << " " << c.button;
    EXPECT_TRUE(dlg->PageOfTab(c.tab)->isVisible());
  }
  // The Address button of Packet Mode 1 opens tab 4, which is the CRC page there.
  Mode("Packet Mode 1");
  dlg->Command(kAddressButton);
  EXPECT_EQ(Tabs().CurSel(), 4);
  EXPECT_TRUE(dlg->Page7().isVisible());
  // CRC in Packet Mode 0, Data in Direct: nothing.
  Mode("Packet Mode 0");
  dlg->Command(kCrcButton);
  EXPECT_EQ(Tabs().CurSel(), 0);
  Mode("Direct");
  dlg->Command(kDataButton);
  EXPECT_EQ(Tabs().CurSel(), 0);
  ASSERT_TRUE(driver.Click(*dlg, kTxButton));  // does nothing
  EXPECT_TRUE(driver.Boxes().empty());
}

// A picture of the tool in each packet mode (the documentation's, see
// scripts/update-pictures.sh), each from a fresh window so that every field
// shows its start choice.
TEST_F(Kv610Test, SavePicturesForTheDocumentation) {
  const std::string dir = kv::test::PictureFolder("kv610");
  const char* files[] = {"kv610-direct.png", "kv610-packet-mode-0.png", "kv610-packet-mode-1.png",
                         "kv610-packet-mode-2.png", "kv610-packet-mode-3.png"};
  for (int mode = 0; mode < 5; ++mode) {
    auto window = Make();
    if (mode != 3) {
      ASSERT_TRUE(driver.Select(*window, kPacketMode, mode));
    }
    if (mode == 4) {
      // The fields of Packet Mode 3 on, as an engineer would set them.
      for (auto [page, list] : {std::pair<KvPage*, int>{&window->Page4(), CDlgPage4::kAddressField},
                                {&window->Page5(), CDlgPage5::kSeqnumField},
                                {&window->Page6(), CDlgPage6::kFcs2Field}}) {
        page->SetCurSel(list, 1);
      }
      window->Page4().OnCbnSelchangeAddressField();
      window->Page5().OnCbnSelchangeSeqnumField();
      window->Page6().OnCbnSelchangeFcs2Field();
    }
    EXPECT_TRUE(kv::test::SaveSettledPicture(*window, dir + "/" + files[mode]));
  }
}

}  // namespace
}  // namespace kv::kv610::test
