// Connect, the probe and its result, Disconnect, the port list following
// the ports present, and the working-mode list.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ConnectFixture.h"
#include "tests/support/FixedPorts.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::test {
namespace {

// With no link every main operation is locked; while the probe runs, Connect reads "Connecting"
// and neither it nor the port list can be used, and once the board answers, Connect becomes
// Disconnect while the port list stays locked until the link is closed.
TEST_F(ConnectTest, ConnectProbesTheBoardAndEnablesTheOperations) {
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connecting");
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kPort));
  // WaitFor returns as soon as the button reads "Disconnect", so kWaitMs only bounds a failing
  // run.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->Text(logic::id::kConnect) == "Disconnect"; }, kWaitMs));

  // The simulator's log, each request summarised by Summary, must hold exactly these two probe
  // frames in this order; a retry or an extra frame fails here.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"01 0001", "02 0014=23"}));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kPort));
  for (int button : kMainOperations) EXPECT_TRUE(dlg->IsEnabled(button)) << button;
  EXPECT_TRUE(driver.Boxes().empty());

  // Disconnect: no message, the operations locked again.
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  // Disconnect takes effect within the click itself: no wait comes before checking the link and
  // the buttons.
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
  EXPECT_TRUE(driver.Boxes().empty());
}

// Connect and an operation button lock the button pressed: meanwhile the
// keyboard waits on the window itself, where no key or wheel changes a
// setting; once it has ended (boxes closed, a refused question too) it is
// back on the button, unless the engineer moved it meanwhile.
TEST_F(ConnectTest, TheKeyboardWaitsOnTheWindowAndComesBackToTheButtonPressed) {
  // Focus exists only in the active window, so the test waits for activation before it checks
  // where the keyboard is.
  dlg->activateWindow();
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->isActiveWindow(); }));
  driver.BoxesTakeFocus(true);
  QWidget* connect = dlg->Control(logic::id::kConnect);
  // The focus reason is the one a mouse click gives, as if the engineer had clicked Connect.
  connect->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  // Checked straight after the click, before any events are pumped, so the probe is still running.
  EXPECT_EQ(QApplication::focusWidget(), dlg.get()) << "while the probe runs";
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->Text(logic::id::kConnect) == "Disconnect"; }, kWaitMs));
  // The end of the probe reaches the window only through the event loop, so events are pumped
  // before focus is checked.
  platform::TestDriver::Pump();
  EXPECT_EQ(QApplication::focusWidget(), connect) << "after Connect";

  struct Case {
    const char* mode;
    int button;
    int answer;  // to the question; 0: none asked
  };
  // Burn appears twice so that the refused question (No) and the accepted one (Yes) are both
  // covered; the mode texts keep the trailing space of the list items.
  const Case cases[] = {{"Online ", logic::id::kSet, 0},
                        {"Online ", logic::id::kSendOnce, 0},
                        {"Burn ", logic::id::kBurnOtp, platform::kIdNo},
                        {"Burn ", logic::id::kBurnOtp, platform::kIdYes},
                        {"Offline ", logic::id::kDownload, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, c.mode));
    QWidget* button = dlg->Control(c.button);
    button->setFocus(Qt::MouseFocusReason);
    // The answer is queued before the click because the question box comes up during the click.
    if (c.answer != 0) driver.AnswerBox(c.answer);
    ASSERT_TRUE(driver.Click(*dlg, c.button)) << c.button;
    // Only checked while still running: a refused question or a quick operation may already have
    // ended inside the click.
    if (Controller().operationRunning()) {
      EXPECT_EQ(QApplication::focusWidget(), dlg.get()) << "while " << c.button << " runs";
    }
    WaitIdle();
    platform::TestDriver::Pump();
    EXPECT_EQ(QApplication::focusWidget(), button) << "after " << c.button << " answered " << c.answer;
  }
  // Back to Online so that SET is shown for the part that follows.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Online "));

  // Moved on by Tab while SET ran: it stays where the engineer put it (the
  // end of the operation reaches the window only once events are handled).
  dlg->Control(logic::id::kSet)->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  // Tab is pressed before WaitIdle, so it lands while SET is still running.
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_Tab));
  QWidget* moved = QApplication::focusWidget();
  // If Tab left the keyboard on the window, the check below would prove nothing.
  ASSERT_NE(moved, dlg.get());
  WaitIdle();
  EXPECT_EQ(QApplication::focusWidget(), moved);
}

// A selection of -1 leaves no port chosen; the click must bring one system-modal warning and leave
// Connect and the port list as they were.
TEST_F(ConnectTest, ConnectWithoutASelectedPortAsksForOne) {
  dlg->SetCurSel(logic::id::kPort, -1);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Please select serial port!"});
  EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
  EXPECT_TRUE(driver.Boxes()[0].systemModal);
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
}

// The path is added to the list by hand; opening it fails during the click, and the box names the
// path.
TEST_F(ConnectTest, PortThatCannotBeOpened) {
  dlg->AddString(logic::id::kPort, "/nonexistent/ttyKV");
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, "/nonexistent/ttyKV"));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Open [/nonexistent/ttyKV] failed!"});
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  EXPECT_FALSE(link.IsConnected());
}

TEST_F(ConnectTest, PortHeldByAnotherProgramCannotBeOpened) {
  // Another program (another tool, root or not) has the port and its lock.
  const int held = ::open(sim.PortPath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Open [" + sim.PortPath() + "] failed!"});
  EXPECT_FALSE(link.IsConnected());
  // Not one frame reached the board, so the failure came before anything was written.
  EXPECT_TRUE(sim.Requests().empty());
  ::close(held);
}

TEST_F(ConnectTest, SilentBoardIsNotFound) {
  // Silence three times on the probe item matches FastLink's three attempts, so every attempt goes
  // unanswered.
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x0001, 0, 3);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  // The message comes only after three receive limits (3 × 500 ms), so the test waits for the box
  // instead of checking right away.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !driver.Boxes().empty(); }, kWaitMs));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Can not find RF Burner!"});
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  EXPECT_FALSE(link.IsConnected());
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
}

TEST_F(ConnectTest, BoardAnsweringSomethingElseIsNotFound) {
  // A probe item that is not the board's 6 (status fail) is no board either.
  AddFault(boardsim::BoardFault::Kind::kStatus, 0x0001, 1);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !driver.Boxes().empty(); }, kWaitMs));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Can not find RF Burner!"});
  // A single request: a board that answers with a failing status is not asked again, unlike a
  // silent one.
  EXPECT_EQ(Seen(), std::vector<std::string>{"01 0001"});
}

TEST_F(ConnectTest, PortListFollowsThePortsOnlyWhenTheirSetChanges) {
  // Not connected: a change refills the list without a selection.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  // PollPorts refills the list only when the set of ports has changed, so here the selection
  // stays.
  Controller().PollPorts();  // nothing changed: the selection stays
  EXPECT_EQ(dlg->Text(logic::id::kPort), sim.PortPath());

  // A sysfs directory that does not exist and readEnvironment false ignore even the KV_EXTRA_PORTS
  // set in SetUp, so no port is found at all.
  serial::PortListSources none;
  none.sysfsTtyDir = "/nonexistent";
  none.readEnvironment = false;
  Controller().SetPortSources(none);
  Controller().PollPorts();
  // Not connected, an emptied list raises no message.
  EXPECT_EQ(dlg->Count(logic::id::kPort), 0);
  EXPECT_TRUE(driver.Boxes().empty());

  serial::PortListSources simOnly = none;
  simOnly.extraPorts = sim.PortPath();
  Controller().SetPortSources(simOnly);
  Controller().PollPorts();
  EXPECT_EQ(dlg->Items(logic::id::kPort), std::vector<std::string>{sim.PortPath()});
  // Refilled with the simulator's port, but -1: a changed set leaves nothing selected.
  EXPECT_EQ(dlg->CurSel(logic::id::kPort), -1);
}

// The main dialog opens with the ports of its own sources, which its later
// refreshes and the register view read too, not with the machine's.
TEST_F(ConnectTest, MainDialogOpensWithThePortsOfItsSources) {
  // A second dialog with its own context and link; it is created but never shown.
  core::ModelContext otherContext(models::Kv431Profile());
  serial::CSerialLink otherLink;
  ModelMainDialog other(otherContext, models::Kv431Look(), otherLink);
  // The sources are set before Create, so the list filled at creation already comes from them.
  other.connection().SetPortSources(kv::test::OneAdapterPorts(sim.PortPath()));
  other.Create();
  const std::vector<std::string> ports = {"/dev/ttyUSB0", sim.PortPath()};
  EXPECT_EQ(other.Items(logic::id::kPort), ports);
  // The first port of the list is the one selected.
  EXPECT_EQ(other.Text(logic::id::kPort), "/dev/ttyUSB0");
  // The register view holds the same list as the main dialog.
  EXPECT_EQ(other.connection().currentView()->Items(pid::kPort), ports);
  // Nothing changed for the port watch: the list and its selection stay.
  other.connection().PollPorts();
  EXPECT_EQ(other.Text(logic::id::kPort), "/dev/ttyUSB0");
}

TEST_F(ConnectTest, ConnectedPortRemovedDisconnectsWithAMessage) {
  Connect();
  serial::PortListSources none;
  none.sysfsTtyDir = "/nonexistent";
  none.readEnvironment = false;
  Controller().SetPortSources(none);
  // The connected port has gone from the set, so this one poll disconnects the link and reports
  // it.
  Controller().PollPorts();

  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "The serial port has been removed. Please insert the serial port and try again!"});
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
  // The hidden register view follows without a second message.
  EXPECT_EQ(View().Count(pid::kPort), 0);
}

// The sources still list the connected port, so a device change leaves the link, the list and the
// selection alone, and shows no message.
TEST_F(ConnectTest, RemovingAnotherPortWhileConnectedChangesNothing) {
  Connect();
  serial::PortListSources simOnly;
  simOnly.sysfsTtyDir = "/nonexistent";
  simOnly.readEnvironment = false;
  simOnly.extraPorts = sim.PortPath();
  Controller().SetPortSources(simOnly);
  const auto before = dlg->Items(logic::id::kPort);
  Controller().OnDeviceChange();
  EXPECT_TRUE(link.IsConnected());
  EXPECT_EQ(dlg->Items(logic::id::kPort), before);
  EXPECT_EQ(dlg->Text(logic::id::kPort), sim.PortPath());
  EXPECT_TRUE(driver.Boxes().empty());
}

// Each mode shows only its own buttons; Read and Read OTP stay hidden in all three modes.
TEST_F(ConnectTest, WorkingModeShowsItsButtons) {
  struct Case {
    const char* mode;
    bool set, sendOnce, burn, download;
  };
  const Case cases[] = {
      {"Burn ", false, false, true, false},
      {"Offline ", false, false, false, true},
      {"Online ", true, true, false, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, c.mode));
    EXPECT_EQ(dlg->IsShown(logic::id::kSet), c.set) << c.mode;
    EXPECT_EQ(dlg->IsShown(logic::id::kSendOnce), c.sendOnce) << c.mode;
    EXPECT_EQ(dlg->IsShown(logic::id::kBurnOtp), c.burn) << c.mode;
    EXPECT_EQ(dlg->IsShown(logic::id::kDownload), c.download) << c.mode;
    EXPECT_FALSE(dlg->IsShown(logic::id::kRead));
    EXPECT_FALSE(dlg->IsShown(logic::id::kReadOtp));
  }
}

TEST_F(ConnectTest, WorkingModeDrivesTheIdPage) {
  ASSERT_NE(dlg->packetPages(), nullptr);
  // Index 3 of the packet pages is taken as the ID/ADDR page.
  platform::Dialog& controls = *dlg->packetPages()->pages[3];  // ID/ADDR
  const int idControls[] = {logic::pages::id::kIdNoChange, logic::pages::id::kIdStep, logic::pages::id::kIdCustom,
                            logic::pages::id::kIdStepValue, logic::pages::id::kImportIdList};
  // No Change is unchecked and Custom checked on the page before the mode is chosen, so choosing
  // Offline must carry Custom into the store.
  controls.SetCheck(logic::pages::id::kIdNoChange, false);
  controls.SetCheck(logic::pages::id::kIdCustom, true);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
  EXPECT_EQ(context.store().idMode, core::IDMODE_CUSTOM);
  // Offline with the ID mode Custom: the radios and only the list button.
  const bool offlineCustom[] = {true, true, true, false, true};
  // Five matches the length of both idControls and offlineCustom; in Offline with Custom, only the
  // step value is disabled.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(controls.IsEnabled(idControls[i]), offlineCustom[i]) << idControls[i];
  }
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Online "));
  // Online disables every ID control, whatever ID mode was chosen.
  for (int control : idControls) EXPECT_FALSE(controls.IsEnabled(control)) << control;
  // Online reads back as working mode 0.
  EXPECT_EQ(dlg->workingMode(), 0);
}

}  // namespace
}  // namespace kv::ui::test
