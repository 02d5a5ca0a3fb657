// The Direct-only tools (every built model without packet pages: KV427,
// KV431P, KV429) driven through their windows, and against the simulated
// board with each model's chip in the socket.
#include <unistd.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConnectFixture.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/Transaction.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "tests/support/MainDialogPicture.h"
#include "tests/support/SleepTime.h"

namespace kv::ui::test {
namespace {

using Strings = std::vector<std::string>;
namespace did = logic::direct::id;

class DirectOnlyTool : public ModelConnectTest {
 protected:
  platform::Dialog& Panel() const { return *dlg->directWindow(); }
  logic::direct::DirectPicture Picture() const { return dlg->directWindow()->Panel().PictureToPaint(); }
  std::string CrcItem() {
    const auto bytes = core::RegisterBytesFromTexts(context.store().hexText);
    char text[16];
    std::snprintf(text, sizeof text, "02 0005=%04X", core::Crc16Registers(bytes));
    return text;
  }
  std::string ModeItem(int mode) {
    char text[32];
    std::snprintf(text, sizeof text, "02 0014=%02X 0003=%02d", Profile().chipCode, mode);
    return text;
  }
  void MakeBurned() {
    boardsim::BoardModel model = sim.Model();
    model.otpBurned = true;
    sim.SetModel(model);
  }
};

bool DirectOnly(const core::ModelProfile& p) { return !p.rules.packetMode; }

INSTANTIATE_TEST_SUITE_P(Each, DirectOnlyTool, ::testing::ValuesIn(BuiltModels(&DirectOnly)), BuiltModelName);

constexpr int kStrip[] = {logic::id::kStripPreamble, logic::id::kStripHeadSync, logic::id::kStripIdAddr,
                          logic::id::kStripKeyValue, logic::id::kStripLbd,      logic::id::kStripStopBit,
                          logic::id::kSumPreambleLength, logic::id::kSumIdValue, logic::id::kSumStopDisable};

TEST_P(DirectOnlyTool, OpensWithTheOneDirectPanelAndNothingOfPacketMode) {
  const bool ook = !Profile().rules.modulationChoice;
  direct::DirectPanelWindow* panel = dlg->directWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(dlg->packetPages(), nullptr);
  EXPECT_FALSE(dlg->IsShown(logic::id::kDirect));
  EXPECT_FALSE(dlg->IsShown(logic::id::kPacket));
  EXPECT_TRUE(dlg->IsChecked(logic::id::kDirect));
  for (int control : kStrip) EXPECT_FALSE(dlg->IsShown(control)) << control;
  EXPECT_EQ(dlg->packetMode(), 0);

  EXPECT_EQ(dlg->Text(logic::id::kDataRate), Profile().start.dataRate);
  EXPECT_EQ(dlg->IsShown(logic::id::kModulation), !ook);
  EXPECT_EQ(driver.Text(*dlg, logic::id::kLedEnable), "Disable");
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kLedOutputLevel));
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kLedFlicker));
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kLedCurrent));
  EXPECT_EQ(Panel().Text(did::kSleepTimeLabel), kv::test::SleepTimeLabel(Profile().start.dataRate, 4));
  EXPECT_EQ(Picture(), logic::direct::DirectPicture::Asynchronous);

  const bool hides = !Profile().header.hiddenSettingLines;  // KV431P
  for (int control : {logic::id::kLbdVolt, logic::id::kLedEnable, logic::id::kGpio0, logic::id::kGpio1, logic::id::kChannelStep,
                      logic::id::kLedGroup, logic::id::kGpioGroup}) {
    EXPECT_EQ(dlg->IsShown(control), !hides) << control;
  }
  EXPECT_EQ(Panel().IsShown(did::kDirectMode), !hides);
  EXPECT_TRUE(Panel().IsShown(did::kTimeToSleep));

  if (Profile().name == "KV429") {
    // The panel over its frame under the GPIO group; the COM and operation
    // groups in the column on its right, clear of the GPIO group.
    EXPECT_EQ(panel->geometry(), dlg->DluRect(6, 208, 482, 224));
    for (int group : {logic::id::kComGroup, logic::id::kOperationGroup}) {
      EXPECT_FALSE(dlg->ControlRect(group).intersects(dlg->ControlRect(logic::id::kGpioGroup))) << group;
      EXPECT_FALSE(dlg->ControlRect(group).intersects(panel->geometry())) << group;
    }
  }

  const auto scroll = dlg->GetScrollInfo();
  EXPECT_EQ(scroll.max, ook ? 100 : 90);
  EXPECT_EQ(scroll.page, ook ? 10 : 7);

  // No size change or paint brings the strip back.
  dlg->resize(dlg->width() - 120, dlg->height() - 90);
  dlg->repaint();
  platform::TestDriver::Pump();
  for (int control : kStrip) EXPECT_FALSE(dlg->IsShown(control)) << control;

  // The data rate's kill focus recomputes the sleep time.
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kDataRate, "1.00"));
  ASSERT_TRUE(driver.Leave(*dlg, logic::id::kDataRate));
  EXPECT_EQ(Panel().Text(did::kSleepTimeLabel), "[ Sleep Time: 4.00ms]");
  EXPECT_EQ(dlg->directWindow(), panel);
}

TEST_P(DirectOnlyTool, SynchronousClockPinsTakeTheGpioAndChangeThePicture) {
  if (!Panel().IsShown(did::kDirectMode)) GTEST_SKIP() << "no Direct Mode list in this tool";
  ASSERT_TRUE(driver.Select(Panel(), did::kDirectMode, "Synchronous "));
  ASSERT_TRUE(driver.Select(Panel(), did::kClock, "GPIO1 "));
  EXPECT_EQ(Picture(), logic::direct::DirectPicture::ClockOnGpio1);
  EXPECT_EQ(driver.Text(*dlg, logic::id::kGpio1), "clock");
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kGpio1));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kGpio0));
  ASSERT_TRUE(driver.Select(Panel(), did::kClock, "GPIO0 "));
  EXPECT_EQ(Picture(), logic::direct::DirectPicture::ClockOnGpio0);
  EXPECT_EQ(driver.Text(*dlg, logic::id::kGpio0), "clock");
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kGpio0));
  ASSERT_TRUE(driver.Select(Panel(), did::kDirectMode, "Asynchronous "));
  EXPECT_EQ(Picture(), logic::direct::DirectPicture::Asynchronous);
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kGpio0));
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kGpio1));
}

TEST_P(DirectOnlyTool, ProbeAndModeFramesCarryTheModelsChipCode) {
  Connect();  // the board refuses any other chip code
  EXPECT_EQ(sim.Model().chipCodeReceived, Profile().chipCode);
  Press(logic::id::kSet);
  ASSERT_FALSE(Seen().empty());
  EXPECT_EQ(Seen().front(), ModeItem(3));
  EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
}

TEST_P(DirectOnlyTool, EveryDownloadSendsIdModeNoChangeFirst) {
  Connect();
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
  EXPECT_TRUE(dlg->IsShown(logic::id::kDownload));
  EXPECT_FALSE(dlg->IsShown(logic::id::kSet));
  for (int round = 0; round < 2; ++round) {
    sim.ClearLog();
    driver.ClearBoxes();
    Press(logic::id::kDownload);
    EXPECT_EQ(Seen(), (Strings{"02 002E=00", ModeItem(2), "02 regs", CrcItem(), "02 0004=04"}));
    EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
  }
  EXPECT_EQ(context.store().idMode, core::IDMODE_NO_CHANGE);
}

TEST_P(DirectOnlyTool, ABoardThatFallsSilentShowsFailOnceAndSendsNothingMore) {
  Connect();
  AddFault(boardsim::BoardFault::Kind::kSilence, std::nullopt, 0, 100);
  Press(logic::id::kSet);
  EXPECT_EQ(BoxTexts(), Strings{"Fail! "});
  EXPECT_EQ(driver.LastBox()->caption, "Wrong");
  // The three attempts of the first frame, nothing after it.
  for (const std::string& seen : Seen()) EXPECT_EQ(seen, ModeItem(3));
}

// A burned chip answered Yes: the continuation goes out and "Success!" shows
// when it is acknowledged. KV427 then goes on with the operation's later
// frames without counting the write as done (no apply follows it); the
// others stop there.
TEST_P(DirectOnlyTool, BurnedChipAnsweredYes) {
  Connect();
  MakeBurned();
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Burn "));
  driver.AnswerBox(platform::kIdYes);  // one time programmable
  driver.AnswerBox(platform::kIdYes);  // already burned
  Press(logic::id::kBurnOtp);
  const bool goesOn = Profile().link.burnedContinueKeepsGoing;
  Strings expected = {ModeItem(1), "02 regs", "02 0004=03"};
  if (goesOn) expected.push_back(CrcItem());
  EXPECT_EQ(Seen(), expected);
  const Strings boxes = BoxTexts();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], std::string(protocol::kBurnedQuestionText));
  EXPECT_EQ(boxes[2], "Success!");
  EXPECT_EQ(sim.Model().applies, 0);
  EXPECT_EQ(dlg->Text(logic::id::kBurnOtp), "BURN OTP");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kBurnOtp));
}

TEST_P(DirectOnlyTool, BurnedChipAnsweredNoStopsTheOperation) {
  Connect();
  MakeBurned();
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Burn "));
  driver.AnswerBox(platform::kIdYes);
  driver.AnswerBox(platform::kIdNo);
  Press(logic::id::kBurnOtp);
  EXPECT_EQ(Seen(), (Strings{ModeItem(1), "02 regs"}));
  EXPECT_EQ(BoxTexts(), (Strings{"One Time Programmable, do you want to continue?",
                                 std::string(protocol::kBurnedQuestionText)}));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Export, then import the same file with bit 4 of 0x11 cleared by hand: the
// one Direct panel takes the values, no pages appear, and the image is the
// exported one (KV431P's hidden controls have no rows and keep their values).
TEST_P(DirectOnlyTool, ImportOfItsOwnHeaderKeepsThePanelAndGivesBackTheImage) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kv-direct-" + std::to_string(::getpid()) + ".h")).string();
  ASSERT_TRUE(driver.Select(Panel(), did::kTimeToSleep, 7));
  ASSERT_TRUE(driver.Select(Panel(), did::kWakeUpEdge, 1));
  driver.AnswerFile(path);
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
  const core::RegisterImage exported = context.store().regs;
  std::string text = ReadFile(path);
  char row[32], edited[32];
  std::snprintf(row, sizeof row, "  {0x11,0x%02X},", static_cast<unsigned>(exported[0x11]));
  std::snprintf(edited, sizeof edited, "  {0x11,0x%02X},",
                static_cast<unsigned>(exported[0x11] & ~0x10));
  const auto at = text.find(row);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string(row).size(), edited);
  std::ofstream(path, std::ios::binary) << text;

  // The windows show something else before the import.
  ASSERT_TRUE(driver.Select(Panel(), did::kTimeToSleep, 0));
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  direct::DirectPanelWindow* panel = dlg->directWindow();
  driver.AnswerFile(path);
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuImport));
  std::filesystem::remove(path);
  EXPECT_TRUE(driver.Boxes().empty()) << driver.LastBox()->text;

  EXPECT_EQ(dlg->directWindow(), panel);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(dlg->packetPages(), nullptr);
  EXPECT_FALSE(dlg->IsShown(logic::id::kPacket));
  EXPECT_EQ(driver.Text(Panel(), did::kTimeToSleep), "32 ");
  EXPECT_EQ(dlg->Text(logic::id::kFrequency), "433.92");
  // Direct mode sets bit 4 again.
  dlg->RefreshRegisters();
  EXPECT_EQ(context.store().regs, exported);
}

// The main dialog as it opens (the documentation's picture, see
// scripts/update-pictures.sh).
TEST_P(DirectOnlyTool, PictureOfTheMainDialog) {
  const std::string path = kv::test::MainDialogPicturePath(Profile());
  ASSERT_TRUE(kv::test::SaveMainDialogPicture(Profile(), GetParam().look(), path, kv::test::DialogSize::Own));
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), dlg->size());
}

}  // namespace
}  // namespace kv::ui::test
