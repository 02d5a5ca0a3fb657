// Tab items removed and sized, the wheel over the tab row, the horizontal
// scroll bar, greyed menu items, commands without a menu item, the smaller
// control kinds, texts grown to the font and group boxes with their caption
// on the frame.
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include "Fixture.h"
#include "platform/EditControl.h"
#include "platform/GroupBoxControl.h"
#include "platform/TabControl.h"

namespace kv::platform::test {
namespace {

class Sample : public Dialog {
 public:
  explicit Sample(DialogTemplate t) : Dialog(std::move(t)) {}
  std::vector<std::pair<ScrollCode, int>> hscrolls;

 protected:
  void OnHScroll(ScrollCode code, int pos) override { hscrolls.emplace_back(code, pos); }
};

std::unique_ptr<Sample> Make(DialogTemplate t) {
  auto d = std::make_unique<Sample>(std::move(t));
  d->Create();
  d->show();
  TestDriver::Pump();
  return d;
}

TEST_F(PlatformTest, TabItemsRemovedSizedAndFocused) {
  auto d = Make(SampleTemplate());
  auto* tab = d->ControlAs<TabControl>(kTab);
  int changes = 0;
  d->On(kTab, Notify::TabChange, [&] { ++changes; });
  tab->SetItemSize(90, 25);
  EXPECT_EQ(tab->Bar()->height(), 25);
  EXPECT_EQ(tab->PageRect().top(), 27);
  tab->FocusItem(1);  // focusing another tab notifies, as the user's choice would
  EXPECT_EQ(changes, 1);
  tab->FocusItem(1);
  EXPECT_EQ(changes, 1);
  tab->DeleteItem(0);
  EXPECT_EQ(tab->TabCount(), 1);
  tab->DeleteAllItems();
  EXPECT_EQ(tab->TabCount(), 0);
  tab->InsertTab(0, "Basic");
  EXPECT_EQ(changes, 1);  // code changes do not notify
}

// The wheel over the tab row changes no tab: the row leaves it to the
// window, which scrolls.
TEST_F(PlatformTest, TheWheelOverTheTabRowChangesNoTab) {
  auto d = Make(SampleTemplate());
  auto* tab = d->ControlAs<TabControl>(kTab);
  ASSERT_EQ(tab->TabCount(), 2);
  int changes = 0;
  d->On(kTab, Notify::TabChange, [&] { ++changes; });
  QTabBar* bar = tab->Bar();
  for (int tabNow : {0, 1}) {
    tab->SetCurSel(tabNow);
    for (int delta : {-120, 120}) {
      const QPointF at = QRectF(bar->tabRect(tabNow)).center();
      QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(bar, &wheel);
      EXPECT_FALSE(wheel.isAccepted()) << "the row kept the wheel";
      EXPECT_EQ(tab->CurSel(), tabNow);
    }
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(PlatformTest, FindExactAfterWrapsAndIgnoresCase) {
  auto d = Make(SampleTemplate());
  d->ResetContent(kCombo);
  for (const char* item : {"NA", "Enable", "NA", "na"}) d->AddString(kCombo, item);
  EXPECT_EQ(d->FindExactAfter(kCombo, -1, "NA"), 0);
  EXPECT_EQ(d->FindExactAfter(kCombo, 0, "NA"), 2);
  EXPECT_EQ(d->FindExactAfter(kCombo, 2, "NA"), 3);  // case-insensitive
  EXPECT_EQ(d->FindExactAfter(kCombo, 3, "NA"), 0);  // wraps
  EXPECT_EQ(d->FindExactAfter(kCombo, 1, "enable"), 1);
  EXPECT_EQ(d->FindExactAfter(kCombo, 0, "Disable"), -1);
  d->SetDroppedWidth(kCombo, 180);
  EXPECT_GE(d->DroppedWidth(kCombo), 180);
}

TEST_F(PlatformTest, HorizontalScrollBarShowsByRangeAndPassesRequests) {
  auto d = Make(SampleTemplate());
  const QSize before = d->ClientSize();
  EXPECT_FALSE(driver.Scroll(*d, Qt::Horizontal, ScrollCode::LineDown));
  d->SetHScrollInfo({0, 50, 20, 0});
  EXPECT_TRUE(d->HScrollBar()->isVisible());
  EXPECT_LT(d->ClientSize().height(), before.height());
  EXPECT_TRUE(driver.Scroll(*d, Qt::Horizontal, ScrollCode::Bottom));
  EXPECT_TRUE(driver.Scroll(*d, Qt::Horizontal, ScrollCode::ThumbTrack, 7));
  ASSERT_EQ(d->hscrolls.size(), 2u);
  EXPECT_EQ(d->hscrolls[0].first, ScrollCode::Bottom);
  EXPECT_EQ(d->hscrolls[1], std::make_pair(ScrollCode::ThumbTrack, 7));
  d->SetHScrollPos(5);
  EXPECT_EQ(d->GetHScrollInfo().pos, 5);
  EXPECT_EQ(d->HScrollBar()->value(), 5);
}

TEST_F(PlatformTest, GreyedMenuItemsAndCommandsWithoutAMenuItem) {
  DialogTemplate t = SampleTemplate();
  t.grayedCommands = {32775};
  auto d = Make(t);
  int imports = 0, hidden = 0;
  d->OnCommand(32775, [&] { ++imports; });
  d->OnCommand(32778, [&] { ++hidden; });
  EXPECT_TRUE(d->HasMenuCommand(32775));
  EXPECT_FALSE(d->IsMenuCommandEnabled(32775));
  EXPECT_FALSE(driver.MenuCommand(*d, 32775));
  EXPECT_EQ(imports, 0);
  EXPECT_FALSE(driver.MenuCommand(*d, 32778));
  driver.SendCommand(*d, 32778);
  EXPECT_EQ(hidden, 1);
}

TEST_F(PlatformTest, FlatButtonsEtchedLinesUpperCaseEditsAndLinks) {
  DialogTemplate t = SampleTemplate();
  t.controls.push_back(MakeControl(2001, ControlKind::PushButton, "Data", 5, 5, 40, 14, style::kFlat));
  t.controls.push_back(MakeControl(2002, ControlKind::Frame, "", 5, 25, 40, 1, style::kEtched));
  t.controls.push_back(MakeControl(2003, ControlKind::Edit, "", 5, 30, 40, 12, style::kUpperCase));
  t.controls.push_back(MakeControl(2004, ControlKind::Label, "http://example.com", 5, 50, 80, 9, style::kLink));
  auto d = Make(t);
  EXPECT_TRUE(d->ControlAs<QPushButton>(2001)->isFlat());
  EXPECT_EQ(d->ControlAs<QFrame>(2002)->frameShape(), QFrame::HLine);
  ASSERT_TRUE(driver.Type(*d, 2003, "3f"));
  EXPECT_EQ(d->Text(2003), "3F");
  d->SetText(2003, "ab");  // text set by code stays as it is
  EXPECT_EQ(d->Text(2003), "ab");
  auto* link = d->ControlAs<QLabel>(2004);
  EXPECT_TRUE(link->openExternalLinks());
  EXPECT_NE(link->text().indexOf("href=\"http://example.com\""), -1);
}

// A centred label too narrow for its text grows to both sides and keeps its
// place: ControlRect and MoveControl speak of the place, the label's own
// rectangle holds the whole text. Tab items grow with their titles.
TEST_F(PlatformTest, TextsGrowFromTheirPlacesToFitTheFont) {
  DialogTemplate t = SampleTemplate();
  t.controls[0].styles = style::kCenter;
  t.controls[0].cx = 12;
  auto d = Make(std::move(t));
  auto* label = d->ControlAs<QLabel>(kLabel);
  const QRect place = d->ControlRect(kLabel);
  ASSERT_EQ(label->geometry(), place);  // nothing grows until asked
  d->SetFitTextsToFont(true);
  const int text = label->fontMetrics().horizontalAdvance("Label");
  EXPECT_GE(label->width(), text);
  EXPECT_EQ(d->ControlRect(kLabel), place);
  EXPECT_LE(std::abs(label->geometry().center().x() - place.center().x()), 1);

  d->SetText(kLabel, "A much longer label text");
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("A much longer label text"));
  d->MoveControl(kLabel, QRect(QPoint(100, 50), place.size()));
  EXPECT_EQ(d->ControlRect(kLabel), QRect(QPoint(100, 50), place.size()));
  EXPECT_LE(std::abs(label->geometry().center().x() - d->ControlRect(kLabel).center().x()), 1);

  auto* tab = d->ControlAs<TabControl>(kTab);
  tab->InsertTab(2, "A tab title far longer than its item");
  tab->SetItemSize(80, 20);
  QTabBar* bar = tab->Bar();
  EXPECT_NEAR(bar->tabRect(0).width(), 80, 2);  // a short title keeps the given width
  EXPECT_GT(bar->tabRect(2).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(2)));
}

// A group box is an etched frame whose top line runs through the middle of
// its caption, and nothing is drawn above that line.
TEST_F(PlatformTest, GroupBoxCaptionSitsOnItsFrame) {
  DialogTemplate t = SampleTemplate();
  t.controls.push_back({950, ControlKind::GroupBox, "COM Setting", 210, 40, 80, 40, style::kNone, 0, {}});
  auto d = Make(std::move(t));
  auto* box = d->ControlAs<GroupBoxControl>(950);
  ASSERT_NE(box, nullptr);
  const QImage picture = box->grab().toImage();
  const QRect frame = box->FrameRect();
  const QRect caption = box->CaptionRect();
  const QRgb line = box->palette().color(QPalette::Mid).rgb();
  auto at = [&](int x, int y) { return picture.pixelColor(x, y).rgb(); };
  EXPECT_LE(std::abs(caption.center().y() - frame.top()), 1);
  EXPECT_EQ(at(frame.left(), frame.top() + 5), line);      // left edge
  EXPECT_EQ(at(caption.left() - 2, frame.top()), line);    // top line before the caption
  EXPECT_EQ(at(caption.right() + 3, frame.top()), line);   // and after it
  EXPECT_EQ(at(frame.right(), frame.bottom() - 3), line);  // right edge
  EXPECT_EQ(at(frame.right() - 3, frame.bottom()), line);  // bottom line
  EXPECT_NE(at(frame.left(), frame.top() - 2), line);      // nothing above the frame
}

}  // namespace
}  // namespace kv::platform::test

namespace kv::platform::test {
namespace {

// A window and its frame fitted to small screens: a bar for each direction
// that does not fit, which may make the other direction need one too.
TEST(FittedWindow, EachDirectionThatDoesNotFitGetsItsBar) {
  struct Case {
    const char* screen;
    QSize full;  // client and menu
    QSize room;  // the screen's free area less the frame
    QSize expected;
  };
  const Case cases[] = {
      {"model tool on 1024x600", {1026, 856}, {1016, 570}, {1016, 570}},
      {"model tool on 1280x640", {1026, 856}, {1272, 610}, {1043, 610}},
      {"model tool on 1920x1080", {1026, 856}, {1912, 1050}, {1026, 856}},
      {"only the bar's width too wide", {1000, 856}, {1010, 610}, {1010, 610}},
      {"only the bar's height too high", {1040, 600}, {1030, 610}, {1030, 610}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittedWindowSize(c.full, c.room, 17), c.expected) << c.screen;
  }
  const ClientFit both = FitClient({1000, 600}, {1010, 595}, 17);
  EXPECT_TRUE(both.vertical && both.horizontal);
  EXPECT_EQ(both.client, QSize(993, 578));
  const ClientFit none = FitClient({1000, 600}, {1000, 600}, 17);
  EXPECT_FALSE(none.vertical || none.horizontal);
  EXPECT_EQ(none.client, QSize(1000, 600));
}

}  // namespace
}  // namespace kv::platform::test
