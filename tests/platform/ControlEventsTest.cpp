// Notifications keep the meaning the dialogs rely on: user choices only for
// lists, every text change for edits, re-clicks of checked radios, focus loss,
// typing limits that spare text set by code, and key filtering.
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <vector>

#include "Fixture.h"
#include "platform/ButtonControl.h"
#include "platform/MessageBox.h"
#include "platform/WindowFocus.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"

namespace kv::platform::test {
namespace {

class Counting : public Dialog {
 public:
  explicit Counting(DialogTemplate t = SampleTemplate(), QWidget* parent = nullptr) : Dialog(std::move(t), parent) {}
  int Hits(int id, Notify n) { return counts[{id, static_cast<int>(n)}]; }
  void Watch(int id, Notify n) {
    On(id, n, [this, id, n] { ++counts[{id, static_cast<int>(n)}]; });
  }
  std::map<std::pair<int, int>, int> counts;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  bool swallowAll = false;

 protected:
  bool PreTranslateKey(int key, Qt::KeyboardModifiers mods) override {
    keys.emplace_back(key, mods);
    if (swallowAll) return true;
    return Dialog::PreTranslateKey(key, mods);
  }
};

TEST_F(PlatformTest, ListChangeFiresOnUserChoiceOnlyAndOnReselect) {
  Counting d;
  d.Create();
  d.Watch(kCombo, Notify::SelChange);
  d.SetCurSel(kCombo, 1);  // code: no notification
  EXPECT_EQ(d.Hits(kCombo, Notify::SelChange), 0);
  EXPECT_EQ(d.Text(kCombo), "FSK");
  ASSERT_TRUE(driver.Select(d, kCombo, "OOK"));
  EXPECT_EQ(d.Hits(kCombo, Notify::SelChange), 1);
  ASSERT_TRUE(driver.Select(d, kCombo, 2));  // the entry already selected
  EXPECT_EQ(d.Hits(kCombo, Notify::SelChange), 2);
  EXPECT_EQ(d.CurSel(kCombo), 2);
  d.SetCurSel(kCombo, -1);
  EXPECT_EQ(d.CurSel(kCombo), -1);
  EXPECT_EQ(d.Text(kCombo), "");
  // A disabled or hidden list cannot be chosen from.
  d.Enable(kCombo, false);
  EXPECT_FALSE(driver.Select(d, kCombo, 0));
  d.Enable(kCombo, true);
  d.Show(kCombo, false);
  EXPECT_FALSE(driver.Select(d, kCombo, 0));
  EXPECT_EQ(d.Hits(kCombo, Notify::SelChange), 2);
}

TEST_F(PlatformTest, ListContentEditing) {
  Counting d;
  d.Create();
  EXPECT_EQ(d.Items(kCombo), (std::vector<std::string>{"GFSK", "FSK", "OOK"}));
  d.ResetContent(kCombo);
  EXPECT_EQ(d.Count(kCombo), 0);
  EXPECT_EQ(d.AddString(kCombo, "clock"), 0);
  EXPECT_EQ(d.CurSel(kCombo), -1);  // gaining entries selects nothing
  EXPECT_EQ(d.AddString(kCombo, "COM3"), 1);
  EXPECT_EQ(d.FindExact(kCombo, "com3"), -1);
  EXPECT_EQ(d.FindExact(kCombo, "com3", true), 1);
  EXPECT_EQ(d.ItemText(kCombo, 5), "");
}

TEST_F(PlatformTest, RadioClicksFireAlsoWhenCheckedAndKeepGroupsApart) {
  Counting d;
  d.Create();
  d.Watch(kRadioB, Notify::Clicked);
  d.SetCheck(kRadioB, true);  // code: no notification
  d.SetCheck(kRadioC, true);
  EXPECT_EQ(d.Hits(kRadioB, Notify::Clicked), 0);
  ASSERT_TRUE(driver.Click(d, kRadioB));  // already checked: still fires
  EXPECT_EQ(d.Hits(kRadioB, Notify::Clicked), 1);
  EXPECT_TRUE(d.IsChecked(kRadioB));
  ASSERT_TRUE(driver.Click(d, kRadioA));
  EXPECT_TRUE(d.IsChecked(kRadioA));
  EXPECT_FALSE(d.IsChecked(kRadioB));
  EXPECT_TRUE(d.IsChecked(kRadioC));  // the other group is untouched
  ASSERT_TRUE(driver.Click(d, kRadioD));
  EXPECT_FALSE(d.IsChecked(kRadioC));
  EXPECT_TRUE(d.IsChecked(kRadioA));
  // Code may leave a group without a checked radio.
  d.SetCheck(kRadioD, false);
  EXPECT_FALSE(d.IsChecked(kRadioC));
  EXPECT_FALSE(d.IsChecked(kRadioD));
  // A disabled button cannot be clicked.
  d.Enable(kRadioB, false);
  EXPECT_FALSE(driver.Click(d, kRadioB));
  EXPECT_EQ(d.Hits(kRadioB, Notify::Clicked), 1);
}

TEST_F(PlatformTest, EditChangeFiresForTypingAndForCodeEvenWithSameText) {
  Counting d;
  d.Create();
  d.Watch(kEdit2, Notify::Change);
  d.SetText(kEdit2, "32");
  EXPECT_EQ(d.Hits(kEdit2, Notify::Change), 1);
  d.SetText(kEdit2, "32");  // same text: still a change notification
  EXPECT_EQ(d.Hits(kEdit2, Notify::Change), 2);
  ASSERT_TRUE(driver.Type(d, kEdit2, "1"));
  EXPECT_EQ(d.Text(kEdit2), "321");
  EXPECT_EQ(d.Hits(kEdit2, Notify::Change), 3);
}

TEST_F(PlatformTest, TypingLimitSparesTextSetByCode) {
  Counting d;
  d.Create();
  EXPECT_EQ(d.LimitText(kEdit), 2);
  ASSERT_TRUE(driver.Type(d, kEdit, "1234"));
  EXPECT_EQ(d.Text(kEdit), "12");  // typing stops at the limit
  d.SetText(kEdit, "DEADBEEF");    // an import writes eight digits
  EXPECT_EQ(d.Text(kEdit), "DEADBEEF");
  ASSERT_TRUE(driver.Type(d, kEdit, "0"));
  EXPECT_EQ(d.Text(kEdit), "DEADBEEF");  // still no typing past the limit
  ASSERT_TRUE(driver.Key(d, kEdit, Qt::Key_Backspace));
  EXPECT_EQ(d.Text(kEdit), "DEADBEE");  // but deleting works
  ASSERT_TRUE(driver.Retype(d, kEdit, "7"));
  EXPECT_EQ(d.Text(kEdit), "7");
  d.SetLimitText(kEdit, 8);
  d.SetText(kEdit, "");
  ASSERT_TRUE(driver.Type(d, kEdit, "123456789"));
  EXPECT_EQ(d.Text(kEdit), "12345678");
  d.SetLimitText(kEdit, 0);
  ASSERT_TRUE(driver.Type(d, kEdit, "9"));
  EXPECT_EQ(d.Text(kEdit), "123456789");
}

TEST_F(PlatformTest, FocusLossFiresKillFocus) {
  Counting d;
  d.Create();
  d.Watch(kEdit, Notify::KillFocus);
  d.Watch(kEdit, Notify::SetFocus);
  d.Watch(kCombo, Notify::KillFocus);
  ASSERT_TRUE(driver.Focus(d, kEdit));
  EXPECT_EQ(d.Hits(kEdit, Notify::SetFocus), 1);
  ASSERT_TRUE(driver.Leave(d, kEdit));
  EXPECT_EQ(d.Hits(kEdit, Notify::KillFocus), 1);
  ASSERT_TRUE(driver.Leave(d, kCombo));
  EXPECT_EQ(d.Hits(kCombo, Notify::KillFocus), 1);
}

TEST_F(PlatformTest, FocusMovingBetweenControlsOfAShownDialogFiresKillFocus) {
  Counting d;
  d.Create();
  d.Watch(kEdit, Notify::KillFocus);
  d.show();
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  if (!TestDriver::WaitFor([&] { return d.isActiveWindow(); })) GTEST_SKIP() << "no window activation";
  d.SetFocusTo(kEdit);
  TestDriver::Pump();
  d.SetFocusTo(kEdit2);
  TestDriver::Pump();
  EXPECT_EQ(d.Hits(kEdit, Notify::KillFocus), 1);
  d.hide();
}

// A command that starts while a field holds the keyboard runs the field's
// leaving check first; a box from that check stops the command, and the
// field keeps the keyboard without a second check.
TEST_F(PlatformTest, ACommandRunsTheFocusedFieldsLeavingCheckFirst) {
  Counting d;
  d.Create();
  int checks = 0;
  d.On(kEdit, Notify::KillFocus, [&] {
    ++checks;
    if (d.Text(kEdit) != "ok") {
      ShowMessageBox("out of range", "Warning");
      d.SetText(kEdit, "ok");
    }
  });
  d.show();
  ASSERT_TRUE(driver.Focus(d, kEdit));
  ASSERT_TRUE(driver.Retype(d, kEdit, "7"));
  EXPECT_FALSE(FocusedFieldLeftQuietly(&d));
  EXPECT_EQ(checks, 1);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(d.Text(kEdit), "ok");
  EXPECT_EQ(d.focusWidget(), d.Control(kEdit));
  // Now the check passes quietly: the command goes on.
  EXPECT_TRUE(FocusedFieldLeftQuietly(&d));
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(driver.Boxes().size(), 1u);
  // No field holds the keyboard: nothing runs.
  ASSERT_TRUE(driver.Leave(d, kEdit));
  const int afterLeaving = checks;
  ASSERT_TRUE(driver.Focus(d, kButton));
  EXPECT_TRUE(FocusedFieldLeftQuietly(&d));
  EXPECT_EQ(checks, afterLeaving);
  d.hide();
}

TEST_F(PlatformTest, EnterAndEscSwallowedWhereTheDialogSaysSo) {
  Counting d;
  d.Create();
  d.SwallowEnterEsc(true);
  d.Watch(kIdOk, Notify::Clicked);
  d.Watch(kIdCancel, Notify::Clicked);
  ASSERT_TRUE(driver.Key(d, kEdit, Qt::Key_Escape));
  ASSERT_TRUE(driver.Key(d, kEdit, Qt::Key_Return));
  ASSERT_TRUE(driver.Key(d, 0, Qt::Key_Escape));
  EXPECT_EQ(d.Hits(kIdOk, Notify::Clicked), 0);
  EXPECT_EQ(d.Hits(kIdCancel, Notify::Clicked), 0);
  // Without swallowing, Esc is command 2 and Enter command 1 of the window.
  d.SwallowEnterEsc(false);
  ASSERT_TRUE(driver.Key(d, kEdit, Qt::Key_Escape));
  ASSERT_TRUE(driver.Key(d, kCombo, Qt::Key_Return));
  EXPECT_EQ(d.Hits(kIdCancel, Notify::Clicked), 1);
  EXPECT_EQ(d.Hits(kIdOk, Notify::Clicked), 1);
}

TEST_F(PlatformTest, KeyFilterRunsOncePerKeyFromPageUpToWindow) {
  Counting parent;
  parent.Create();
  Counting page(SampleTemplate(true), parent.Client());
  page.Create();
  page.swallowAll = false;
  // The page does not consume F8: the window sees it once, with modifiers.
  ASSERT_TRUE(driver.Key(page, kEdit, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
  ASSERT_EQ(page.keys.size(), 1u);
  ASSERT_EQ(parent.keys.size(), 1u);
  EXPECT_EQ(parent.keys[0].first, Qt::Key_F8);
  EXPECT_EQ(parent.keys[0].second, Qt::ControlModifier | Qt::ShiftModifier);
  // A page that swallows keeps them from the window, Esc included.
  page.SwallowEnterEsc(true);
  parent.Watch(kIdCancel, Notify::Clicked);
  ASSERT_TRUE(driver.Key(page, kEdit2, Qt::Key_Escape));
  EXPECT_EQ(parent.keys.size(), 1u);
  EXPECT_EQ(parent.Hits(kIdCancel, Notify::Clicked), 0);
  // Typed characters still reach the edit after the filter.
  ASSERT_TRUE(driver.Type(page, kEdit2, "y"));
  EXPECT_EQ(page.Text(kEdit2), "xy");
}

TEST_F(PlatformTest, WindowsOwnedByADialogKeepTheirKeys) {
  Counting d;
  d.Create();
  d.swallowAll = true;
  QWidget owned(&d, Qt::Window);  // as a message box owned by the dialog
  auto* edit = new QLineEdit(&owned);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(edit, &press);
  EXPECT_TRUE(d.keys.empty());
  EXPECT_EQ(edit->text(), "a");
}

// How a held key reaches the window that has the keyboard: the fresh press,
// repeats from 660 ms on every 40 ms, then the release. The X server sends
// each repeat as a release and a press of one timestamp, which Qt leaves
// unmarked on a busy machine.

void KeyToTheFocusWindow(QEvent::Type type, int key, const QString& text, quint64 at) {
  TestDriver::Pump();  // a window that opened takes the keyboard
  QKeyEvent event(type, key, Qt::NoModifier, 8 + static_cast<quint32>(key & 0xFF), 0, 0, text);
  event.setTimestamp(at);
  ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
  QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &event);
}

// Holds the key from `at` for `repeats` repeats; the time after its release.
quint64 Hold(int key, const QString& text, quint64 at, int repeats) {
  KeyToTheFocusWindow(QEvent::KeyPress, key, text, at);
  at += 660;
  for (int i = 0; i < repeats; ++i, at += 40) {
    KeyToTheFocusWindow(QEvent::KeyRelease, key, text, at);
    KeyToTheFocusWindow(QEvent::KeyPress, key, text, at);
  }
  KeyToTheFocusWindow(QEvent::KeyRelease, key, text, at);
  return at + 100;
}

void ShowActive(Dialog& d, int focus) {
  d.show();
  d.activateWindow();
  d.Control(focus)->setFocus();
  ASSERT_TRUE(TestDriver::WaitFor([&] { return d.isActiveWindow(); }));
}

TEST_F(PlatformTest, AHeldKeyPressesAButtonOnceAndAnswersNoWindowThatOpened) {
  Counting d;
  d.Create();
  Counting box;  // opens on the button's click, as a question does
  box.Create();
  box.Watch(kButton, Notify::Clicked);
  int clicks = 0;
  d.On(kButton, Notify::Clicked, [&] {
    ++clicks;
    ShowActive(box, kButton);
  });
  ShowActive(d, kButton);
  quint64 at = Hold(Qt::Key_Space, " ", 1000, 20);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box.isActiveWindow());
  EXPECT_EQ(box.Hits(kButton, Notify::Clicked), 0) << "the held key answered the window that opened";
  // A fresh press answers it; a held one acts once there too.
  at = Hold(Qt::Key_Space, " ", at, 0);
  EXPECT_EQ(box.Hits(kButton, Notify::Clicked), 1);
  Hold(Qt::Key_Space, " ", at, 20);
  EXPECT_EQ(box.Hits(kButton, Notify::Clicked), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PlatformTest, AHeldKeyTypesOnInAFieldButGivesOneEnter) {
  Counting d;
  d.Create();
  d.Watch(kIdOk, Notify::Clicked);
  ShowActive(d, kEdit2);
  quint64 at = Hold(Qt::Key_A, "a", 1000, 3);
  EXPECT_EQ(d.Text(kEdit2), "xaaaa");
  at = Hold(Qt::Key_Backspace, "", at, 2);
  EXPECT_EQ(d.Text(kEdit2), "xa");
  Hold(Qt::Key_Return, "\r", at, 5);
  EXPECT_EQ(d.Hits(kIdOk, Notify::Clicked), 1);
}

TEST_F(PlatformTest, MenuCommandsAndButtonsShareCommandIds) {
  Counting d;
  d.Create();
  d.Watch(kMenuExport, Notify::Clicked);
  d.Watch(kButton, Notify::Clicked);
  EXPECT_TRUE(driver.MenuCommand(d, kMenuExport));
  EXPECT_FALSE(driver.MenuCommand(d, 4242));
  EXPECT_TRUE(driver.Click(d, kButton));
  EXPECT_EQ(d.Hits(kMenuExport, Notify::Clicked), 1);
  EXPECT_EQ(d.Hits(kButton, Notify::Clicked), 1);
  d.Show(kButton, false);
  EXPECT_FALSE(driver.Click(d, kButton));
}

TEST_F(PlatformTest, ReportListCellsHitTestAndDoubleClick) {
  Counting d;
  d.Create();
  auto* list = d.ControlAs<ReportListControl>(kList);
  ASSERT_NE(list, nullptr);
  list->InsertColumn(0, " Reg ", 60, true);
  list->InsertColumn(1, " Value ", 90, true);
  list->InsertItem(0, "reg00");
  list->SetItemText(0, 1, "0x5A");
  list->InsertItem(1, "reg05");
  d.Watch(kList, Notify::DoubleClick);
  ASSERT_TRUE(driver.DoubleClickCell(d, kList, 0, 1));
  EXPECT_EQ(d.Hits(kList, Notify::DoubleClick), 1);
  EXPECT_EQ(list->LastHit().row, 0);
  EXPECT_EQ(list->LastHit().column, 1);
  EXPECT_EQ(driver.CellText(d, kList, 0, 1), "0x5A");
  ASSERT_TRUE(driver.DoubleClickCell(d, kList, 2, 1));  // below the last row
  EXPECT_EQ(d.Hits(kList, Notify::DoubleClick), 2);
  EXPECT_EQ(list->LastHit().row, -1);
  list->SetItemText(7, 1, "ignored");  // no such row: nothing happens
  EXPECT_EQ(list->ItemCount(), 2);
}

TEST_F(PlatformTest, TabChangeFiresForTheUserOnly) {
  Counting d;
  d.Create();
  auto* tab = d.ControlAs<TabControl>(kTab);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->TabCount(), 2);
  d.Watch(kTab, Notify::TabChange);
  tab->SetCurSel(1);
  EXPECT_EQ(d.Hits(kTab, Notify::TabChange), 0);
  ASSERT_TRUE(driver.SelectTab(d, kTab, 0));
  EXPECT_EQ(d.Hits(kTab, Notify::TabChange), 1);
  ASSERT_TRUE(driver.SelectTab(d, kTab, 0));  // the selected tab: no change
  EXPECT_EQ(d.Hits(kTab, Notify::TabChange), 1);
  EXPECT_EQ(tab->CurSel(), 0);
}

class ColourButton : public ButtonControl {
 public:
  int draws = 0;
  int moves = 0;
  bool lastPressed = false;

 protected:
  void DrawItem(const DrawItemInfo& info) override {
    ++draws;
    lastPressed = info.pressed;
    info.painter->fillRect(info.rect, info.pressed ? Qt::white : QColor(118, 237, 250));
  }
  void MouseMoved() override { ++moves; }
};

TEST_F(PlatformTest, ReplacedControlKeepsStateAndNotifications) {
  Counting d;
  d.Create();
  d.Watch(kButton, Notify::Clicked);
  d.Enable(kButton, false);
  auto* button = new ColourButton;
  button->SetOwnerDraw(true);
  d.ReplaceControl(kButton, button);
  EXPECT_EQ(d.Control(kButton), button);
  EXPECT_EQ(d.Text(kButton), "SET");
  EXPECT_FALSE(d.IsEnabled(kButton));
  d.Enable(kButton, true);
  ASSERT_TRUE(driver.Click(d, kButton));
  EXPECT_EQ(d.Hits(kButton, Notify::Clicked), 1);
  const QImage picture = button->grab().toImage();
  EXPECT_GT(button->draws, 0);
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, 2), QColor(118, 237, 250));
}

TEST_F(PlatformTest, EnabledAndShownAreTheControlsOwnState) {
  Counting d;
  d.Create();  // never shown
  EXPECT_TRUE(d.IsShown(kEdit));
  EXPECT_TRUE(d.IsEnabled(kEdit));
  d.Show(kEdit, false);
  d.Enable(kEdit, false);
  EXPECT_FALSE(driver.Visible(d, kEdit));
  EXPECT_FALSE(driver.Enabled(d, kEdit));
  EXPECT_FALSE(driver.Type(d, kEdit, "1"));
  // Unknown ids are harmless.
  d.SetText(4242, "x");
  EXPECT_EQ(d.Text(4242), "");
  EXPECT_EQ(d.CurSel(4242), -1);
}

}  // namespace
}  // namespace kv::platform::test
