// The burn dialog as the KV610 main window opens it: by command 32778 alone,
// on the library's one link.
#include <cstdlib>

#include "BurnFixture.h"
#include "kv610/ui/CPelcorDlg.h"

namespace kv::kv610::test {
namespace {

class BurnFromMainTest : public ::testing::Test {
 protected:
  // The simulator must run before its port path is exported. KV_EXTRA_PORTS must be set before the
  // main window is built, so the burn dialog's port list ends with that path. The shared link gets
  // fast timings first.
  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);
    GetSerialLink().SetTimings(FastLink());
    main = std::make_unique<CPelcorDlg>();
    main->Create();
    main->show();
    platform::TestDriver::Pump();
  }
  // The window goes first, so its dialogs are gone before the shared link is disconnected.
  // Resetting the timings leaves no state for the next test.
  void TearDown() override {
    main.reset();
    GetSerialLink().DisconnectPort();
    GetSerialLink().SetTimings({});
    ::unsetenv("KV_EXTRA_PORTS");
  }

  // The burn dialogs alive now.
  static std::vector<CPelcor_Burn*> BurnDialogs() {
    std::vector<CPelcor_Burn*> found;
    for (platform::Dialog* d : platform::Dialog::All()) {
      if (auto* burn = dynamic_cast<CPelcor_Burn*>(d)) found.push_back(burn);
    }
    return found;
  }
  // Sends the command straight to the main window and pumps so the dialog appears. Exactly one
  // must exist, and the last one found is returned.
  CPelcor_Burn& OpenByCommand() {
    driver.SendCommand(*main, id::kOpenBurnCommand);
    platform::TestDriver::Pump();
    const auto dialogs = BurnDialogs();
    EXPECT_EQ(dialogs.size(), 1u);
    return *dialogs.back();
  }
  void WaitIdle(CPelcor_Burn& burn) {
    ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !burn.ExchangeRunning(); }));
  }

  platform::TestDriver driver;
  boardsim::Kv610Sim sim;
  std::unique_ptr<CPelcorDlg> main;
};

// The main window offers no menu entry for the command, so only SendCommand opens the dialog. The
// dialog disables the main window while shown and reads 433 and 26 from the simulator without a
// message box.
TEST_F(BurnFromMainTest, OnlyTheCommandOpensIt) {
  EXPECT_FALSE(main->HasMenuCommand(id::kOpenBurnCommand));
  EXPECT_FALSE(driver.MenuCommand(*main, id::kOpenBurnCommand));
  EXPECT_TRUE(BurnDialogs().empty());

  CPelcor_Burn& burn = OpenByCommand();
  EXPECT_TRUE(burn.isVisible());
  EXPECT_EQ(burn.windowTitle().toStdString(), "KV610 BURN");
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(driver.Items(burn, id::kPort).back(), sim.PortPath());

  ASSERT_TRUE(driver.Select(burn, id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(burn, id::kConnect));
  WaitIdle(burn);
  ASSERT_EQ(burn.Text(id::kConnect), "Disconnect");
  ASSERT_TRUE(driver.Click(burn, id::kRead));
  WaitIdle(burn);
  EXPECT_EQ(burn.Text(id::kFrequency), "433");
  EXPECT_EQ(burn.Text(id::kXtal), "26");
  EXPECT_TRUE(driver.Boxes().empty());

  // Esc: the main window is usable again and the link stays; the next
  // command makes a new dialog in place of this one, still connected.
  ASSERT_TRUE(driver.Key(burn, 0, Qt::Key_Escape));
  EXPECT_TRUE(main->isEnabled());
  CPelcor_Burn& again = OpenByCommand();
  EXPECT_EQ(again.Text(id::kConnect), "Disconnect");
  // Unlike Esc, closing the box drops the link.
  driver.CloseBox(again);
  EXPECT_FALSE(GetSerialLink().IsConnected());
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(BurnFromMainTest, ClosingTheToolEndsARunningExchangeFirst) {
  CPelcor_Burn& burn = OpenByCommand();
  ASSERT_TRUE(driver.Select(burn, id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(burn, id::kConnect));
  WaitIdle(burn);
  ASSERT_EQ(burn.Text(id::kConnect), "Disconnect");
  // With a 3000 ms first-byte limit and a silent simulator the read would hang for about three
  // seconds. Destroying the main window in under one second shows that closing cancels the
  // exchange instead of waiting it out.
  LinkTimings slow = FastLink();
  slow.firstByteLimit = 3000ms;
  GetSerialLink().SetTimings(slow);
  boardsim::Kv610Fault silent;
  silent.kind = boardsim::Kv610Fault::Kind::kSilence;
  sim.AddFault(silent);
  // ClearLog lets WaitForRequests(1) confirm that the read request was sent before the window is
  // destroyed.
  sim.ClearLog();
  ASSERT_TRUE(driver.Click(burn, id::kRead));
  ASSERT_TRUE(sim.WaitForRequests(1, 2s));
  const auto start = std::chrono::steady_clock::now();
  main.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(BurnDialogs().empty());
  EXPECT_TRUE(driver.Boxes().empty());
}

}  // namespace
}  // namespace kv::kv610::test
