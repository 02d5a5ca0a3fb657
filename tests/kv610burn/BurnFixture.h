#pragma once
// The burn dialog with a stand-in for the KV610 main dialog, the simulated
// KV610 board offered as the only port, and short link time limits.
#include <gtest/gtest.h>

#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kv610/burn/BurnIds.h"
#include "kv610/burn/CPelcor_Burn.h"
#include "platform/TestDriver.h"
#include "tests/kv610link/Kv610TestKit.h"
#include "tools/boardsim/Kv610Sim.h"
#include "tools/boardsim/SimFrame.h"

namespace kv::kv610::test {

using namespace std::chrono_literals;
namespace id = burn_id;

class BurnTest : public ::testing::Test {
 protected:
  explicit BurnTest(boardsim::Kv610Config config = {}) : sim(config) {}

  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    main.show();
    dlg = Open();
  }
  void TearDown() override { dlg.reset(); }

  serial::PortListSources Sources() const {
    serial::PortListSources sources;
    sources.sysfsTtyDir = "/nonexistent";
    sources.extraPorts = sim.PortPath();
    sources.readEnvironment = false;
    return sources;
  }
  // A new burn dialog, as the main dialog's command makes it.
  std::unique_ptr<CPelcor_Burn> Open() {
    auto burn = std::make_unique<CPelcor_Burn>(link, &main);
    burn->SetPortSources(Sources());
    burn->Create();
    burn->SetPortPollInterval(50);
    burn->show();
    platform::TestDriver::Pump();
    return burn;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    return texts;
  }
  void AddFault(boardsim::Kv610Fault::Kind kind, std::optional<std::uint16_t> item = {}, int times = 1) {
    boardsim::Kv610Fault fault;
    fault.kind = kind;
    fault.itemId = item;
    fault.times = times;
    sim.AddFault(fault);
  }
  void WaitIdle() {
    ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !dlg->ExchangeRunning(); }));
  }
  // For an exchange the board answers: on a busy machine the board may be
  // late, so only the silent boards' cases keep FastLink's short wait.
  static LinkTimings Patient() {
    LinkTimings timings = FastLink();
    timings.firstByteLimit = std::chrono::milliseconds(platform::TestDriver::kHangGuardMs / 4);
    return timings;
  }
  // The probe is answered.
  void Connect() {
    const LinkTimings quick = link.Timings();
    link.SetTimings(Patient());
    ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
    WaitIdle();
    link.SetTimings(quick);
    ASSERT_EQ(dlg->Text(id::kConnect), "Disconnect");
    sim.ClearLog();
    driver.ClearBoxes();
  }
  // READ on a board that stays silent, with a first-byte limit long enough
  // that only a cut-short exchange ends soon; returns once the board saw it.
  void StartSilentRead() {
    LinkTimings slow = FastLink();
    slow.firstByteLimit = 3000ms;
    link.SetTimings(slow);
    sim.ClearLog();
    AddFault(boardsim::Kv610Fault::Kind::kSilence);
    ASSERT_TRUE(driver.Click(*dlg, id::kRead));
    ASSERT_TRUE(sim.WaitForRequests(1, 2s));
  }
  void Press(int button) {
    ASSERT_TRUE(driver.Click(*dlg, button)) << button;
    WaitIdle();
  }

  platform::TestDriver driver;
  boardsim::Kv610Sim sim;
  Kv610Link link{FastLink()};
  QWidget main;
  std::unique_ptr<CPelcor_Burn> dlg;
};

}  // namespace kv::kv610::test
