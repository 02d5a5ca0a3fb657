// Every tool on a laptop's small screen (run by scripts/with-x-display.sh at
// 1024x600), by keyboard where the engineer has no mouse at hand: the main
// windows fit the screen with their close box on it and scroll to every
// control; the catalogue, the menus and the message boxes work by keys and
// read whole; the burn dialog opens over its owner. Skipped elsewhere.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DisplaySupport.h"
#include "catalogue/CCATAlogueDlg.h"
#include "catalogue/CatalogueTemplate.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/Kv610About.h"
#include "kv610/ui/MainIds.h"
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/AboutDlg.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "modeltool/ui/customburn/CustomBurn.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "modeltool/ui/permission/CPermission.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "platform/MessageBox.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"
#include "platform/TestDriver.h"

namespace kv::display_test {
namespace {

using platform::TestDriver;

// Presses keys on the real keyboard and handles what they made.
void Keys(const std::string& keys) {
  Shell("xdotool key --delay 60 " + keys);
  SyncWithServer();
}

class SmallScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPrivateDisplay()) GTEST_SKIP() << "needs the private X display of scripts/with-x-display.sh";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    driver = std::make_unique<TestDriver>();
  }

  // Shown, active, framed by the window manager and fitted to the screen
  // (a window fits again as the frame becomes known).
  static void Up(platform::Dialog& window) {
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(WaitUp(window));
    SyncWithServer();
  }

  std::unique_ptr<TestDriver> driver;
};

// ---- every tool's main window ----

struct Tool {
  const char* name;
  const core::ModelProfile& (*profile)();  // nullptr: the KV610 tool
  const ui::ModelLook& (*look)();
};

// Every model the build defines, then the KV610 tool.
#define KV_TOOL_OF(name, stem, entry, testOnly) Tool{#name, &models::stem##Profile, &models::stem##Look},
const Tool kTools[] = {KV_FOR_EACH_BUILT_MODEL(KV_TOOL_OF) Tool{"KV610", nullptr, nullptr}};
#undef KV_TOOL_OF

class ToolWindow : public SmallScreen, public ::testing::WithParamInterface<Tool> {
 protected:
  void SetUp() override {
    SmallScreen::SetUp();
    if (IsSkipped()) return;
    if (GetParam().profile != nullptr) {
      context = std::make_unique<core::ModelContext>(GetParam().profile());
      window = std::make_unique<ui::ModelMainDialog>(*context, GetParam().look(), link);
    } else {
      window = std::make_unique<kv610::CPelcorDlg>(nullptr);
    }
    window->Create();
    Up(*window);
  }
  void TearDown() override {
    window.reset();
    context.reset();
    SmallScreen::TearDown();
  }

  // Steps a bar by its arrow until it stops.
  static void ToEnd(QScrollBar* bar, QAbstractSlider::SliderAction step, const std::function<void()>& look) {
    for (int i = 0; i < 400 && bar->isVisible(); ++i) {
      const int before = bar->value();
      bar->triggerAction(step);
      TestDriver::Pump();
      look();
      if (bar->value() == before) break;
    }
  }

  std::unique_ptr<core::ModelContext> context;
  serial::CSerialLink link;
  std::unique_ptr<platform::Dialog> window;
};

TEST_P(ToolWindow, FitsTheScreenAndScrollsToEveryControl) {
  platform::Dialog& w = *window;
  const QRect free = w.screen()->availableGeometry();
  const QRect frame = FrameOf(w);
  EXPECT_TRUE(free.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                    << frame.height() << " off the screen";
  EXPECT_TRUE(SettlesFixedInSize(w));
  SaveScreen(std::string("small-screen-") + GetParam().name + "-top.png");

  std::map<int, bool> reached;
  for (const auto& c : w.Template().controls) {
    if (c.id > 0 && w.IsShown(c.id)) reached[c.id] = false;
  }
  ASSERT_GT(reached.size(), 20u);
  const auto look = [&] {
    const QRect client = w.Client()->rect();
    for (auto& [id, seen] : reached) {
      const QRect r = w.ControlRect(id);
      const QRect shown = r & client;
      if (shown.width() >= std::min(r.width(), client.width()) &&
          shown.height() >= std::min(r.height(), client.height())) {
        seen = true;
      }
    }
  };
  look();
  // Down with the real wheel over the client's left margin, then across by
  // the horizontal bar, then up again with the wheel.
  const QPoint margin = w.Client()->mapToGlobal(QPoint(2, w.Client()->height() / 2));
  MovePointer(margin);
  // A notch at a time, each looked at once the window has moved.
  const auto wheel = [&](int button) {
    for (int notch = 0; notch < 200 && WheelNotch(w, button); ++notch) look();
  };
  wheel(5);
  if (w.ScrollBar()->isVisible()) {
    EXPECT_GT(w.GetScrollInfo().pos, 0) << "the wheel did not scroll";
  }
  ToEnd(w.HScrollBar(), QAbstractSlider::SliderSingleStepAdd, look);
  SaveScreen(std::string("small-screen-") + GetParam().name + "-bottom-right.png");
  wheel(4);
  EXPECT_EQ(w.GetScrollInfo().pos, 0);
  ToEnd(w.HScrollBar(), QAbstractSlider::SliderSingleStepSub, look);
  EXPECT_EQ(w.GetHScrollInfo().pos, 0);
  for (const auto& [id, seen] : reached) EXPECT_TRUE(seen) << "control " << id << " out of reach";
}

// Every control of the window the keyboard can reach now: shown, enabled and
// taking the focus by Tab, in the window itself or in a page or panel inside it.
std::vector<QWidget*> FocusTargets(QWidget& window) {
  std::vector<QWidget*> targets;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() == &window && w->isVisibleTo(&window) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr) {
      targets.push_back(w);
    }
  }
  return targets;
}

std::string Describe(QWidget* w, QWidget& window) {
  if (w == nullptr) return "nothing";
  const QPoint at = w->mapTo(&window, QPoint(0, 0));
  std::string text = w->property("text").toString().toStdString();
  if (auto* list = qobject_cast<QComboBox*>(w)) text = list->currentText().toStdString();
  return std::string(w->metaObject()->className()) + " \"" + text + "\" at " + std::to_string(at.x()) + "," +
         std::to_string(at.y());
}

// Tab, or Shift+Tab, from the first control until the focus comes back to
// it: every control of the window the keyboard can reach is reached once per
// round, each wholly in view (the window scrolls with the focus), and the
// two rounds pass the controls in opposite orders.
void TabRounds(platform::Dialog& w, const std::string& name) {
  const std::vector<QWidget*> targets = FocusTargets(w);
  ASSERT_GT(targets.size(), 10u);
  QWidget* first = nullptr;
  for (const auto& c : w.Template().controls) {
    QWidget* control = w.Control(c.id);
    if (std::find(targets.begin(), targets.end(), control) != targets.end()) {
      first = control;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  const auto round = [&](const char* key) {
    first->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == first; }));
    SyncWithServer();
    std::vector<QWidget*> visited{first};
    std::vector<std::string> unseen;
    for (std::size_t step = 0; step < 2 * targets.size() + 10; ++step) {
      QWidget* before = QApplication::focusWidget();
      Shell(std::string("xdotool key ") + key);
      Until([&] { return QApplication::focusWidget() != before; });
      SyncWithServer();
      QWidget* now = QApplication::focusWidget();
      if (now == nullptr || now->window() != &w) {
        ADD_FAILURE() << key << " step " << step << " took the focus to " << Describe(now, w) << " after "
                      << Describe(before, w);
        break;
      }
      if (now == first) break;
      if (std::find(targets.begin(), targets.end(), now) == targets.end()) {
        ADD_FAILURE() << key << " step " << step << " put the focus on " << Describe(now, w)
                      << ", which shows no focus, after " << Describe(before, w);
        SaveScreen("focus-lost-" + name + ".png");
      }
      if (std::find(visited.begin(), visited.end(), now) != visited.end()) {
        ADD_FAILURE() << key << " step " << step << " came back to " << Describe(now, w) << " after "
                      << Describe(before, w) << " before the round was done";
        break;
      }
      visited.push_back(now);
      const QRect at(now->mapTo(w.Client(), QPoint(0, 0)), now->size());
      if (!w.Client()->rect().contains(at)) {
        unseen.push_back(Describe(now, w));
        if (unseen.size() == 1) SaveScreen("focus-out-of-view-" + name + ".png");
      }
    }
    for (QWidget* target : targets) {
      if (std::find(visited.begin(), visited.end(), target) == visited.end()) {
        ADD_FAILURE() << key << " never reached " << Describe(target, w);
      }
    }
    for (const std::string& control : unseen) ADD_FAILURE() << key << " put the focus out of view: " << control;
    return visited;
  };
  const std::vector<QWidget*> forward = round("Tab");
  SaveScreen("focus-followed-" + name + ".png");
  std::vector<QWidget*> backward = round("shift+Tab");
  ASSERT_FALSE(backward.empty());
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_TRUE(forward == backward) << "Shift+Tab does not go back the way Tab came";
}

TEST_P(ToolWindow, TabReachesEveryControlOncePerRoundInView) {
  platform::Dialog& w = *window;
  if (GetParam().profile != nullptr) {
    // The operation buttons as a board that answered leaves them.
    for (int id : {logic::id::kSet, logic::id::kRead, logic::id::kDownload, logic::id::kBurnOtp, logic::id::kReadOtp,
                   logic::id::kSendOnce}) {
      w.Enable(id, true);
    }
  }
  TabRounds(w, GetParam().name);
  // A tool with both modes: the same in Direct mode.
  if (GetParam().profile != nullptr && w.IsShown(logic::id::kDirect) && w.IsShown(logic::id::kPacket)) {
    ASSERT_TRUE(driver->Click(w, logic::id::kDirect));
    SyncWithServer();
    TabRounds(w, std::string(GetParam().name) + "-direct");
  }
}

std::string ToolName(const ::testing::TestParamInfo<Tool>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Each, ToolWindow, ::testing::ValuesIn(kTools), ToolName);

// ---- keyboard ----

kv610::CPelcorDlg* ShownKv610Tool() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* tool = dynamic_cast<kv610::CPelcorDlg*>(w); tool != nullptr && tool->isVisible()) return tool;
  }
  return nullptr;
}

TEST_F(SmallScreen, CatalogueOpensAChosenRowByKeyboardAlone) {
  catalogue::CCATAlogueDlg catalogue;
  catalogue.Create();
  Up(catalogue);
  QWidget* list = catalogue.Control(catalogue::id::kModelList);
  QWidget* next = catalogue.Control(catalogue::id::kNext);
  ASSERT_TRUE(Until([&] { return QApplication::focusWidget() == list; }));

  // A modal frame: the window manager offers neither resize nor maximise.
  EXPECT_TRUE(SettlesFixedInSize(catalogue));
  // Caption, system menu and close box, no minimise or maximise box, as the
  // window asks it of the window manager. (Openbox offers minimise to every
  // framed window whatever it asks, so its allowed actions cannot show this.)
  const FrameHints hints = MotifHints(catalogue);
  EXPECT_EQ(hints.functions & (FrameHints::kMinimize | FrameHints::kMaximize), 0u) << std::hex << hints.functions;
  EXPECT_NE(hints.functions & FrameHints::kClose, 0u) << std::hex << hints.functions;
  EXPECT_EQ(hints.decorations & (FrameHints::kTitle | FrameHints::kMenu | FrameHints::kMinimizeBox |
                                 FrameHints::kMaximizeBox),
            FrameHints::kTitle | FrameHints::kMenu)
      << std::hex << hints.decorations;
  const int last = catalogue.ControlAs<platform::ReportListControl>(catalogue::id::kModelList)->ItemCount() - 1;
  const auto row = [&](int expected) {
    return Until([&] { return catalogue.FirstSelectedRow(catalogue::id::kModelList) == expected; });
  };
  Keys("End");
  EXPECT_TRUE(row(last));
  Keys("Home");
  EXPECT_TRUE(row(0));
  Keys("Down Down");
  EXPECT_TRUE(row(2));
  // Tab leaves the list for NEXT and back, the selection stays.
  Keys("Tab");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == next; }));
  EXPECT_EQ(catalogue.FirstSelectedRow(catalogue::id::kModelList), 2);
  Keys("shift+Tab");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == list; }));
  Keys("Up Up");
  EXPECT_TRUE(row(0));
  // Enter and Esc do nothing.
  Keys("Return Escape");
  EXPECT_TRUE(catalogue.isVisible());
  EXPECT_EQ(ShownKv610Tool(), nullptr);
  SaveScreen("small-screen-catalogue.png");
  // Row 0 by NEXT and Space: the KV610 tool.
  Keys("Tab space");
  EXPECT_TRUE(Until([] { return ShownKv610Tool() != nullptr; }));
  EXPECT_FALSE(catalogue.isVisible());
  delete ShownKv610Tool();
}

// A KV431 main dialog and a KV610 tool, created, not yet shown.
struct TwoTools {
  TwoTools() {
    model.Create();
    tool.Create();
  }
  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link;
  ui::ModelMainDialog model{context, models::Kv431Look(), link};
  kv610::CPelcorDlg tool{nullptr};
};

// F10, and Alt pressed and released alone, open the first menu of the menu bar.
TEST_F(SmallScreen, F10AndAltOpenTheMenuBar) {
  TwoTools tools;
  for (platform::Dialog* window :
       {static_cast<platform::Dialog*>(&tools.model), static_cast<platform::Dialog*>(&tools.tool)}) {
    Up(*window);
    for (const char* key : {"F10", "alt"}) {
      Keys(key);
      Until([] { return QApplication::activePopupWidget() != nullptr; });
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << key << " opened no menu in " << window->windowTitle().toStdString();
      EXPECT_EQ(menu->title().toStdString(), "Select");
      SaveScreen("small-screen-f10-" + window->windowTitle().trimmed().toStdString() + ".png");
      Keys("Escape Escape");
      EXPECT_TRUE(Until([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    window->hide();
  }
}

// ---- the wheel over a tab row ----

// The real wheel over the tab row of the packet pages (model tool) and of the
// KV610 settings pages scrolls the window, a notch at a time, and never
// changes the page.
TEST_F(SmallScreen, TheWheelOverATabRowScrollsTheWindowAndKeepsThePage) {
  TwoTools tools;
  const std::pair<platform::Dialog*, platform::TabControl*> windows[] = {
      {&tools.model, tools.model.packetPages()->Tab()},
      {&tools.tool, tools.tool.ControlAs<platform::TabControl>(kv610::id::kTab)}};
  for (auto [window, tabs] : windows) {
    const std::string name = window->windowTitle().trimmed().toStdString();
    SCOPED_TRACE(name);
    Up(*window);
    ASSERT_TRUE(window->ScrollBar()->isVisible()) << "run with a screen lower than the window";
    QTabBar* bar = tabs->Bar();
    const int clientHeight = window->Client()->height();
    const auto barTop = [&] { return bar->mapTo(window->Client(), QPoint(0, 0)).y(); };
    // Down until the row is well in view, with room to roll on down.
    for (int line = 0; line < 400 && barTop() > clientHeight - 80; ++line) {
      driver->Scroll(*window, Qt::Vertical, platform::ScrollCode::LineDown);
    }
    const int tab = tabs->CurSel();
    const auto pointAtRow = [&] {
      const QPoint at = bar->mapToGlobal(bar->tabRect(tab).center());
      MovePointer(at);
      return at;
    };
    const QPoint at = pointAtRow();
    ASSERT_TRUE(window->screen()->availableGeometry().contains(at)) << "the tab row is not in view";
    ASSERT_EQ(QApplication::widgetAt(at), bar) << "the pointer is not over the tab row";
    SaveScreen("small-screen-wheel-over-tabs-" + name + "-before.png");
    const int start = window->GetScrollInfo().pos;
    for (int button : {5, 5, 5, 4, 4, 4}) {
      const int position = window->GetScrollInfo().pos;
      WheelNotch(*window, button);
      if (button == 5) {
        EXPECT_GT(window->GetScrollInfo().pos, position) << "down did not scroll";
      } else {
        EXPECT_LT(window->GetScrollInfo().pos, position) << "up did not scroll";
      }
      EXPECT_EQ(tabs->CurSel(), tab) << "the wheel changed the page";
      EXPECT_EQ(QApplication::widgetAt(pointAtRow()), bar);
    }
    EXPECT_EQ(window->GetScrollInfo().pos, start);
    SaveScreen("small-screen-wheel-over-tabs-" + name + "-after.png");
    window->hide();
  }
}

// ---- the KV610 diagram ----

// A packet mode chosen while the tool is scrolled to its far corner looks,
// once scrolled back, as when chosen at the origin.
TEST_F(SmallScreen, Kv610DiagramLooksTheSameWhereverItWasPlaced) {
  kv610::CPelcorDlg tool(nullptr);
  tool.Create();
  Up(tool);
  ASSERT_TRUE(tool.ScrollBar()->isVisible() && tool.HScrollBar()->isVisible())
      << "run with a screen smaller than the window";
  MovePointer(tool.Client()->mapToGlobal(QPoint(2, 2)));
  // The diagram's band: below the Packet Mode list, above the tab control.
  const auto band = [&] {
    // Drawn whole and on the screen before the screen is read.
    TestDriver::Pump();
    tool.repaint();
    SyncWithServer();
    const int top = tool.Control(kv610::id::kPacketMode)->geometry().bottom() + 1;
    const int bottom = tool.ControlRect(kv610::id::kTab).top() - 1;
    const QPoint from = tool.Client()->mapToGlobal(QPoint(0, top));
    return tool.screen()->grabWindow(0, from.x(), from.y(), tool.Client()->width(), bottom - top + 1).toImage();
  };
  const auto toEnd = [&](Qt::Orientation bar, platform::ScrollCode code) {
    for (int step = 0; step < 1000; ++step) {
      const int before = bar == Qt::Vertical ? tool.GetScrollInfo().pos : tool.GetHScrollInfo().pos;
      driver->Scroll(tool, bar, code);
      if ((bar == Qt::Vertical ? tool.GetScrollInfo().pos : tool.GetHScrollInfo().pos) == before) break;
    }
  };
  const auto chooseScrolled = [&](const char* mode) {
    toEnd(Qt::Horizontal, platform::ScrollCode::LineDown);
    toEnd(Qt::Vertical, platform::ScrollCode::LineDown);
    EXPECT_GT(tool.GetHScrollInfo().pos, 0);
    EXPECT_GT(tool.GetScrollInfo().pos, 0);
    EXPECT_TRUE(driver->Select(tool, kv610::id::kPacketMode, mode));
    TestDriver::Pump();
    SaveScreen(std::string("small-screen-kv610-chosen-scrolled-") + mode + ".png");
    toEnd(Qt::Horizontal, platform::ScrollCode::LineUp);
    toEnd(Qt::Vertical, platform::ScrollCode::LineUp);
    EXPECT_EQ(tool.GetHScrollInfo().pos, 0);
    EXPECT_EQ(tool.GetScrollInfo().pos, 0);
  };
  // Each picture at the origin after the same history as the scrolled one:
  // passing through Packet Mode 0 switches the CRC off.
  const auto save = [](const QImage& picture, const std::string& name) {
    picture.save(QString::fromStdString(std::string(KV_TEST_OUTPUT_DIR) + "/kv610-band-" + name + ".png"));
  };
  ASSERT_TRUE(driver->Select(tool, kv610::id::kPacketMode, "Packet Mode 0"));
  const QImage mode0 = band();
  ASSERT_TRUE(driver->Select(tool, kv610::id::kPacketMode, "Packet Mode 2"));
  const QImage mode2 = band();
  ASSERT_FALSE(mode0.isNull());
  EXPECT_FALSE(mode0 == mode2);
  save(mode0, "mode0");
  save(mode2, "mode2");
  chooseScrolled("Packet Mode 0");
  const QImage mode0Scrolled = band();
  save(mode0Scrolled, "mode0-scrolled");
  EXPECT_TRUE(mode0Scrolled == mode0) << "Packet Mode 0 chosen scrolled looks otherwise";
  chooseScrolled("Packet Mode 2");
  const QImage mode2Scrolled = band();
  save(mode2Scrolled, "mode2-scrolled");
  EXPECT_TRUE(mode2Scrolled == mode2) << "Packet Mode 2 chosen scrolled looks otherwise";
}

// ---- message boxes ----

// The boxes whose captions the window manager cut: each is at least as wide
// as its caption in a bold title font plus the title bar's buttons.
TEST_F(SmallScreen, MessageBoxCaptionsReadWhole) {
  struct Box {
    const char* text;
    const char* caption;  // nullptr: the default caption
  };
  const Box boxes[] = {{"Success!", "Note"},      {"请选择信息", "Warning"},   {"Fail! ", "Wrong"},
                       {"数值超过范围!", "错误"}, {"DLL加载失败", nullptr}, {"接受数据失败!", nullptr}};
  platform::SetMessageBoxAnswerer(nullptr);
  int n = 0;
  for (const Box& b : boxes) {
    std::string name;
    int width = 0;
    // The box is measured once the window manager has framed it and Qt knows
    // that frame, however long a loaded machine takes; the guard only ends a
    // hang (and then the box is measured as it stands, and fails).
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        if (!Framed(*box) && waited.elapsed() < kHangGuardMs) continue;
        poll.stop();
        name = NetWmName(*box);
        width = FrameOf(*box).width();
        SaveScreen("small-screen-box-" + std::to_string(++n) + ".png");
        box->buttons().front()->click();
      }
    });
    poll.start(50);
    platform::MessageBoxRequest request;
    request.text = b.text;
    if (b.caption != nullptr) request.caption = b.caption;
    request.ownerChoice = platform::BoxOwner::None;
    platform::ShowMessageBox(request);
    poll.stop();
    const std::string caption = b.caption != nullptr ? b.caption : platform::DefaultCaption();
    EXPECT_EQ(name, caption) << b.text;
    QFont title = QApplication::font();
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(QString::fromStdString(caption)) + 100;
    EXPECT_GE(width, needed) << b.text << ": caption \"" << caption << "\" cut";
  }
}

// ---- the tools' smaller windows ----

// The About boxes, Upload, the register view and the KV610 burn dialog are
// fixed in size like the main windows: maximised they would show an empty
// grey screen.
TEST_F(SmallScreen, TheSmallerWindowsAreFixedInSize) {
  TwoTools tools;
  Up(tools.model);
  ui::CAboutDlg modelAbout(&tools.model);
  kv610::CAboutDlg kv610About(&tools.tool);
  for (platform::Dialog* about :
       {static_cast<platform::Dialog*>(&modelAbout), static_cast<platform::Dialog*>(&kv610About)}) {
    about->Create();
    Up(*about);
    EXPECT_TRUE(SettlesFixedInSize(*about));
    SaveScreen(std::string("small-screen-about-") + (about == &modelAbout ? "model" : "kv610") + ".png");
    about->hide();
  }

  ASSERT_TRUE(driver->MenuCommand(tools.model, logic::id::kMenuCustomBurn));
  ui::customburn::CustomBurn& upload = *tools.model.customBurn().dialog();
  Up(upload);
  EXPECT_TRUE(SettlesFixedInSize(upload));
  SaveScreen("small-screen-upload.png");
  driver->CloseBox(upload);

  ASSERT_TRUE(driver->Key(tools.model, 0, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
  ui::CPermission& view = *tools.model.connection().currentView();
  Up(view);
  EXPECT_TRUE(SettlesFixedInSize(view));
  SaveScreen("small-screen-register-view.png");
  view.hide();

  Up(tools.tool);
  driver->SendCommand(tools.tool, kv610::id::kCmdBurn);
  platform::Dialog* burn = nullptr;
  ASSERT_TRUE(Until([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<platform::Dialog*>(w);
      if (d != nullptr && d->isVisible() && d->windowTitle() == "KV610 BURN") burn = d;
    }
    return burn != nullptr;
  }));
  Up(*burn);
  EXPECT_TRUE(SettlesFixedInSize(*burn));
  driver->CloseBox(*burn);
}

// ---- the KV610 burn dialog ----

TEST_F(SmallScreen, Kv610BurnDialogOpensCentredOverItsOwner) {
  kv610::CPelcorDlg tool(nullptr);
  tool.Create();
  Up(tool);
  driver->SendCommand(tool, kv610::id::kCmdBurn);
  platform::Dialog* burn = nullptr;
  ASSERT_TRUE(Until([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<platform::Dialog*>(w);
      if (d != nullptr && d->isVisible() && d->windowTitle() == "KV610 BURN") burn = d;
    }
    return burn != nullptr && Framed(*burn);
  }));
  SyncWithServer();
  EXPECT_TRUE(FrameOf(tool).contains(FrameOf(*burn).center()))
      << "burn dialog at " << FrameOf(*burn).x() << "," << FrameOf(*burn).y();
  EXPECT_EQ(TransientFor(*burn), Hex(tool.winId()));
  SaveScreen("small-screen-kv610-burn.png");
  driver->CloseBox(*burn);
}

}  // namespace
}  // namespace kv::display_test
