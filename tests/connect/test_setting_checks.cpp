// Every model's main dialog against the simulated board: a decimal field that
// is no number, or out of its label's range, never leaves the tool — SET,
// BURN OTP, DOWNLOAD and Export refuse it with a word and send or write
// nothing — while texts in range go out as always.
#include <unistd.h>

#include <filesystem>

#include "ConnectFixture.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::test {
namespace {

using Strings = std::vector<std::string>;

class SettingChecks : public ModelConnectTest {
 protected:
  void SetUp() override {
    ConnectTest::SetUp();
    Connect();
    exportPath = std::filesystem::temp_directory_path() /
                 ("kv-checks-" + std::to_string(::getpid()) + "-" + GetParam().profile().name + ".h");
  }
  void TearDown() override {
    std::filesystem::remove(exportPath);
    ConnectTest::TearDown();
  }

  // The field can be typed into on this model (some hide or lack it).
  bool Typeable(int field) const { return dlg->Control(field) != nullptr && dlg->IsShown(field); }

  // Presses the button of a working mode as the engineer would.
  void PressIn(const char* mode, int button) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, mode));
    ASSERT_TRUE(driver.Click(*dlg, button)) << button;
    WaitIdle();
  }

  std::filesystem::path exportPath;
};

// Each refused text, on each way out: one "Warning" owned by the main dialog
// that names the field and its range; the board's log stays empty, no file
// is written, and the field keeps the text so that it can be corrected.
TEST_P(SettingChecks, RefusedTextsNeverLeaveTheTool) {
  const bool ookOnly = !GetParam().profile().rules.modulationChoice;
  const std::string rateRange = ookOnly ? "0.5 to 40" : "0.5 to 300";
  struct Case {
    int field;
    const char* text;
    std::string message;
  };
  const std::string frequency = "Frequency must be a number from 200 to 960 MHz!";
  const std::string xtal = "XTAL Frequency must be a positive number of MHz!";
  const std::string rate = "Data Rate must be a number from " + rateRange + " Kbps!";
  const Case cases[] = {
      {logic::id::kFrequency, "abc", frequency},
      {logic::id::kFrequency, "", frequency},
      {logic::id::kFrequency, "99999", frequency},
      {logic::id::kFrequency, "-433.92", frequency},
      {logic::id::kFrequency, "433,92", frequency},
      {logic::id::kXtal, "0", xtal},
      {logic::id::kXtal, "-26", xtal},
      {logic::id::kDataRate, "1000", rate},
      {logic::id::kDeviation, "-5", "Deviation must be a number from 0 to 1624.99 KHz (XTAL 26 MHz)!"},
      {logic::id::kChannelStep, "2", "Channel Step must be a number from 0 to 1.6249 MHz (XTAL 26 MHz)!"},
  };
  for (const Case& c : cases) {
    if (!Typeable(c.field)) continue;
    SCOPED_TRACE(std::string("field ") + std::to_string(c.field) + " \"" + c.text + "\"");
    const std::string before = dlg->Text(c.field);
    ASSERT_TRUE(driver.Retype(*dlg, c.field, c.text));
    driver.ClearBoxes();
    PressIn("Online ", logic::id::kSet);
    PressIn("Burn ", logic::id::kBurnOtp);  // refused before its question
    PressIn("Offline ", logic::id::kDownload);
    driver.AnswerFile(exportPath.string());
    ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));

    ASSERT_EQ(BoxTexts(), Strings(4, c.message));
    for (const auto& box : driver.Boxes()) {
      EXPECT_EQ(box.caption, "Warning");
      EXPECT_EQ(box.owner, dlg.get());
    }
    EXPECT_TRUE(sim.Requests().empty());
    EXPECT_TRUE(driver.FileDialogs().empty());
    EXPECT_FALSE(std::filesystem::exists(exportPath));
    EXPECT_EQ(dlg->Text(c.field), c.text);
    ASSERT_TRUE(driver.Retype(*dlg, c.field, before));
  }
  // 10,000 nines pasted into the frequency are no frequency either.
  dlg->SetText(logic::id::kFrequency, std::string(10000, '9'));
  driver.ClearBoxes();
  PressIn("Online ", logic::id::kSet);
  EXPECT_EQ(BoxTexts(), Strings{frequency});
  EXPECT_TRUE(sim.Requests().empty());
}

// Texts in range behave exactly as before: the four SET frames with the
// image the settings give.
TEST_P(SettingChecks, TextsInRangeGoOutAsAlways) {
  const bool ookOnly = !GetParam().profile().rules.modulationChoice;
  const std::pair<int, const char*> cases[] = {
      {logic::id::kFrequency, " 960 "}, {logic::id::kFrequency, "200"},     {logic::id::kFrequency, "868.35"},
      {logic::id::kDataRate, "0.5"},    {logic::id::kDataRate, ookOnly ? "40" : "300"},
      {logic::id::kXtal, "26.000"},     {logic::id::kChannelStep, "0"},    {logic::id::kDeviation, "0"},
  };
  for (const auto& [field, text] : cases) {
    if (!Typeable(field)) continue;
    SCOPED_TRACE(text);
    ASSERT_TRUE(driver.Retype(*dlg, field, text));
    sim.ClearLog();
    driver.ClearBoxes();
    PressIn("Online ", logic::id::kSet);
    dlg->RefreshRegisters();
    const auto image = core::RegisterBytesFromTexts(context.store().hexText);
    char crc[16];
    std::snprintf(crc, sizeof crc, "02 0005=%04X", core::Crc16Registers(image));
    char mode[32];
    std::snprintf(mode, sizeof mode, "02 0014=%02X 0003=03", GetParam().profile().chipCode);
    EXPECT_EQ(Seen(), (Strings{mode, "02 regs", crc, "02 0004=01"}));
    EXPECT_EQ(LastRegisterWrite(), std::vector<std::uint8_t>(image.begin(), image.end()));
    EXPECT_TRUE(driver.Boxes().empty());
  }
}

// While an operation runs, the settings it sent cannot be changed: the main
// dialog's fields and the window below them (pages or Direct panel).
TEST_P(SettingChecks, SettingsAreHeldWhileAnOperationRuns) {
  HoldReply(0x0004);  // the apply, last frame of SET
  platform::Dialog* below = dlg->packetMode() == 1 ? dlg->tabHost() : dlg->directPanel();
  ASSERT_NE(below, nullptr);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  EXPECT_FALSE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  EXPECT_FALSE(driver.Retype(*dlg, logic::id::kDataRate, "2"));
  EXPECT_FALSE(below->isEnabled());
  sim.ReleaseHeld();
  WaitIdle();
  EXPECT_EQ(Seen().back(), "02 0004=01");
  EXPECT_TRUE(below->isEnabled());
  EXPECT_TRUE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
}

// A stepped download takes its step from the ID page: a text that is no
// whole 32-bit number stops it before its first frame.
class SteppedDownload : public SettingChecks {};

TEST_P(SteppedDownload, RefusesAStepThatIsNoWholeNumber) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
  pages::CDIALOGTAB& host = *dlg->packetPages();
  ASSERT_TRUE(driver.SelectTab(host, logic::pages::id::kTab, 3));
  platform::Dialog& addr = *host.pages[3];
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kIdStep));
  for (const char* text : {"xyz", "-1", "99999999999", "12abc"}) {
    ASSERT_TRUE(driver.Retype(addr, logic::pages::id::kIdStepValue, text));
    driver.ClearBoxes();
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
    WaitIdle();
    EXPECT_EQ(BoxTexts(), Strings{"ID Step Value must be a whole number from 0 to 4294967295!"}) << text;
    EXPECT_TRUE(sim.Requests().empty()) << text;
  }
  ASSERT_TRUE(driver.Retype(addr, logic::pages::id::kIdStepValue, "4294967295"));
  driver.ClearBoxes();
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
  WaitIdle();
  EXPECT_EQ(Seen().at(1), "02 002F=FFFFFFFF");
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
}

INSTANTIATE_TEST_SUITE_P(Every, SettingChecks, ::testing::ValuesIn(BuiltModels()), BuiltModelName);
// Only the models with packet pages have the ID/ADDR page.
INSTANTIATE_TEST_SUITE_P(Packet, SteppedDownload,
                         ::testing::ValuesIn(BuiltModels([](const core::ModelProfile& p) { return p.rules.packetMode; })),
                         BuiltModelName);

}  // namespace
}  // namespace kv::ui::test
