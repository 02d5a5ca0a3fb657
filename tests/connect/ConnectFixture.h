#pragma once
// The main dialog of a KV431 tool with the simulated board on a
// pseudo-terminal offered as an extra port, short link time limits and no
// fixed waits, driven through the test driver.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "shared/serial/CSerialLink.h"
#include "models/Looks.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "modeltool/ui/permission/CPermission.h"
#include "modeltool/ui/permission/PermissionIds.h"
#include "platform/TestDriver.h"
#include "tests/support/FrameSummary.h"
#include "tools/boardsim/BoardSim.h"
#include "tools/boardsim/SimFrame.h"

namespace kv::ui::test {

using namespace std::chrono_literals;
namespace pid = permission_id;

// A reply from the simulated board must arrive inside one receive also on a
// loaded two-core machine under a sanitizer; only tests that wait out a
// silence pay the limit.
inline constexpr std::chrono::milliseconds kReceiveLimit = 500ms;
// How long a test waits for the window to show what it waits for; the wait
// ends as soon as it does, so only a failing test waits it out.
inline constexpr int kWaitMs = 20000;

inline serial::LinkTimings FastLink() {
  serial::LinkTimings timings;
  timings.receiveLimit = kReceiveLimit;
  timings.writeLimit = 500ms;
  timings.attempts = 3;
  return timings;
}

using kv::test::Summary;

// Whether the keyboard is on a control of `window` that shows it: shown,
// enabled, and not a window, page or panel itself.
inline ::testing::AssertionResult KeyboardOnAControlOf(QWidget& window) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return ::testing::AssertionFailure() << "the keyboard is nowhere";
  const std::string name = focused->metaObject()->className();
  if (focused == &window || !window.isAncestorOf(focused)) {
    return ::testing::AssertionFailure() << "the keyboard is on " << name << " outside the window's controls";
  }
  if (qobject_cast<platform::Dialog*>(focused) != nullptr) {
    return ::testing::AssertionFailure() << "the keyboard is on a page or panel, which shows nothing";
  }
  if (!focused->isVisible() || !focused->isEnabled()) {
    return ::testing::AssertionFailure() << "the keyboard is on a hidden or disabled " << name;
  }
  return ::testing::AssertionSuccess();
}

class ConnectTest : public ::testing::Test {
 protected:
  explicit ConnectTest(boardsim::SimOptions options = {},
                       const core::ModelProfile& profile = models::Kv431Profile(),
                       const ModelLook& look = models::Kv431Look())
      : sim(options), context(profile), look_(look) {}

  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);
    dlg = std::make_unique<ModelMainDialog>(context, look_, link);
    // The window at its own size, as on a screen that holds it.
    dlg->SetFitToScreen(false);
    dlg->Create();
    dlg->show();
    Controller().timings() = OperationTimings{{0ms, 0ms}, 0ms};
    platform::TestDriver::Pump();
  }
  void TearDown() override {
    dlg.reset();
    ::unsetenv("KV_EXTRA_PORTS");
  }

  ConnectionController& Controller() { return dlg->connection(); }
  CPermission& View() { return *Controller().currentView(); }

  std::vector<std::string> Seen() const {
    std::vector<std::string> seen;
    for (const auto& request : sim.Requests()) seen.push_back(Summary(request));
    return seen;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    return texts;
  }
  // For a test that looks at the windows while an operation runs: the board
  // holds its reply to `itemId` until the test calls sim.ReleaseHeld(), and
  // the link waits for it however slow the machine is.
  void HoldReply(std::uint16_t itemId) {
    serial::LinkTimings patient = FastLink();
    patient.receiveLimit = std::chrono::milliseconds(3 * kWaitMs);
    link.SetTimings(patient);
    boardsim::BoardFault held;
    held.kind = boardsim::BoardFault::Kind::kHeld;
    held.itemId = itemId;
    sim.AddFault(held);
  }
  void AddFault(boardsim::BoardFault::Kind kind, std::optional<std::uint16_t> itemId,
                std::uint8_t status = 0, int times = 1) {
    boardsim::BoardFault fault;
    fault.kind = kind;
    fault.itemId = itemId;
    fault.status = status;
    fault.times = times;
    sim.AddFault(fault);
  }

  // Selects the simulator's port and connects the main dialog; waits for the probe.
  void Connect() {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
    ASSERT_TRUE(platform::TestDriver::WaitFor(
        [&] { return dlg->Text(logic::id::kConnect) != "Connecting"; }, kWaitMs));
    ASSERT_EQ(dlg->Text(logic::id::kConnect), "Disconnect");
    sim.ClearLog();
    driver.ClearBoxes();
  }
  // Presses a main dialog button and waits until its worker has ended.
  void Press(int button) {
    ASSERT_TRUE(driver.Click(*dlg, button)) << button;
    WaitIdle();
  }
  void WaitIdle() {
    ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !Controller().operationRunning(); }, kWaitMs));
  }

  // The data bytes of the last register write the board saw.
  std::vector<std::uint8_t> LastRegisterWrite() const {
    const auto requests = sim.Requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      const auto frame = boardsim::ParseSimFrame(*it);
      if (frame && frame->cmd == 0x02 && frame->items.size() == 63) {
        std::vector<std::uint8_t> bytes;
        for (const auto& item : frame->items) bytes.push_back(item.data.empty() ? 0 : item.data[0]);
        return bytes;
      }
    }
    return {};
  }

  boardsim::BoardSim sim;
  core::ModelContext context;
  const ModelLook& look_;
  serial::CSerialLink link{FastLink()};
  platform::TestDriver driver;
  std::unique_ptr<ModelMainDialog> dlg;
};

// A model this build defines, as a test parameter printed by its name.
struct BuiltModel {
  const core::ModelProfile* model;
  const core::ModelProfile& profile() const { return *model; }
  const ModelLook& look() const { return *models::FindLook(model->name); }
};

inline void PrintTo(const BuiltModel& model, std::ostream* out) { *out << model.model->name; }

inline std::string BuiltModelName(const ::testing::TestParamInfo<BuiltModel>& info) {
  return info.param.model->name;
}

// Every built model, or those `keep` keeps.
inline std::vector<BuiltModel> BuiltModels(bool (*keep)(const core::ModelProfile&) = nullptr) {
  std::vector<BuiltModel> built;
  for (const core::ModelProfile* p : models::AllProfiles()) {
    if (keep == nullptr || keep(*p)) built.push_back(BuiltModel{p});
  }
  return built;
}

// The main dialog of the model of the parameter, with that model's chip on
// the simulated board.
class ModelConnectTest : public ConnectTest, public ::testing::WithParamInterface<BuiltModel> {
 protected:
  ModelConnectTest() : ConnectTest(ChipOf(GetParam()), GetParam().profile(), GetParam().look()) {}
  static boardsim::SimOptions ChipOf(const BuiltModel& model) {
    boardsim::SimOptions options;
    options.board.chipCode = model.profile().chipCode;
    return options;
  }
  const core::ModelProfile& Profile() const { return GetParam().profile(); }
};

inline constexpr int kMainOperations[] = {logic::id::kSet,     logic::id::kRead,    logic::id::kSendOnce,
                                          logic::id::kBurnOtp, logic::id::kReadOtp, logic::id::kDownload};

}  // namespace kv::ui::test
