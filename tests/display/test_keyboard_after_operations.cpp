// The keyboard around an operation, on a real display with a window manager
// (scripts/with-x-display.sh, 1024x600) against the simulated boards, the
// buttons pressed by mouse or key as an engineer does: while it runs the
// keyboard never rests on a list or field (a wheel or key would change it),
// afterwards it is back on the button pressed, and neither the press nor the
// return scrolls the window; a key held on BURN OTP asks once and answers
// nothing. Skipped elsewhere.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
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
#include "platform/ModalLoop.h"
#include "tests/connect/ConnectFixture.h"
#include "tests/kv610link/Kv610TestKit.h"
#include "tools/boardsim/Kv610Sim.h"

namespace kv::ui::test {
namespace {

using platform::TestDriver;
using namespace display_test;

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
  explicit KeyboardAfterOperation(const core::ModelProfile& profile = models::Kv431Profile(),
                                  const ModelLook& look = models::Kv431Look())
      : sim(ChipOf(profile)), context(profile), look_(look) {}
  static boardsim::SimOptions ChipOf(const core::ModelProfile& profile) {
    boardsim::SimOptions options;
    options.board.chipCode = profile.chipCode;  // the model's chip in the socket
    return options;
  }

  void SetUp() override {
    if (!OnPrivateDisplay()) GTEST_SKIP() << "needs the private X display of scripts/with-x-display.sh";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ASSERT_TRUE(sim.Start());
    ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);
    driver = std::make_unique<TestDriver>();
    dlg = std::make_unique<ModelMainDialog>(context, look_, link);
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
  core::ModelContext context;
  const ModelLook& look_;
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

// Space on the real keyboard, through the X server, while the tool goes on:
// held for 1.5 s (the server repeats it as releases and presses) or pressed
// once. A box that opens is left to the key until the tool has had all of
// it; one still up then is answered by `answer` (in its own modal run).
class SpaceOnTheServer : public QObject {
 public:
  explicit SpaceOnTheServer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    qApp->installEventFilter(this);
    platform::SetModalStartHook([this](QWidget& window) {
      if (auto* box = qobject_cast<QMessageBox*>(&window)) Meet(*box);
    });
  }
  ~SpaceOnTheServer() override {
    platform::SetModalStartHook(nullptr);
    qApp->removeEventFilter(this);
    keys_.waitForFinished(kHangGuardMs);
  }
  SpaceOnTheServer(const SpaceOnTheServer&) = delete;
  SpaceOnTheServer& operator=(const SpaceOnTheServer&) = delete;

  void Hold() { Run("xdotool keydown space && sleep 1.5 && xdotool keyup space"); }
  void Press() { Run("xdotool key space"); }
  // Waits until the X server has made every event of the key and the tool
  // has had them.
  ::testing::AssertionResult Done() {
    if (!Until([&] { return keys_.state() == QProcess::NotRunning; })) {
      return ::testing::AssertionFailure() << "xdotool did not end";
    }
    SyncWithServer();
    return ::testing::AssertionSuccess();
  }

  int spacePresses = 0;                   // as the windows got them
  std::vector<std::string> questions;     // up once the key had ended, as answered
  std::vector<std::string> answeredByKey;  // closed by the key itself

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each key event once, as its window gets it.
    if (watched->isWindowType() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
      ++spacePresses;
    }
    return false;
  }

 private:
  void Run(const std::string& keys) { keys_.start("sh", {"-c", QString::fromStdString(keys)}); }
  void Meet(QMessageBox& box) {
    const std::string text = box.text().toStdString();
    Done();
    if (!box.isVisible()) {
      answeredByKey.push_back(text);
      return;
    }
    questions.push_back(text);
    if (!WaitUp(box)) {
      ADD_FAILURE() << text << ": not up to be answered";
      box.reject();
      return;
    }
    answer_(box);
    Until([&] { return !box.isVisible(); });
  }

  std::function<void(QMessageBox&)> answer_;
  QProcess keys_;
};

// KV433E in working mode Burn, the keyboard on BURN OTP, real boxes; the
// processors may be loaded, where the tool gets a repeat's release before
// its press.
class HeldKeyOnBurnOtp : public KeyboardAfterOperation {
 protected:
  HeldKeyOnBurnOtp() : KeyboardAfterOperation(models::Kv433eProfile(), models::Kv433eLook()) {}

  void SetUp() override {
    KeyboardAfterOperation::SetUp();
    if (IsSkipped()) return;
    Shell("xset r on 2>/dev/null");  // the server repeats a held key
    ConnectByMouse();
    ASSERT_TRUE(driver->Select(*dlg, logic::id::kWorkingMode, "Burn "));
    platform::SetMessageBoxAnswerer(nullptr);
  }

  // Gives BURN OTP the keyboard, as the engineer's Tab does.
  void OnBurnOtp() {
    QWidget& button = *dlg->Control(logic::id::kBurnOtp);
    button.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(KeyboardBackOn(*dlg, button));
  }
  // The key has ended, and so has everything it started.
  bool Idle(SpaceOnTheServer& space) {
    return space.Done() && Until([&] {
             return ExposedWindows<QMessageBox>().empty() && !dlg->connection().operationRunning();
           });
  }
};

const std::string kQuestion = "One Time Programmable, do you want to continue?";

// Held, BURN OTP asks once; its question, up while the key is held or once
// it is up, takes no answer from it and waits for a fresh one: No, by a
// click or by Esc. Nothing reaches the board.
TEST_F(HeldKeyOnBurnOtp, AsksOnceAndBurnsNothing) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_NO_FATAL_FAILURE(OnBurnOtp());
    const std::size_t sent = sim.Requests().size();
    SpaceOnTheServer space([round](QMessageBox& box) {
      if (round % 2 == 0) {
        ClickOn(*box.button(QMessageBox::No));
      } else {
        Key("Escape");
      }
    });
    space.Hold();
    ASSERT_TRUE(Idle(space));
    ASSERT_GE(space.spacePresses, 3) << "the X server did not repeat the held key (xset r on)";
    EXPECT_EQ(space.answeredByKey, std::vector<std::string>{}) << "the held key answered";
    EXPECT_EQ(space.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(sim.Requests().size(), sent) << "the held key burned";
  }
  SaveScreen("held-key-burn-otp.png");
}

// A single press still asks, and a fresh press (Space on Yes) burns.
TEST_F(HeldKeyOnBurnOtp, APressAsksAndAFreshPressBurns) {
  ASSERT_NO_FATAL_FAILURE(OnBurnOtp());
  const std::size_t sent = sim.Requests().size();
  SpaceOnTheServer space([](QMessageBox&) { Key("space"); });
  space.Press();
  ASSERT_TRUE(Idle(space));
  EXPECT_EQ(space.answeredByKey, std::vector<std::string>{});
  EXPECT_EQ(space.questions, std::vector<std::string>{kQuestion});
  const auto requests = sim.Requests();
  std::vector<std::string> burn;
  for (std::size_t i = sent; i < requests.size(); ++i) burn.push_back(kv::test::Summary(requests[i]));
  ASSERT_EQ(burn.size(), 4u);
  EXPECT_EQ(burn[0], "02 0014=24 0003=01");
  EXPECT_EQ(burn[1], "02 regs");
  EXPECT_EQ(burn[2], "02 0004=01");
  EXPECT_EQ(burn[3].substr(0, 8), "02 0005=");  // the CRC
}

}  // namespace
}  // namespace kv::ui::test
