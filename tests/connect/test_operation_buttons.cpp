// The main dialog's operation buttons against the simulated board: what each
// press sends, its messages, and the buttons afterwards.
#include <algorithm>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ConnectFixture.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/Transaction.h"
#include "modeltool/ui/connect/ConnectTexts.h"

namespace kv::ui::test {
namespace {

using Strings = std::vector<std::string>;

// Counts the live dialogs whose dynamic type is CPermission. The tests use it to check that every
// replaced register view has been destroyed, expecting exactly one view left once the controller
// is idle.
int LiveViews() {
  int count = 0;
  // dynamic_cast yields nullptr for any other kind of dialog, so each dialog adds either 0 or 1 to
  // the count.
  for (platform::Dialog* d : platform::Dialog::All()) count += dynamic_cast<CPermission*>(d) != nullptr;
  return count;
}

// Port sources that find nothing: a sysfs tty directory that does not exist, with the environment
// not read. A later PollPorts therefore sees the simulated port as removed.
serial::PortListSources NoPorts() {
  serial::PortListSources none;
  none.sysfsTtyDir = "/nonexistent";
  none.readEnvironment = false;
  return none;
}

// Unlike the register view fixture, SetUp here connects to the simulated board, so every test
// starts connected and idle.
class OperationButtonTest : public ConnectTest {
 protected:
  void SetUp() override {
    ConnectTest::SetUp();
    Connect();
  }
  // Expected log entry for the CRC write: item 0x0005 holds the CRC16 of the store's register
  // image as four uppercase hex digits. For example, a CRC of 0xBEEF gives "02 0005=BEEF". Sixteen
  // bytes holds the 12 characters and the terminating NUL.
  std::string CrcItem() {
    const auto bytes = core::RegisterBytesFromTexts(context.store().hexText);
    char text[16];
    std::snprintf(text, sizeof text, "02 0005=%04X", core::Crc16Registers(bytes));
    return text;
  }
  // Working mode Offline with a custom ID list of these bytes, its file
  // removed when the test ends.
  void UseCustomIdList(const std::string& name, const std::string& bytes) {
    // The process id in the name keeps test processes running in parallel from sharing one file.
    // The name argument keeps the lists of different tests apart.
    listPath_ = std::filesystem::temp_directory_path() /
                ("kv-connect-" + name + "-" + std::to_string(::getpid()) + ".txt");
    // Written in binary mode so that "\r\n" line ends reach the file exactly as given.
    std::ofstream(listPath_, std::ios::binary) << bytes;
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
    // The ID mode and the list path are set in the store directly, not through the ID/ADDR page.
    context.store().idMode = core::IDMODE_CUSTOM;
    context.store().idListPath = listPath_.string();
  }
  // The list file exists only if UseCustomIdList ran. It is removed before the base teardown runs.
  void TearDown() override {
    if (!listPath_.empty()) std::filesystem::remove(listPath_);
    ConnectTest::TearDown();
  }
  // Position of the progress bar on page 3 of the packet pages, the ID/ADDR page.
  int IdListBar() const { return dlg->packetPages()->pages[3]->Pos(logic::pages::id::kIdProgress); }
  // The state after every operation that ends normally: SET shows its idle text, Connect offers
  // "Disconnect", and the operation buttons, Connect and the mode list are all enabled again.
  void ExpectIdleAndConnected() {
    EXPECT_EQ(dlg->Text(logic::id::kSet), "SET");
    EXPECT_EQ(dlg->Text(logic::id::kConnect), "Disconnect");
    for (int control : {logic::id::kSet, logic::id::kRead, logic::id::kSendOnce, logic::id::kBurnOtp, logic::id::kReadOtp, logic::id::kDownload,
                        logic::id::kConnect, logic::id::kWorkingMode}) {
      EXPECT_TRUE(dlg->IsEnabled(control)) << control;
    }
  }

 private:
  // Stays empty until UseCustomIdList sets it; TearDown relies on this.
  std::filesystem::path listPath_;
};

TEST_F(OperationButtonTest, SetWritesTheSettingsImageAndRestoresTheButtons) {
  // Holding back the reply to item 0x0004 keeps SET running, so the locked controls can be
  // checked.
  HoldReply(0x0004);
  CPermission* before = Controller().currentView();
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  // While it runs: its row, Connect and the mode list are locked.
  EXPECT_EQ(dlg->Text(logic::id::kSet), "Setting");
  for (int control : {logic::id::kSet, logic::id::kRead, logic::id::kSendOnce, logic::id::kConnect, logic::id::kWorkingMode}) {
    EXPECT_FALSE(dlg->IsEnabled(control)) << control;
  }
  // BURN OTP is not part of the locked set and stays enabled while SET runs.
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kBurnOtp));
  sim.ReleaseHeld();
  WaitIdle();

  // Order of a SET: first the mode frame (0x0014=0x23, with mode 0x0003=03), then the register
  // image, then the CRC, and last 0x0004=01.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs", CrcItem(), "02 0004=01"}));
  const auto image = core::RegisterBytesFromTexts(context.store().hexText);
  // Both the last register write and the simulated chip hold exactly the image built from the
  // store's hex texts.
  EXPECT_EQ(LastRegisterWrite(), std::vector<std::uint8_t>(image.begin(), image.end()));
  EXPECT_EQ(sim.Model().chip, image);
  // The CRC label shows the CRC of the image that was just written.
  EXPECT_EQ(dlg->Text(logic::id::kCrc), CrcLabelText(core::Crc16Registers(image)));
  EXPECT_TRUE(driver.Boxes().empty());
  ExpectIdleAndConnected();

  // Every press ran on a new view; the replaced ones are gone once idle.
  EXPECT_NE(Controller().currentView(), before);
  // A second press replaces the view again. Once idle, no retired view is left waiting and only
  // one CPermission lives.
  Press(logic::id::kSet);
  EXPECT_EQ(Controller().retiredViews(), 0);
  EXPECT_EQ(LiveViews(), 1);
}

// A view replaced while its worker still runs is kept as retired, and destroyed when that
// operation ends.
TEST_F(OperationButtonTest, AViewReplacedWhileItsOperationRunsGoesWhenItEnds) {
  HoldReply(0x0004);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  CPermission* running = Controller().currentView();
  // Ctrl+Shift+F8 while SET runs: a visible view becomes the current one.
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
  EXPECT_NE(Controller().currentView(), running);
  // The view that SET runs on is retired, not destroyed, while its operation holds it.
  EXPECT_EQ(Controller().retiredViews(), 1);
  sim.ReleaseHeld();
  WaitIdle();
  // The held operation still finishes on the replaced view and sends its last item.
  EXPECT_EQ(Seen().back(), "02 0004=01");
  EXPECT_EQ(Controller().retiredViews(), 0);
  EXPECT_EQ(LiveViews(), 1);
  EXPECT_TRUE(Controller().currentView()->isVisible());
}

TEST_F(OperationButtonTest, SetFollowsTheSettingsOfThePress) {
  // The frequency is changed before the press. RefreshRegisters recomputes the store's hex texts,
  // so the comparison shows that the write followed the new setting.
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  Press(logic::id::kSet);
  dlg->RefreshRegisters();
  const auto image = core::RegisterBytesFromTexts(context.store().hexText);
  EXPECT_EQ(LastRegisterWrite(), std::vector<std::uint8_t>(image.begin(), image.end()));
}

// SEND ONCE sends only item 0x002D=01 and, unlike SET, keeps the current view.
TEST_F(OperationButtonTest, SendOnceRunsOnTheCurrentViewWithoutRecomputing) {
  CPermission* view = Controller().currentView();
  Press(logic::id::kSendOnce);
  EXPECT_EQ(Seen(), Strings{"02 002D=01"});
  EXPECT_EQ(Controller().currentView(), view);
  EXPECT_EQ(dlg->Text(logic::id::kSendOnce), "SEND ONCE");
  EXPECT_TRUE(driver.Boxes().empty());
  ExpectIdleAndConnected();
}

TEST_F(OperationButtonTest, BurnOtpAsksFirstAndNoSendsNothing) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Burn "));
  // The queued answer goes to the next message box, so the question is answered No.
  driver.AnswerBox(platform::kIdNo);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kBurnOtp));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  const auto& question = driver.Boxes()[0];
  EXPECT_EQ(question.text, "One Time Programmable, do you want to continue?");
  EXPECT_EQ(question.caption, "Warning");
  EXPECT_EQ(question.buttons, platform::BoxButtons::YesNo);
  EXPECT_FALSE(question.systemModal);
  // After pumping for 50 ms, the No answer has sent no request and started no operation.
  platform::TestDriver::Pump(50);
  EXPECT_TRUE(sim.Requests().empty());
  EXPECT_FALSE(Controller().operationRunning());
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kBurnOtp));

  // Yes: burn mode, registers with the apply the burn flag asks for, CRC.
  driver.ClearBoxes();
  driver.AnswerBox(platform::kIdYes);
  Press(logic::id::kBurnOtp);
  // A burn differs from a SET: mode 0x0003 is 01, and 0x0004=01 goes before the CRC instead of
  // after it.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "02 regs", "02 0004=01", CrcItem()}));
  // On this run, the question is the only box shown.
  EXPECT_EQ(BoxTexts(), Strings{"One Time Programmable, do you want to continue?"});
  EXPECT_EQ(dlg->Text(logic::id::kBurnOtp), "BURN OTP");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kReadOtp));
}

TEST_F(OperationButtonTest, BurnOverAnAlreadyBurnedChipContinuesOnYes) {
  // The simulated chip is marked as already burned, so the burn asks a second question.
  boardsim::BoardModel model = sim.Model();
  model.otpBurned = true;
  sim.SetModel(model);
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Burn "));
  // Answers are taken in queue order: the first goes to the OTP question, the second to the
  // already-burned question.
  driver.AnswerBox(platform::kIdYes);  // one time programmable
  driver.AnswerBox(platform::kIdYes);  // already burned
  Press(logic::id::kBurnOtp);
  const Strings seen = Seen();
  ASSERT_GE(seen.size(), 2u);
  // Continuing over a burned chip ends with 0x0004=03.
  EXPECT_EQ(seen.back(), "02 0004=03");
  EXPECT_EQ(BoxTexts(), (Strings{"One Time Programmable, do you want to continue?",
                                 std::string(protocol::kBurnedQuestionText), "Success!"}));
  EXPECT_EQ(dlg->Text(logic::id::kBurnOtp), "BURN OTP");
}

TEST_F(OperationButtonTest, DownloadWithUnchangedAndSteppedIds) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
  // With IDMODE_NO_CHANGE, 0x002E=00 is sent first and no step value follows.
  context.store().idMode = core::IDMODE_NO_CHANGE;
  Press(logic::id::kDownload);
  // Each download ends with 0x0004=04 after the settings, and its success is told in one box.
  EXPECT_EQ(Seen(), (Strings{"02 002E=00", "02 0014=23 0003=02", "02 regs", CrcItem(), "02 0004=04"}));
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
  EXPECT_EQ(dlg->Text(logic::id::kDownload), "DOWNLOAD");

  // Step, typed on the ID/ADDR page: the edit is taken into the store when
  // the press runs, without the edit losing the focus first.
  sim.ClearLog();
  driver.ClearBoxes();
  pages::CDIALOGTAB& host = *dlg->packetPages();
  ASSERT_TRUE(driver.SelectTab(host, logic::pages::id::kTab, 3));
  platform::Dialog& addr = *host.pages[3];
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kIdStep));
  ASSERT_EQ(context.store().idMode, core::IDMODE_STEP);
  ASSERT_TRUE(driver.Retype(addr, logic::pages::id::kIdStepValue, "258"));  // decimal: 0x102
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
  // The list import on the ID/ADDR page is locked while the download runs.
  EXPECT_FALSE(addr.IsEnabled(logic::pages::id::kImportIdList));
  WaitIdle();
  // Step mode sends 0x002E=01, then the step in 0x002F. 258 is 0x00000102, which appears as the
  // bytes 02 01 00 00, lowest byte first.
  EXPECT_EQ(Seen(), (Strings{"02 002E=01", "02 002F=02010000", "02 0014=23 0003=02", "02 regs",
                             CrcItem(), "02 0004=04"}));
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
}

// While a download runs, nothing it sent can be changed: the main dialog's
// settings, the pages and the Direct panel are held, and come back as they
// were (a list the settings keep disabled stays so).
TEST_F(OperationButtonTest, SettingsCannotBeEditedWhileADownloadRuns) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
  pages::CDIALOGTAB& host = *dlg->packetPages();
  ASSERT_TRUE(driver.SelectTab(host, logic::pages::id::kTab, 3));
  platform::Dialog& addr = *host.pages[3];
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kIdStep));
  ASSERT_TRUE(driver.Retype(addr, logic::pages::id::kIdStepValue, "258"));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kLedEnable, "Disable"));
  HoldReply(0x002E);  // the ID mode: the step value goes after it

  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
  // Waits until the first request has reached the simulator, so the download is running when the
  // edits are tried.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !sim.Requests().empty(); }, kWaitMs));
  // The download waits on the held reply while the edits are tried.
  EXPECT_FALSE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  EXPECT_FALSE(driver.Select(*dlg, logic::id::kModulation, "OOK"));
  EXPECT_FALSE(driver.Click(*dlg, logic::id::kDirect));
  EXPECT_FALSE(driver.Retype(addr, logic::pages::id::kIdStepValue, "5"));
  EXPECT_FALSE(driver.Click(addr, logic::pages::id::kIdNoChange));
  EXPECT_FALSE(driver.Retype(*host.pages[0], logic::pages::id::kGroupNumber, "3"));
  // An import would rewrite the settings too: refused with a word.
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuImport));
  EXPECT_TRUE(driver.FileDialogs().empty());
  sim.ReleaseHeld();
  WaitIdle();

  // The sent sequence equals a step-258 download, so the refused step value "5" never reached it.
  EXPECT_EQ(Seen(), (Strings{"02 002E=01", "02 002F=02010000", "02 0014=23 0003=02", "02 regs",
                             CrcItem(), "02 0004=04"}));
  EXPECT_EQ(BoxTexts(), (Strings{"Another operation is running!", "Download Success!"}));
  // The frequency still shows the value it had before the refused retype.
  EXPECT_EQ(dlg->Text(logic::id::kFrequency), "433.92");
  EXPECT_TRUE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  EXPECT_TRUE(driver.Retype(addr, logic::pages::id::kIdStepValue, "5"));
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kDirect));
  // LED flicker stays disabled because LED enable was set to Disable before the download.
  EXPECT_FALSE(driver.Enabled(*dlg, logic::id::kLedFlicker));
}

TEST_F(OperationButtonTest, DownloadWithACustomIdListReportsProgressTo100) {
  UseCustomIdList("ids", "1A2B3C4D; first\r\n00000002; second\r\n00000003; third\r\n");
  std::vector<int> progress;
  auto bar = Controller().idPage().setIdProgress;  // the page's progress bar
  // Wraps the page's setIdProgress, recording each percent and still forwarding it to the real
  // bar.
  Controller().idPage().setIdProgress = [&](int percent) {
    progress.push_back(percent);
    bar(percent);
  };
  Press(logic::id::kDownload);

  EXPECT_EQ(IdListBar(), 100);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);
  // The value before the last is below 100, so the bar reaches 100 only at the end.
  EXPECT_LT(progress[progress.size() - 2], 100);
  // The list goes out in one item, 0x0001 with prefix 03. It holds the three IDs as eight hex
  // digits each, in file order. The text after each ';' is not sent.
  EXPECT_EQ(Seen(), (Strings{"02 002E=02", "03 0001=1A2B3C4D0000000200000003", "02 0014=23 0003=02",
                             "02 regs", CrcItem(), "02 0004=04"}));
  EXPECT_EQ(sim.Model().idList, (std::vector<std::uint32_t>{0x1A2B3C4D, 2, 3}));
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
}

// A one-line list without a line end, its download done refused: the page's
// bar never shows 100.
TEST_F(OperationButtonTest, RefusedDownloadOfAOneLineListLeavesTheBarBelow100) {
  // A single ID with no line end. The board then answers 0x0004 with status 1, which refuses the
  // download's last item.
  UseCustomIdList("one-id", "1A2B3C4D;");
  AddFault(boardsim::BoardFault::Kind::kStatus, 0x0004, 1);
  Press(logic::id::kDownload);

  EXPECT_EQ(Seen().back(), "02 0004=04");
  EXPECT_EQ(BoxTexts(), Strings{"Fail! "});
  // Stops at 99, one short of the 100 that only a completed download sets.
  EXPECT_EQ(IdListBar(), 99);
}

// Every download starts the page's bar at 0: one refused after a complete one
// never shows the earlier 100, wherever the refusal comes.
TEST_F(OperationButtonTest, ARefusedDownloadAfterACompleteOneLeavesTheBarBelow100) {
  UseCustomIdList("bar-ids", "1A2B3C4D; first\r\n00000002; second\r\n");
  // Each row gives where the refusal comes, the item whose status fault refuses it, and the ID
  // mode of the refused download.
  struct Refusal {
    const char* at;
    std::uint16_t itemId;
    core::IdMode mode;  // of the refused download
  };
  // The last row refuses a download that sends no list, so the bar must also leave 100 without any
  // list chunk.
  const Refusal refusals[] = {{"ID mode", 0x002E, core::IDMODE_CUSTOM},
                              {"chunk", 0x0001, core::IDMODE_CUSTOM},
                              {"download done", 0x0004, core::IDMODE_CUSTOM},
                              {"ID mode of a download without a list", 0x002E, core::IDMODE_NO_CHANGE}};
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.at);
    driver.ClearBoxes();
    // Each round first completes a custom-list download, so the bar shows 100 before the refused
    // one starts.
    context.store().idMode = core::IDMODE_CUSTOM;
    Press(logic::id::kDownload);
    EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
    EXPECT_EQ(IdListBar(), 100);

    driver.ClearBoxes();
    context.store().idMode = refusal.mode;
    AddFault(boardsim::BoardFault::Kind::kStatus, refusal.itemId, 1);
    Press(logic::id::kDownload);
    EXPECT_EQ(BoxTexts(), Strings{"Fail! "});
    EXPECT_LT(IdListBar(), 100);
  }
}

TEST_F(OperationButtonTest, EachFailingStatusShowsItsMessageAndStops) {
  // Every failing status is answered on 0x0003, the mode item. Each one shows StatusMessage of
  // that status under "Wrong", sends nothing after the mode frame, and leaves the buttons
  // restored.
  for (const int status : {1, 2, 3, 4, 6}) {
    sim.ClearLog();
    driver.ClearBoxes();
    AddFault(boardsim::BoardFault::Kind::kStatus, 0x0003, static_cast<std::uint8_t>(status));
    Press(logic::id::kSet);
    ASSERT_EQ(driver.Boxes().size(), 1u) << status;
    EXPECT_EQ(driver.Boxes()[0].text, protocol::StatusMessage(static_cast<std::uint8_t>(status)));
    EXPECT_EQ(driver.Boxes()[0].caption, "Wrong");
    EXPECT_EQ(Seen(), Strings{"02 0014=23 0003=03"}) << status;
    ExpectIdleAndConnected();
  }
}

TEST_F(OperationButtonTest, SilentBoardEndsTheOperationWithTheReceiveFailure) {
  // The board stays silent on 0x0003 for three attempts, so every attempt at the mode frame goes
  // unanswered.
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x0003, 0, 3);
  Press(logic::id::kSet);
  EXPECT_EQ(BoxTexts(), Strings{std::string("接受数据失败!")});
  EXPECT_EQ(sim.Requests().size(), 3u);  // the mode frame, three attempts
  // A receive failure ends the operation but keeps the link connected.
  EXPECT_TRUE(link.IsConnected());
  ExpectIdleAndConnected();
}

TEST_F(OperationButtonTest, PortRemovedDuringAnOperationEndsItAndLocksTheOperations) {
  serial::LinkTimings slow = FastLink();
  // A 5-second receive limit keeps the worker waiting on the silent board while the port is
  // removed.
  slow.receiveLimit = 5s;
  link.SetTimings(slow);
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x1000);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  // Two requests means the mode frame and the register image were sent, so the worker is waiting
  // on the image's reply.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return sim.Requests().size() == 2; }, kWaitMs));

  // With no port sources, PollPorts finds the connected port gone.
  Controller().SetPortSources(NoPorts());
  Controller().PollPorts();
  // Connect waits for the worker, which the removal has cut short.
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kSet));
  WaitIdle();

  // Nothing follows the register image: the removal ends the operation there.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs"}));
  const Strings texts = BoxTexts();
  // Each of the two messages appears exactly once, and there are no others.
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "The serial port has been removed. Please insert the serial port and try again!"),
            1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("接受数据失败!")), 1);
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(dlg->Text(logic::id::kSet), "SET");
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kWorkingMode));
  // After the removal only Connect, the port list and the mode list are usable; every main
  // operation stays locked.
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button)) << button;
}

TEST_F(OperationButtonTest, PortVanishingMidOperation) {
  // The port vanishes on item 0x1000, in the middle of SET.
  AddFault(boardsim::BoardFault::Kind::kVanish, 0x1000);
  Press(logic::id::kSet);
  // The operation fails on the lost port, and the port list's watch finds the
  // pseudo-terminal gone; which box comes first depends on the watch's tick.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return driver.Boxes().size() == 2; }, kWaitMs));
  Strings texts = BoxTexts();
  Strings expected = {std::string("接受数据失败!"),
                      "The serial port has been removed. Please insert the serial port and try again!"};
  std::sort(texts.begin(), texts.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(texts, expected);
  // The vanished pseudo-terminal is no longer in the port list (FindExact gives -1).
  EXPECT_EQ(dlg->FindExact(logic::id::kPort, sim.PortPath()), -1);
  EXPECT_FALSE(link.IsConnected());
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kConnect));
}

TEST_F(OperationButtonTest, ClosingTheToolDuringAnOperationEndsItsWorker) {
  serial::LinkTimings slow = FastLink();
  slow.receiveLimit = 5s;
  link.SetTimings(slow);
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x1000);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return sim.Requests().size() == 2; }, kWaitMs));
  const auto start = std::chrono::steady_clock::now();
  // The dialog is destroyed while the worker waits under a 5-second receive limit. Taking less
  // than 2 s shows that destruction cuts the wait short.
  dlg.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // No request is sent after the close, and the link ends disconnected.
  EXPECT_EQ(sim.Requests().size(), 2u);
  EXPECT_FALSE(link.IsConnected());
}

}  // namespace
}  // namespace kv::ui::test
