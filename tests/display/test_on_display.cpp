// The main dialog on a real X display with a window manager (run by
// scripts/with-x-display.sh): what the offscreen platform cannot show, such
// as real focus and activation when a box opens, the captions and owners the
// window manager is told, the frame it puts around the dialog and real wheel
// events. Skipped elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/ui/customburn/CustomBurn.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "modeltool/ui/customburn/CustomBurnTemplate.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/TestDriver.h"
#include "DisplaySupport.h"

namespace kv::ui::test {
namespace {

using platform::TestDriver;
using namespace display_test;

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only on the private display of scripts/with-x-display.sh: these tests
    // move the pointer and open real windows.
    if (!OnPrivateDisplay()) {
      GTEST_SKIP() << "needs the private X display of scripts/with-x-display.sh";
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);  // before the application object exists
    driver = std::make_unique<TestDriver>();
    dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
    dlg->Create();
    dlg->show();
    dlg->activateWindow();
    // Up, framed by the window manager and fitted to the screen (it fits
    // again as the frame becomes known).
    ASSERT_TRUE(WaitUp(*dlg));
    SyncWithServer();
  }
  void TearDown() override {
    dlg.reset();
    driver.reset();
  }

  // Real boxes instead of the driver's answers: each is pressed OK once it
  // holds the keyboard, so that it has taken the focus as a user's box does.
  // Done when the main dialog has the keyboard back with no box left: a box
  // that the focus coming back would raise is up by then.
  std::vector<std::string> RunWithRealBoxes(const std::function<void()>& action) {
    std::vector<std::string> shown;
    std::map<QMessageBox*, bool> up;
    platform::SetMessageBoxAnswerer(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        if (up.count(box) == 0) shown.push_back(box->text().toStdString());
        up[box] = true;
        if (box->isActiveWindow() && !box->buttons().isEmpty()) box->buttons().front()->click();
      }
      // A runaway stack of boxes: answer the rest at once so that it ends.
      if (shown.size() > 20) {
        platform::SetMessageBoxAnswerer([](const platform::MessageBoxRecord&) { return platform::kIdOk; });
      }
    });
    poll.start(50);
    action();
    Until([&] { return dlg->isActiveWindow() && ExposedWindows<QMessageBox>().empty(); });
    SyncWithServer();
    poll.stop();
    return shown;
  }

  // Types `text` into a field that keeps the keyboard, as a typist who goes
  // on to the menu without leaving it.
  void TypeWithoutLeaving(platform::Dialog& page, int id, const char* text) {
    ASSERT_TRUE(driver->Focus(page, id));
    ASSERT_TRUE(driver->Retype(page, id, text));
    ASSERT_TRUE(Until([&] { return page.Control(id)->hasFocus(); }));
    SyncWithServer();
  }

  // Puts the keyboard in a field and types `text` in place of its text by
  // the X server's keys; the field keeps the keyboard.
  void TypeByKeys(platform::Dialog& page, int id, const std::string& text) {
    ASSERT_TRUE(driver->Focus(page, id));
    ASSERT_TRUE(Until([&] { return page.Control(id)->hasFocus() && dlg->isActiveWindow(); }));
    SyncWithServer();
    Shell("xdotool key ctrl+a");
    Shell("xdotool type --delay 30 " + text);
    ASSERT_TRUE(Until([&] { return page.Text(id) == text; }));
  }

  std::string TempPath(const std::string& name) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kv-display-" + std::to_string(::getpid()) + "-" + name)).string();
    std::filesystem::remove(path);
    return path;
  }

  // Export from the menu by keys (F10, on to "Operation", its first item),
  // with real boxes (each answered once it holds the keyboard) and the real
  // chooser (given `path` once it holds the keyboard). Done when the header
  // is written, or when a box has come and gone and the main dialog has the
  // keyboard back.
  struct Exported {
    std::vector<std::string> boxes;
    int choosers = 0;
  };
  Exported ExportByKeys(const std::string& path) {
    Exported seen;
    std::set<QWidget*> met;
    std::set<QWidget*> answered;
    platform::SetMessageBoxAnswerer(nullptr);
    platform::SetFileDialogAnswerer(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QMessageBox* box : ExposedWindows<QMessageBox>()) {
        if (met.insert(box).second) seen.boxes.push_back(box->text().toStdString());
        if (box->isActiveWindow()) box->buttons().front()->click();
      }
      for (QFileDialog* chooser : ExposedWindows<QFileDialog>()) {
        if (met.insert(chooser).second) ++seen.choosers;
        if (!chooser->isActiveWindow() || answered.count(chooser) > 0) continue;
        // Given outside this poll, which goes on answering any box it raises.
        answered.insert(chooser);
        QTimer::singleShot(0, chooser, [chooser, path] {
          // Into its name field, which holds the keyboard (and so takes no selectFile).
          if (auto* name = chooser->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(path));
          static_cast<QDialog*>(chooser)->accept();
        });
      }
    });
    poll.start(50);
    Shell("xdotool key --delay 40 F10 Right Return");
    Until([&] {
      return std::filesystem::exists(path) ||
             (!seen.boxes.empty() && ExposedWindows<QMessageBox>().empty() && dlg->isActiveWindow());
    });
    SyncWithServer();
    poll.stop();
    return seen;
  }

  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link;
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<ModelMainDialog> dlg;
};

TEST_F(DisplayTest, CaptionsAreTheTemplatesOwn) {
  EXPECT_EQ(NetWmName(*dlg), " KV431");
  std::string aboutName;
  std::string boxName;
  driver->WhenModal([&](QWidget& about) {
    SyncWithServer();
    aboutName = NetWmName(about);
    about.close();
    static_cast<platform::Dialog&>(about).EndDialog(platform::kIdOk);
  });
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuAbout));
  EXPECT_EQ(aboutName, "About");
  platform::SetMessageBoxAnswerer(nullptr);
  driver->WhenModal([&](QWidget& box) {
    SyncWithServer();
    boxName = NetWmName(box);
    qobject_cast<QMessageBox*>(&box)->buttons().front()->click();
  });
  platform::ShowMessageBox("Are you sure to exit?", "Warning", platform::BoxButtons::Ok);
  EXPECT_EQ(boxName, "Warning");
}

// Tab out of a refused entry: the box takes the focus from the next field,
// which must not check again and stack more boxes.
TEST_F(DisplayTest, OneRealBoxPerRefusedEntry) {
  pages::PageWindow& basic = *dlg->packetPages()->pages[0];
  ASSERT_TRUE(driver->Focus(basic, logic::pages::id::kGroupNumber));
  ASSERT_TRUE(driver->Retype(basic, logic::pages::id::kGroupNumber, "ab"));
  const auto shown = RunWithRealBoxes([&] { ASSERT_TRUE(driver->Focus(basic, logic::pages::id::kHoppingNumber)); });
  EXPECT_EQ(shown, std::vector<std::string>{"请输入一个整数。"});
  EXPECT_EQ(basic.Text(logic::pages::id::kGroupNumber), "1");
  EXPECT_EQ(basic.Text(logic::pages::id::kHoppingNumber), "4");
}

// A typo refused by Export from the menu while the keyboard is still in its
// field (one with no leaving check of its own): one "Warning", the text kept
// for the engineer to mend, the keyboard back in the field. The box taking
// the keyboard is no leaving of the field.
TEST_F(DisplayTest, ATypoRefusedWithTheKeyboardInItsFieldIsKept) {
  QWidget* field = dlg->Control(logic::id::kFrequency);
  TypeWithoutLeaving(*dlg, logic::id::kFrequency, "abc");
  const auto shown = RunWithRealBoxes([&] { ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuExport)); });
  EXPECT_EQ(shown, std::vector<std::string>{"Frequency must be a number from 200 to 960 MHz!"});
  EXPECT_EQ(dlg->Text(logic::id::kFrequency), "abc");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == field; }));
}

// A file chooser takes the keyboard from a field only for a moment: the
// field reports no leaving (a check's box would open over the chooser), and
// the text is there when the chooser closes.
TEST_F(DisplayTest, AFileChooserOverATypedFieldLeavesItsCheckQuiet) {
  QWidget* field = dlg->Control(logic::id::kFrequency);
  TypeWithoutLeaving(*dlg, logic::id::kFrequency, "abc");
  platform::SetFileDialogAnswerer(nullptr);
  bool chooserHadTheKeyboard = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QFileDialog* chooser : ExposedWindows<QFileDialog>()) {
      if (!chooser->isActiveWindow()) continue;
      chooserHadTheKeyboard = true;
      chooser->reject();
    }
  });
  poll.start(50);
  const auto shown = RunWithRealBoxes([&] { ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuImport)); });
  poll.stop();
  EXPECT_TRUE(chooserHadTheKeyboard);
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_EQ(dlg->Text(logic::id::kFrequency), "abc");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == field; }));
}

// Export from the menu by keys while the keyboard is still in a field typed
// by keys: the field's own check runs first, as leaving it would. Group
// Number 5 sets the Hopping Number to 1 without a word, and the real chooser
// then writes a header whose summary and rows both carry it.
TEST_F(DisplayTest, ExportLeavesTheFieldBeingTypedInFirst) {
  namespace pg = logic::pages::id;
  pages::PageWindow& basic = *dlg->packetPages()->pages[0];
  const std::string path = TempPath("group-five.h");
  TypeByKeys(basic, pg::kGroupNumber, "5");
  const Exported exported = ExportByKeys(path);
  EXPECT_EQ(exported.boxes, std::vector<std::string>{});
  EXPECT_EQ(exported.choosers, 1);
  EXPECT_EQ(basic.Text(pg::kHoppingNumber), "1");
  std::ifstream in(path, std::ios::binary);
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  // The value of a summary line: " * Key", blanks, a tab, "= ", the value.
  const auto value = [&](const std::string& key) -> std::string {
    const std::size_t line = header.find(" * " + key + " ");
    if (line == std::string::npos) return "(none)";
    const std::size_t from = header.find("\t= ", line) + 3;
    return header.substr(from, header.find("\r\n", from) - from);
  };
  EXPECT_EQ(value("Group Number"), "5");
  EXPECT_EQ(value("Hopping Number"), "1");
  EXPECT_NE(header.find("  {0x20,0x04},\r\n"), std::string::npos) << header;
  EXPECT_NE(header.find("  {0x1B,0x40},\r\n"), std::string::npos) << header;
  // The CRC line is the CRC of the rows.
  std::array<std::uint8_t, core::kRegisterCount> rows{};
  for (std::size_t at = header.find("  {0x"); at != std::string::npos; at = header.find("  {0x", at + 1)) {
    rows.at(std::stoul(header.substr(at + 5, 2), nullptr, 16)) =
        static_cast<std::uint8_t>(std::stoul(header.substr(at + 10, 2), nullptr, 16));
  }
  char crc[16];
  std::snprintf(crc, sizeof crc, "0x%04X", core::Crc16Registers(rows));
  EXPECT_EQ(value("CRC Value"), crc);
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == basic.Control(pg::kGroupNumber); }));
}

// A field whose own check shows a box stops Export there: that one box, no
// chooser, nothing written, the check's correction in the field and the
// keyboard back in it.
TEST_F(DisplayTest, AFieldsOwnBoxStopsExportWithNothingWritten) {
  namespace pg = logic::pages::id;
  pages::PageWindow& basic = *dlg->packetPages()->pages[0];
  const std::string path = TempPath("hopping-eight.h");
  ASSERT_TRUE(driver->Select(basic, pg::kAutoFreqHop, "Enable "));
  TypeByKeys(basic, pg::kGroupNumber, "3");
  TypeByKeys(basic, pg::kHoppingNumber, "8");  // leaves Group Number 3
  const Exported exported = ExportByKeys(path);
  EXPECT_EQ(exported.boxes, std::vector<std::string>{"Hopping Number should be less than Group Number!"});
  EXPECT_EQ(exported.choosers, 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(basic.Text(pg::kGroupNumber), "3");
  EXPECT_EQ(basic.Text(pg::kHoppingNumber), "1");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == basic.Control(pg::kHoppingNumber); }));
}

// A code refused on its way out of Code0 keeps its check and its message,
// and the focus goes where the engineer sent it: on by Tab, back by
// Shift+Tab, or to the control clicked.
TEST_F(DisplayTest, LeavingARefusedCodeTakesTheFocusWhereItWasSent) {
  namespace pg = logic::pages::id;
  pages::PageWindow& basic = *dlg->packetPages()->pages[0];
  struct Way {
    const char* name;
    int target;
    std::function<void()> leave;
  };
  const auto clickOn = [&](int id) {
    QWidget* control = basic.Control(id);
    MovePointer(control->mapToGlobal(control->rect().center()));
    Shell("xdotool click 1");
  };
  const Way ways[] = {
      {"Tab", pg::kCode1, [] { Shell("xdotool key Tab"); }},
      {"Shift+Tab", pg::kCodeLength, [] { Shell("xdotool key shift+Tab"); }},
      {"a click", pg::kGroupNumber, [&] { clickOn(pg::kGroupNumber); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    basic.SetText(pg::kCode0, "1F");  // Code Length "4 ": at most 0F
    basic.Control(pg::kCode0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Until([&] { return basic.Control(pg::kCode0)->hasFocus(); }));
    SyncWithServer();
    const auto shown = RunWithRealBoxes(way.leave);
    EXPECT_EQ(shown, std::vector<std::string>{"Code out of range!"});
    EXPECT_EQ(basic.Text(pg::kCode0), "00");
    EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == basic.Control(way.target); }))
        << "the focus is on " << (QApplication::focusWidget() != nullptr
                                      ? QApplication::focusWidget()->metaObject()->className()
                                      : "nothing");
  }
}

// The screen is lower than the dialog: the framed window fits it, keeps a
// fixed size, and the real wheel brings every control into view.
TEST_F(DisplayTest, EveryControlReachableWithTheWheelOnALowScreen) {
  const QRect free = dlg->screen()->availableGeometry();
  ASSERT_LT(free.height(), dlg->TemplateSize().height() + 30) << "run with a screen lower than the dialog";
  EXPECT_GT(FrameOf(*dlg).height(), dlg->height()) << "no frame from the window manager";
  EXPECT_GE(FrameOf(*dlg).top(), free.top());
  EXPECT_LE(FrameOf(*dlg).bottom(), free.bottom());
  const std::string hints = Shell("xprop -id " + Hex(dlg->winId()) + " WM_NORMAL_HINTS");
  const std::string size = std::to_string(dlg->width()) + " by " + std::to_string(dlg->height());
  EXPECT_NE(hints.find("minimum size: " + size), std::string::npos) << hints;
  EXPECT_NE(hints.find("maximum size: " + size), std::string::npos) << hints;
  ASSERT_TRUE(dlg->ScrollBar()->isVisible());

  const int visibleHeight = dlg->Client()->height();
  std::map<int, bool> reached;
  for (const auto& c : dlg->Template().controls) {
    if (c.id > 0 && dlg->IsShown(c.id)) reached[c.id] = false;
  }
  // A control is reached when it shows whole, or fills the view where it is
  // taller than the view (the lower area's frame).
  auto look = [&] {
    for (auto& [controlId, seen] : reached) {
      const QRect r = dlg->ControlRect(controlId);
      if ((r.top() >= 0 && r.bottom() < visibleHeight) || (r.top() <= 0 && r.bottom() >= visibleHeight - 1)) {
        seen = true;
      }
    }
  };
  look();
  // The pointer over the shown part of the tab host, then over the network
  // list: the dialog scrolls.
  const QRect host(dlg->packetPages()->mapTo(dlg->Client(), QPoint(0, 0)), dlg->packetPages()->size());
  const QRect hostShown = host & dlg->Client()->rect();
  ASSERT_FALSE(hostShown.isEmpty());
  const QPoint overHost = dlg->Client()->mapToGlobal(hostShown.center());
  MovePointer(overHost);
  const int networkBefore = dlg->CurSel(logic::id::kNetwork);
  // A notch at a time, each looked at once the window has moved.
  for (int notch = 0; notch < 200 && WheelNotch(*dlg, 5); ++notch) look();
  EXPECT_GT(dlg->GetScrollInfo().pos, 0);
  for (const auto& [controlId, seen] : reached) EXPECT_TRUE(seen) << "control " << controlId << " out of reach";
  EXPECT_EQ(dlg->CurSel(logic::id::kNetwork), networkBefore);
  SaveScreen("low-screen-scrolled.png");
  for (int notch = 0; notch < 200 && WheelNotch(*dlg, 4); ++notch) {
  }
  EXPECT_EQ(dlg->GetScrollInfo().pos, 0);
}

// The real wheel over a page's list that has not the focus scrolls the
// window and never changes the list: Qt hands a list the focus from the
// wheel before the list's own handler asks for it, which the offscreen
// driver does not show.
TEST_F(DisplayTest, TheWheelOverAListScrollsTheWindowAndLeavesTheList) {
  ASSERT_TRUE(dlg->ScrollBar()->isVisible()) << "run with a screen lower than the dialog";
  pages::PageWindow& basic = *dlg->packetPages()->pages[0];
  QWidget* list = basic.Control(logic::pages::id::kPacketSendingRules);
  ASSERT_NE(list, nullptr);
  const int rule = basic.CurSel(logic::pages::id::kPacketSendingRules);
  // Down to the end, so that the list is in view and the wheel can go back up.
  for (int line = 0; line < 200; ++line) {
    const int before = dlg->GetScrollInfo().pos;
    driver->Scroll(*dlg, Qt::Vertical, platform::ScrollCode::LineDown);
    if (dlg->GetScrollInfo().pos == before) break;
  }
  SyncWithServer();
  auto pointAtList = [&] {
    const QPoint centre = list->mapToGlobal(list->rect().center());
    MovePointer(centre);
    return centre;
  };
  const QPoint at = pointAtList();
  ASSERT_TRUE(dlg->screen()->availableGeometry().contains(at)) << "the list is not in view";
  ASSERT_EQ(QApplication::widgetAt(at), list) << "the pointer is not over the list";
  SaveScreen("wheel-over-list-before.png");

  for (int round = 0; round < 3; ++round) {
    const int position = dlg->GetScrollInfo().pos;
    WheelNotch(*dlg, 4);  // up
    EXPECT_LT(dlg->GetScrollInfo().pos, position) << "round " << round;
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(basic.CurSel(logic::pages::id::kPacketSendingRules), rule);
    pointAtList();
    WheelNotch(*dlg, 5);  // and down again, still over the list
    EXPECT_EQ(dlg->GetScrollInfo().pos, position) << "round " << round;
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(basic.CurSel(logic::pages::id::kPacketSendingRules), rule);
    pointAtList();
  }
  SaveScreen("wheel-over-list-after.png");
}

TEST_F(DisplayTest, OwnedWindowsOpenOverTheMainDialog) {
  const std::string mainId = Hex(dlg->winId());
  std::string aboutOwner;
  bool aboutOver = false;
  driver->WhenModal([&](QWidget& about) {
    Until([&] { return Framed(about); });
    SyncWithServer();
    aboutOwner = TransientFor(about);
    aboutOver = FrameOf(*dlg).contains(FrameOf(about).center());
    SaveScreen("about-over-main.png");
    static_cast<platform::Dialog&>(about).EndDialog(platform::kIdOk);
  });
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuAbout));
  EXPECT_EQ(aboutOwner, mainId);
  EXPECT_TRUE(aboutOver);

  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuCustomBurn));
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  EXPECT_TRUE(Until([&] { return Framed(burn); }));
  SyncWithServer();
  EXPECT_EQ(TransientFor(burn), mainId);
  EXPECT_TRUE(FrameOf(*dlg).contains(FrameOf(burn).center()));
  SaveScreen("custom-burn-over-main.png");
  driver->CloseBox(burn);
}

// Upload stays on top of the tool; the file chooser it opens comes up above
// it, with the keyboard, as the message boxes do.
TEST_F(DisplayTest, TheFileChooserOfUploadOpensAboveIt) {
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuCustomBurn));
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  ASSERT_TRUE(WaitUp(burn));
  SyncWithServer();
  platform::SetFileDialogAnswerer(nullptr);
  bool above = false;
  bool keyboard = false;
  int polls = 0;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QFileDialog* chooser : ExposedWindows<QFileDialog>()) {
      // Once the window manager has stacked it and given it the keyboard,
      // however long that takes; the guard only ends a hang.
      ++polls;
      if (!(StackedAbove(*chooser, burn) && chooser->isActiveWindow()) && waited.elapsed() < kHangGuardMs) continue;
      above = StackedAbove(*chooser, burn);
      keyboard = chooser->isActiveWindow();
      SaveScreen("upload-file-chooser.png");
      chooser->reject();
    }
  });
  poll.start(100);
  ASSERT_TRUE(driver->Click(burn, customburn::id::kUpload));
  poll.stop();
  EXPECT_GT(polls, 0) << "no file chooser";
  EXPECT_TRUE(above) << "the chooser opened under the Upload window";
  EXPECT_TRUE(keyboard) << "the chooser has not the keyboard";
  EXPECT_EQ(burn.Text(customburn::id::kPath), "");
  driver->CloseBox(burn);
}

// Upload opened from the menu by keys alone takes the keyboard as it shows:
// what is typed at once lands in its path field, every time.
TEST_F(DisplayTest, UploadOpenedByKeysTakesTheKeyboardEveryTime) {
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuCustomBurn));
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  driver->CloseBox(burn);
  int typedElsewhere = 0;
  for (int round = 0; round < 20; ++round) {
    burn.SetText(customburn::id::kPath, "");
    ASSERT_TRUE(Until([&] { return dlg->isActiveWindow() && dlg->isEnabled(); })) << "round " << round;
    Shell("xdotool key --delay 40 F10 Right Down Down Return");
    // Typing goes where the window system sends the keys, which a busy
    // machine may take a moment to change: typed once Upload has taken them.
    ASSERT_TRUE(Until([&] { return burn.isVisible() && burn.isActiveWindow(); })) << "round " << round;
    SyncWithServer();
    Shell("xdotool type --delay 30 abc");
    Until([&] { return burn.Text(customburn::id::kPath) == "abc"; });
    if (burn.Text(customburn::id::kPath) != "abc") {
      ++typedElsewhere;
      SaveScreen("upload-without-keyboard-" + std::to_string(round) + ".png");
    }
    Shell("xdotool key Escape");
    if (!Until([&] { return !burn.isVisible(); })) driver->CloseBox(burn);
  }
  EXPECT_EQ(typedElsewhere, 0) << "rounds in which the typed text was lost";
}

// A box raised over the disabled main dialog (owned by the window under the
// pointer) is answered by Return, every time.
TEST_F(DisplayTest, ABoxOverTheDisabledMainDialogTakesTheKeyboard) {
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuCustomBurn));
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  ASSERT_TRUE(WaitUp(burn));
  ASSERT_FALSE(dlg->isEnabled());
  // The pointer over the main dialog, beside the Upload window.
  const QPoint beside = dlg->mapToGlobal(QPoint(20, dlg->height() / 2));
  MovePointer(beside);
  ASSERT_EQ(platform::WindowUnderCursor(), dlg.get());
  platform::SetMessageBoxAnswerer(nullptr);
  int missed = 0;
  for (int round = 0; round < 20; ++round) {
    burn.SetText(customburn::id::kPath, "");
    int polls = 0;
    bool pressed = false;
    bool forced = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QMessageBox* box : ExposedWindows<QMessageBox>()) {
        ++polls;
        // Return once the box holds the keyboard, however long the window
        // system takes to hand it over; the guard only ends a hang.
        if (!pressed && box->isActiveWindow()) {
          if (round == 0) SaveScreen("box-over-disabled-main.png");
          SyncWithServer();
          Shell("xdotool key Return");
          pressed = true;
        }
        if (!forced && waited.elapsed() >= kHangGuardMs) {
          forced = true;
          SaveScreen("box-without-keyboard-" + std::to_string(round) + ".png");
          box->buttons().front()->click();
        }
      }
    });
    poll.start(50);
    ASSERT_TRUE(driver->Click(burn, customburn::id::kBurn));  // "No File to Read!" until answered
    poll.stop();
    if (forced) ++missed;
    EXPECT_GE(polls, 1) << "round " << round << ": no box";
  }
  EXPECT_EQ(missed, 0) << "boxes that Return did not answer";
  driver->CloseBox(burn);
}

}  // namespace
}  // namespace kv::ui::test
