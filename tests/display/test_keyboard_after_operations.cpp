// The keyboard around an operation, on a real display with a window manager
// (scripts/with-x-display.sh, 1024x600) against the simulated boards, the
// buttons pressed by mouse or key as an engineer does: while it runs the
// keyboard never rests on a list or field (a wheel or key would change it),
// afterwards it is back on the button pressed, and neither the press nor the
// return scrolls the window. Skipped elsewhere.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DisplaySupport.h"
#include "kv610/burn/BurnIds.h"
#include "kv610/burn/CPelcor_Burn.h"
#include "modeltool/ui/customburn/CustomBurn.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "modeltool/ui/customburn/CustomBurnTemplate.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "platform/MessageBox.h"
#include "tests/connect/ConnectFixture.h"
#include "tests/kv610link/Kv610TestKit.h"
#include "tools/boardsim/Kv610Sim.h"

namespace kv::ui::test {
namespace {

using platform::TestDriver;
using namespace display_test;

// A mouse click in the middle of a control, as the engineer's; placed
// within its window where the X server has that window now.
void ClickOn(QWidget& control) {
  const QPoint at = control.mapTo(control.window(), control.rect().center());
  Shell("xdotool mousemove --window " + std::to_string(control.window()->winId()) + " " + std::to_string(at.x()) + " " +
        std::to_string(at.y()) + " click 1");
}

void Key(const std::string& key) { Shell("xdotool key " + key); }

struct ViewAt {
  int down;
  int across;
  bool operator==(const ViewAt&) const = default;
};
ViewAt ViewOf(const platform::Dialog& window) {
  return {window.GetScrollInfo().pos, window.GetHScrollInfo().pos};
}

// Every control that gets the keyboard while it lives.
class FocusLog {
 public:
  FocusLog() {
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
      if (now != nullptr) seen_.push_back(now);
    });
  }
  ~FocusLog() { QObject::disconnect(connection_); }
  FocusLog(const FocusLog&) = delete;
  FocusLog& operator=(const FocusLog&) = delete;
  // Those of `window` other than the window itself and the buttons given.
  std::vector<std::string> Others(QWidget& window, const std::vector<QWidget*>& buttons) const {
    std::vector<std::string> others;
    for (const QPointer<QWidget>& w : seen_) {
      if (!w || w == &window || w->window() != &window) continue;
      if (std::find(buttons.begin(), buttons.end(), w.data()) != buttons.end()) continue;
      others.push_back(std::string(w->metaObject()->className()) + " \"" + w->property("text").toString().toStdString() +
                       "\"");
    }
    return others;
  }

 private:
  QMetaObject::Connection connection_;
  std::vector<QPointer<QWidget>> seen_;
};

// Waits until `button` of an active `window` has the keyboard.
bool KeyboardBackOn(QWidget& window, QWidget& button) {
  return TestDriver::WaitFor(
      [&] { return window.isActiveWindow() && QApplication::focusWidget() == &button; }, kHangGuardMs);
}

class KeyboardAfterOperation : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPrivateDisplay()) GTEST_SKIP() << "needs the private X display of scripts/with-x-display.sh";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ASSERT_TRUE(sim.Start());
    ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);
    driver = std::make_unique<TestDriver>();
    dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
    dlg->Create();
    dlg->connection().timings() = OperationTimings{{0ms, 0ms}, 0ms};
    Up(*dlg, true);
  }
  void TearDown() override {
    dlg.reset();
    driver.reset();
    ::unsetenv("KV_EXTRA_PORTS");
    for (const std::string& path : files_) std::filesystem::remove(path);
  }

  // Shown and active. A window taller than the screen has settled once its
  // frame is known, wholly on the screen and as tall as the screen's free
  // area: fitting it again would change nothing (its view neither).
  static void Up(QWidget& window, bool fitted) {
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(WaitUp(window));
    if (fitted) {
      ASSERT_TRUE(Until([&] {
        const QRect frame = FrameOf(window);
        const QRect free = window.screen()->availableGeometry();
        return free.contains(frame) && frame.height() == free.height();
      }));
    }
    TestDriver::Pump();
  }

  // Brings a control of the main dialog into view as the engineer scrolls
  // there, then leaves its lower edge just out of view (its middle shows): a
  // click on it that scrolled to show it whole would show.
  void ScrollToTheEdgeOf(int id) {
    QWidget* control = dlg->Control(id);
    dlg->ScrollIntoView(control);
    const auto shown = [&] { return control->visibleRegion().boundingRect(); };
    for (int step = 0; step < 40 && shown().height() == control->height(); ++step) {
      if (!dlg->UserScroll(Qt::Vertical, platform::ScrollCode::LineUp)) break;
    }
    for (int step = 0; step < 40 && !shown().contains(control->rect().center()); ++step) {
      if (!dlg->UserScroll(Qt::Vertical, platform::ScrollCode::LineDown)) break;
    }
    TestDriver::Pump();
  }

  // An operation pressed when the board had seen `sent` requests has ended:
  // the board saw it, and the window says it is idle again.
  bool Ended(const std::function<bool()>& idle, std::size_t sent) {
    return TestDriver::WaitFor([&] { return sim.Requests().size() > sent && idle(); }, kHangGuardMs);
  }

  void ConnectByMouse() {
    ASSERT_TRUE(driver->Select(*dlg, logic::id::kPort, sim.PortPath()));
    QWidget& connect = *dlg->Control(logic::id::kConnect);
    ScrollToTheEdgeOf(logic::id::kConnect);
    const ViewAt before = ViewOf(*dlg);
    FocusLog log;
    ClickOn(connect);
    ASSERT_TRUE(TestDriver::WaitFor([&] { return dlg->Text(logic::id::kConnect) == "Disconnect"; }, kHangGuardMs));
    EXPECT_TRUE(KeyboardBackOn(*dlg, connect)) << "after Connect";
    EXPECT_EQ(ViewOf(*dlg), before) << "Connect scrolled the window";
    EXPECT_EQ(log.Others(*dlg, {&connect}), std::vector<std::string>{});
  }

  std::string File(const std::string& name, const std::string& content) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kv-keyboard-" + std::to_string(::getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << content;
    files_.push_back(path);
    return path;
  }

  boardsim::BoardSim sim;
  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link{FastLink()};
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<ModelMainDialog> dlg;
  std::vector<std::string> files_;
};

// Connect, SET and BURN OTP (its question answered) clicked on a window
// taller than the screen, each at the lower edge of the view.
TEST_F(KeyboardAfterOperation, MainDialogByMouse) {
  ConnectByMouse();
  struct Case {
    const char* mode;
    int button;
  };
  for (const Case& c : {Case{"Online ", logic::id::kSet}, Case{"Burn ", logic::id::kBurnOtp}}) {
    ASSERT_TRUE(driver->Select(*dlg, logic::id::kWorkingMode, c.mode));
    QWidget& button = *dlg->Control(c.button);
    ScrollToTheEdgeOf(c.button);
    const ViewAt before = ViewOf(*dlg);
    FocusLog log;
    driver->AnswerBox(platform::kIdYes);  // the BURN OTP question; SET asks none
    const std::size_t sent = sim.Requests().size();
    ClickOn(button);
    ASSERT_TRUE(Ended([&] { return !dlg->connection().operationRunning(); }, sent)) << c.button;
    EXPECT_TRUE(KeyboardBackOn(*dlg, button)) << c.button;
    EXPECT_EQ(ViewOf(*dlg), before) << c.button << " scrolled the window";
    EXPECT_EQ(log.Others(*dlg, {&button}), std::vector<std::string>{}) << c.button;
    driver->ClearBoxes();
  }
  SaveScreen("keyboard-after-burn-otp.png");
}

// Ctrl+Shift+F8, then READ by mouse and SET by keyboard in the register view.
TEST_F(KeyboardAfterOperation, RegisterView) {
  ConnectByMouse();
  Key("ctrl+shift+F8");
  CPermission* view = nullptr;
  ASSERT_TRUE(TestDriver::WaitFor([&] {
    view = dlg->connection().currentView();
    return view != nullptr && view->isVisible() && view->isActiveWindow();
  }, kHangGuardMs));
  TestDriver::Pump(100);
  const ViewAt before = ViewOf(*view);
  QWidget& read = *view->Control(pid::kRead);
  QWidget& set = *view->Control(pid::kSet);
  FocusLog log;
  std::size_t sent = sim.Requests().size();
  ClickOn(read);
  ASSERT_TRUE(Ended([&] { return view->busy == 0; }, sent));
  EXPECT_TRUE(KeyboardBackOn(*view, read)) << "after READ";
  Key("Tab");
  ASSERT_TRUE(TestDriver::WaitFor([&] { return QApplication::focusWidget() != &read; }, kHangGuardMs));
  set.setFocus(Qt::TabFocusReason);
  sent = sim.Requests().size();
  Key("space");
  ASSERT_TRUE(Ended([&] { return view->busy == 0; }, sent));
  EXPECT_TRUE(KeyboardBackOn(*view, set)) << "after SET";
  EXPECT_EQ(ViewOf(*view), before);
  // Tab went on from READ once, to whatever follows it; nothing else took it.
  std::vector<std::string> others = log.Others(*view, {&read, &set});
  EXPECT_LE(others.size(), 1u);
  SaveScreen("keyboard-after-view-set.png");
}

// SET clicked right after a value its field refuses was typed: the press
// leaves the field, whose check shows its box (a real one, closed by Enter)
// and takes the release. Nothing is sent, SET is not left pressed, and the
// next click on it sends.
TEST_F(KeyboardAfterOperation, SetClickedFromARefusedValue) {
  namespace pg = logic::pages::id;
  ConnectByMouse();
  platform::Dialog& basic = *dlg->packetPages()->pages[0];
  QWidget& code = *basic.Control(pg::kCode0);
  dlg->ScrollIntoView(&code);
  ClickOn(code);
  ASSERT_TRUE(Until([&] { return code.hasFocus(); }));
  Key("ctrl+a");
  Shell("xdotool type --delay 30 1F");  // Code Length "4 ": at most 0F
  ASSERT_TRUE(Until([&] { return basic.Text(pg::kCode0) == "1F"; }));
  auto& set = *qobject_cast<QAbstractButton*>(dlg->Control(logic::id::kSet));
  dlg->ScrollIntoView(&set);
  TestDriver::Pump();
  std::vector<std::string> shown;
  platform::SetMessageBoxAnswerer(nullptr);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QMessageBox* box : ExposedWindows<QMessageBox>()) {
      if (shown.empty()) shown.push_back(box->text().toStdString());
      if (box->isActiveWindow()) Key("Return");
    }
  });
  poll.start(50);
  const std::size_t sent = sim.Requests().size();
  ClickOn(set);
  ASSERT_TRUE(Until([&] { return !shown.empty() && ExposedWindows<QMessageBox>().empty() && dlg->isActiveWindow(); }));
  poll.stop();
  SaveScreen("set-after-a-refused-code.png");
  EXPECT_EQ(shown, std::vector<std::string>{"Code out of range!"});
  EXPECT_EQ(basic.Text(pg::kCode0), "00");
  EXPECT_FALSE(set.isDown());
  EXPECT_FALSE(dlg->connection().operationRunning());
  EXPECT_EQ(sim.Requests().size(), sent);
  ClickOn(set);
  ASSERT_TRUE(Ended([&] { return !dlg->connection().operationRunning(); }, sent));
  EXPECT_EQ(Summary(sim.Requests().back()), "02 0004=01");
}

// BURN of Upload by mouse; its "Download Success!" box, a real one, closed by Enter.
TEST_F(KeyboardAfterOperation, UploadAfterItsBox) {
  ConnectByMouse();
  std::string rows;
  for (int reg = 0; reg < 0x3F; ++reg) {
    char line[32];
    std::snprintf(line, sizeof line, "  {0x%02X,0x%02X},\r\n", static_cast<unsigned>(reg),
                  static_cast<unsigned>(models::Kv431Profile().defaultImage[static_cast<std::size_t>(reg)]));
    rows += line;
  }
  const std::string path = File("image.h", rows + "#endif\r\n");
  ASSERT_TRUE(driver->MenuCommand(*dlg, logic::id::kMenuCustomBurn));
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  burn.leadIn = 0ms;
  burn.SetText(customburn::id::kPath, path);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return burn.isActiveWindow(); }, kHangGuardMs));
  TestDriver::Pump(100);
  const ViewAt before = ViewOf(burn);
  QWidget& button = *burn.Control(customburn::id::kBurn);

  platform::SetMessageBoxAnswerer(nullptr);
  std::vector<std::string> boxes;
  QTimer enter;
  QObject::connect(&enter, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr || !box->isVisible() || !box->isActiveWindow()) continue;
      boxes.push_back(box->text().toStdString());
      Key("Return");
    }
  });
  enter.start(100);
  FocusLog log;
  ClickOn(button);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return !boxes.empty() && !burn.burning(); }, kHangGuardMs));
  EXPECT_TRUE(KeyboardBackOn(burn, button));
  enter.stop();
  EXPECT_EQ(boxes.front(), "Download Success!");
  EXPECT_EQ(ViewOf(burn), before);
  EXPECT_EQ(log.Others(burn, {&button}), std::vector<std::string>{}) << "the path field took the keyboard";
  SaveScreen("keyboard-after-upload.png");
}

// The KV610 burn dialog: Connect and READ by mouse, BURN by keyboard.
TEST_F(KeyboardAfterOperation, Kv610BurnDialog) {
  namespace bid = kv610::burn_id;
  boardsim::Kv610Sim kv610Sim;
  ASSERT_TRUE(kv610Sim.Start());
  kv610::Kv610Link kv610Link{kv610::test::FastLink()};
  QWidget owner;
  owner.resize(500, 400);
  owner.show();
  kv610::CPelcor_Burn burn(kv610Link, &owner);
  serial::PortListSources sources;
  sources.sysfsTtyDir = "/nonexistent";
  sources.extraPorts = kv610Sim.PortPath();
  sources.readEnvironment = false;
  burn.SetPortSources(sources);
  burn.Create();
  Up(burn, false);
  const ViewAt before = ViewOf(burn);
  FocusLog log;
  const auto press = [&](int id, bool byMouse) {
    QWidget& button = *burn.Control(id);
    const std::size_t sent = kv610Sim.Requests().size();
    if (byMouse) {
      ClickOn(button);
    } else {
      button.setFocus(Qt::TabFocusReason);
      Key("space");
    }
    ASSERT_TRUE(TestDriver::WaitFor(
        [&] { return kv610Sim.Requests().size() > sent && !burn.ExchangeRunning(); }, kHangGuardMs))
        << id;
    EXPECT_TRUE(KeyboardBackOn(burn, button)) << id;
  };
  press(bid::kConnect, true);
  EXPECT_EQ(burn.Text(bid::kConnect), "Disconnect");
  press(bid::kRead, true);
  press(bid::kBurn, false);
  EXPECT_EQ(ViewOf(burn), before);
  EXPECT_EQ(log.Others(burn, {burn.Control(bid::kConnect), burn.Control(bid::kRead), burn.Control(bid::kBurn)}),
            std::vector<std::string>{});
  EXPECT_TRUE(driver->Boxes().empty());
  SaveScreen("keyboard-after-kv610-burn.png");
}

}  // namespace
}  // namespace kv::ui::test
