// Every model's main dialog against the simulated board: a decimal field that
// is no number, or out of its label's range, never leaves the tool — SET,
// BURN OTP, DOWNLOAD and Export refuse it with a word and send or write
// nothing — while texts in range go out as always.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <fstream>

#include "ConnectFixture.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/ui/customburn/CustomBurn.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/WindowFocus.h"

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

  // The keyboard away from every typed field without their leaving checks:
  // a text typed and never left, as the send-time check meets it.
  void KeyboardOffTheFields() {
    const platform::FocusLossQuiet quiet;
    dlg->setFocus();
  }

  // The field can be typed into on this model (some hide or lack it).
  bool Typeable(int field) const { return dlg->Control(field) != nullptr && dlg->IsShown(field); }

  // Presses the button of a working mode as the engineer would.
  void PressIn(const char* mode, int button) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, mode));
    ASSERT_TRUE(driver.Click(*dlg, button)) << button;
    WaitIdle();
  }

  // SET, BURN OTP (refused before its question), DOWNLOAD and Export from
  // the menu, each with the keyboard away from the field: one "Warning"
  // each, owned by the main dialog, with `message`; the board's log stays
  // empty and no file is chosen or written.
  void ExpectRefusedOnEveryWayOut(const std::string& message) {
    driver.ClearBoxes();
    KeyboardOffTheFields();
    PressIn("Online ", logic::id::kSet);
    KeyboardOffTheFields();
    PressIn("Burn ", logic::id::kBurnOtp);
    KeyboardOffTheFields();
    PressIn("Offline ", logic::id::kDownload);
    KeyboardOffTheFields();
    driver.AnswerFile(exportPath.string());
    ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
    ASSERT_EQ(BoxTexts(), Strings(4, message));
    for (const auto& box : driver.Boxes()) {
      EXPECT_EQ(box.caption, "Warning");
      EXPECT_EQ(box.owner, dlg.get());
    }
    EXPECT_TRUE(sim.Requests().empty());
    EXPECT_TRUE(driver.FileDialogs().empty());
    EXPECT_FALSE(std::filesystem::exists(exportPath));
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
    ASSERT_NO_FATAL_FAILURE(ExpectRefusedOnEveryWayOut(c.message));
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

// A stepped download takes its step from the ID page: a whole number from
// -2147483648 to 4294967295 goes out in its 32 bits, least significant byte
// first (a negative one in two's complement: a step that counts down); any
// other text stops it before its first frame.
class SteppedDownload : public SettingChecks {
 protected:
  void SetUp() override {
    SettingChecks::SetUp();
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, "Offline "));
    pages::CDIALOGTAB& host = *dlg->packetPages();
    ASSERT_TRUE(driver.SelectTab(host, logic::pages::id::kTab, 3));
    addr = host.pages[3];
    ASSERT_TRUE(driver.Click(*addr, logic::pages::id::kIdStep));
  }
  platform::Dialog* addr = nullptr;
};

TEST_P(SteppedDownload, RefusesAStepThatIsNoWholeNumberInRange) {
  for (const char* text : {"xyz", "", "12abc", "1.5", "--1", "- 1", "99999999999", "4294967296", "-2147483649"}) {
    ASSERT_TRUE(driver.Retype(*addr, logic::pages::id::kIdStepValue, text));
    driver.ClearBoxes();
    KeyboardOffTheFields();
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
    WaitIdle();
    // Nor does the export write it on its step line.
    KeyboardOffTheFields();
    driver.AnswerFile(exportPath.string());
    ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
    EXPECT_EQ(BoxTexts(), Strings(2, "ID Step Value must be a whole number from -2147483648 to 4294967295!")) << text;
    EXPECT_TRUE(sim.Requests().empty()) << text;
    EXPECT_FALSE(std::filesystem::exists(exportPath)) << text;
    EXPECT_EQ(dlg->FocusedControl(), addr->Control(logic::pages::id::kIdStepValue)) << text;
  }
}

// The step as sent (002F's four bytes) and as the export's step line writes it.
TEST_P(SteppedDownload, SendsAndExportsEveryWholeStepInRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"-1", "FFFFFFFF"},          {"-2", "FEFFFFFF"},         {"-2147483648", "00000080"},
      {"4294967295", "FFFFFFFF"},  {"2147483648", "00000080"}, {"258", "02010000"},
      {"+7", "07000000"},          {"-0", "00000000"},
  };
  for (const auto& [text, bytes] : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(driver.Retype(*addr, logic::pages::id::kIdStepValue, text));
    sim.ClearLog();
    driver.ClearBoxes();
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kDownload));
    WaitIdle();
    EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
    ASSERT_GE(Seen().size(), 2u);
    EXPECT_EQ(Seen().at(1), std::string("02 002F=") + bytes);

    driver.ClearBoxes();
    driver.AnswerFile(exportPath.string());
    ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
    EXPECT_TRUE(driver.Boxes().empty());
    std::ifstream in(exportPath);
    std::string line, stepLine;
    while (std::getline(in, line)) {
      if (line.rfind(" * ID/ADDR Step Value", 0) == 0) stepLine = line;
    }
    EXPECT_EQ(stepLine.substr(stepLine.find("= ") + 2), std::string(text) + "\r");
  }
}

// The packet pages' typed fields, each as the engineer left it typed: SET,
// BURN OTP, DOWNLOAD and Export from the menu (none of which leaves the
// field) refuse a text that the registers would read as another number than
// it shows (a stray character, nothing, a wrap) or out of its range, with a
// "Warning" naming the field; nothing reaches the board or a file, the text
// stays and the keyboard is on it. What they read whole as the number shown
// goes out as that number, left or not.
class PageFieldTypos : public SettingChecks {
 protected:
  enum class Setup { kNone, kStopBitOnly, kTypedKeys };
  struct Case {
    int page;
    int field;
    const char* text;
    const char* message;
    Setup setup = Setup::kNone;
  };
  static std::vector<Case> Cases() {
    namespace pg = logic::pages::id;
    const char* const code0 = "Code0 must be a hexadecimal number from 0 to F!";
    const char* const packetNumber = "Packet Number must be a whole number from 1 to 256!";
    const char* const syncValue = "Head/Sync Value must be a hexadecimal number from 0 to FFFFFFFF!";
    const char* const keyS1 = "Key code S1 must be a hexadecimal number from 0 to FF!";
    return {
        {0, pg::kCode1, "ZZ", "Code1 must be a hexadecimal number from 0 to F!"},
        {0, pg::kCode0, "1G", code0},
        {0, pg::kCode0, "1F", code0},
        {0, pg::kCode0, "0x", code0},
        {0, pg::kPacketNumber, "ZZ", packetNumber},
        {0, pg::kPacketNumber, "99999", packetNumber},
        {0, pg::kGroupNumber, "-1", "Group Number must be a whole number from 1 to 256!"},
        {0, pg::kGroupNumber, "1.5", "Group Number must be a whole number from 1 to 256!"},
        {0, pg::kHoppingNumber, "12a", "Hopping Number must be a whole number from 1 to 8!"},
        {0, pg::kHoppingNumber, "9", "Hopping Number must be a whole number from 1 to 8!"},
        {0, pg::kGroupInterval, "1", "Group Interval must be a whole number from 2 to 255 symbols!"},
        {1, pg::kPreambleLength, "", "Preamble Length must be a whole number from 1 to 256 bytes!"},
        {2, pg::kSyncLength, "33", "Head/Sync Length must be a whole number from 1 to 32 bits!"},
        {2, pg::kSyncValue, "ZZZZZZZZ", syncValue},
        // Length 32 takes every text on leaving; the image would carry nothing typed.
        {2, pg::kSyncValue, "", syncValue},
        {2, pg::kSyncValue, "G1G1G1G1", syncValue, Setup::kStopBitOnly},  // sent as the stop bit's value
        {3, pg::kAddrLength, "0x", "ID/ADDR Length must be a whole number from 1 to 32 bits!"},
        {3, pg::kAddrValue, "1G1G1G1G", "ID/ADDR Value must be a hexadecimal number from 0 to FFFFFFFF!"},
        {4, pg::kKeyCodeEdit[0], "G1", keyS1, Setup::kTypedKeys},
        {4, pg::kKeyCodeEdit[0], "100", keyS1, Setup::kTypedKeys},  // register 0x30 would get 00
        {4, pg::kKeyCodeEdit[0], "1 1", keyS1, Setup::kTypedKeys},
        {4, pg::kKeyCodeEdit[0], "", keyS1, Setup::kTypedKeys},
    };
  }
  void Prepare(pages::CDIALOGTAB& host, Setup setup) {
    namespace pg = logic::pages::id;
    if (setup == Setup::kStopBitOnly) {
      ASSERT_TRUE(driver.SelectTab(host, pg::kTab, 2));
      ASSERT_TRUE(driver.Select(*host.pages[2], pg::kSyncEnable, 0));  // "Disable "
      ASSERT_TRUE(driver.SelectTab(host, pg::kTab, 6));
      ASSERT_TRUE(driver.Select(*host.pages[6], pg::kStopBitEnable, 1));  // "Enable "
    } else if (setup == Setup::kTypedKeys) {
      const auto& modes = GetParam().profile().keys.modes;
      const auto typed = std::find_if(modes.begin(), modes.end(),
                                      [](const core::KeyMode& m) { return core::KeyCodesTyped(m.rule); });
      ASSERT_NE(typed, modes.end());
      ASSERT_TRUE(driver.SelectTab(host, pg::kTab, 4));
      ASSERT_TRUE(driver.Select(*host.pages[4], pg::kButtonMode, static_cast<int>(typed - modes.begin())));
    }
  }
  // The row of `address` in the exported header, "" when it has none.
  std::string HeaderRow(int address) const {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "  {0x%02X,", address);
    std::ifstream in(exportPath);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(prefix, 0) == 0) return line;
    }
    return {};
  }

  // A fresh set of pages with the case's text typed into its field, the
  // field's page in front; with `keyboardInField` the field keeps the
  // keyboard, as a typist who goes on without leaving it.
  platform::Dialog* TypeInFreshPages(const Case& c, bool keyboardInField) {
    namespace pg = logic::pages::id;
    if (!driver.Click(*dlg, logic::id::kPacket)) return nullptr;
    pages::CDIALOGTAB& host = *dlg->packetPages();
    Prepare(host, c.setup);
    platform::Dialog& page = *host.pages[static_cast<std::size_t>(c.page)];
    if (!driver.SelectTab(host, pg::kTab, c.page)) return nullptr;
    if (keyboardInField && !driver.Focus(page, c.field)) return nullptr;
    if (!driver.Retype(page, c.field, c.text)) return nullptr;
    return &page;
  }

  // The commands that start from the main dialog, each as the engineer
  // gives it: a button, the menu or a key.
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  std::vector<Command> Commands() {
    const auto press = [this](const char* mode, int button) { return [=, this] { PressIn(mode, button); }; };
    const auto menu = [this](int command) { return [=, this] { ASSERT_TRUE(driver.MenuCommand(*dlg, command)); }; };
    return {
        {"SET", press("Online ", logic::id::kSet)},
        {"BURN OTP", press("Burn ", logic::id::kBurnOtp)},
        {"DOWNLOAD", press("Offline ", logic::id::kDownload)},
        {"SEND ONCE", press("Online ", logic::id::kSendOnce)},
        {"Export", menu(logic::id::kMenuExport)},
        {"Import", menu(logic::id::kMenuImport)},
        {"Custom Burn", menu(logic::id::kMenuCustomBurn)},
        {"Ctrl+Shift+F8",
         [this] {
           ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
           platform::TestDriver::Pump();
         }},
    };
  }
  bool CustomBurnShown() const {
    const customburn::CustomBurn* upload = dlg->customBurn().dialog();
    return upload != nullptr && upload->isVisible();
  }

  // Auto Freq Hop "Enable ", Group Number 3 typed and left, Hopping Number
  // typed and not left: the Basic page.
  platform::Dialog& HoppingTypedOverGroupThree(const char* hopping) {
    namespace pg = logic::pages::id;
    EXPECT_TRUE(driver.Click(*dlg, logic::id::kPacket));
    platform::Dialog& basic = *dlg->packetPages()->pages[0];
    EXPECT_TRUE(driver.Select(basic, pg::kAutoFreqHop, "Enable "));
    EXPECT_TRUE(driver.Focus(basic, pg::kGroupNumber));
    EXPECT_TRUE(driver.Retype(basic, pg::kGroupNumber, "3"));
    EXPECT_TRUE(driver.Leave(basic, pg::kGroupNumber));
    EXPECT_TRUE(driver.Focus(basic, pg::kHoppingNumber));
    EXPECT_TRUE(driver.Retype(basic, pg::kHoppingNumber, hopping));
    return basic;
  }
};

TEST_P(PageFieldTypos, NeverReachAFrameOrAHeader) {
  namespace pg = logic::pages::id;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " field " + std::to_string(c.field) + " \"" +
                 c.text + "\"");
    platform::Dialog* page = TypeInFreshPages(c, false);
    ASSERT_NE(page, nullptr);
    pages::CDIALOGTAB& host = *dlg->packetPages();
    ASSERT_TRUE(driver.SelectTab(host, pg::kTab, c.page == 0 ? 1 : 0));  // the field's page behind
    ASSERT_NO_FATAL_FAILURE(ExpectRefusedOnEveryWayOut(c.message));
    EXPECT_EQ(page->Text(c.field), c.text);
    EXPECT_EQ(host.currentPage, c.page);
    EXPECT_EQ(dlg->FocusedControl(), page->Control(c.field));
  }
}

// With the keyboard still in the field, a way out first runs the field's
// own leaving check, exactly as leaving the field does: a box of that check
// stops it there, with the text as the check left it and the keyboard back
// in the field; a check that shows nothing leaves the text to the typo check.
TEST_P(PageFieldTypos, WithTheKeyboardInTheFieldItsOwnCheckComesFirst) {
  const std::pair<const char*, int> ways[] = {{"Online ", logic::id::kSet},
                                              {"Burn ", logic::id::kBurnOtp},
                                              {"Offline ", logic::id::kDownload},
                                              {nullptr, logic::id::kMenuExport}};
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string("field ") + std::to_string(c.field) + " \"" + c.text + "\"");
    // What leaving the field shows, and the text it leaves.
    platform::Dialog* page = TypeInFreshPages(c, true);
    ASSERT_NE(page, nullptr);
    driver.ClearBoxes();
    ASSERT_TRUE(driver.Leave(*page, c.field));
    const Strings leaving = BoxTexts();
    const std::string left = page->Text(c.field);
    for (const auto& [mode, way] : ways) {
      SCOPED_TRACE(way);
      page = TypeInFreshPages(c, true);
      ASSERT_NE(page, nullptr);
      driver.ClearBoxes();
      if (mode != nullptr) {
        PressIn(mode, way);
      } else {
        driver.AnswerFile(exportPath.string());
        ASSERT_TRUE(driver.MenuCommand(*dlg, way));
      }
      EXPECT_EQ(BoxTexts(), leaving.empty() ? Strings{c.message} : leaving);
      EXPECT_EQ(page->Text(c.field), left);
      EXPECT_EQ(dlg->FocusedControl(), page->Control(c.field));
      EXPECT_TRUE(sim.Requests().empty());
      EXPECT_TRUE(driver.FileDialogs().empty());
      EXPECT_FALSE(std::filesystem::exists(exportPath));
    }
  }
}

// A rule between two fields, told by the box of the field being typed in:
// every command stops at that box, with nothing sent, chosen or opened, and
// the keyboard back in the field, which holds the check's correction.
TEST_P(PageFieldTypos, EveryCommandStopsAtTheBoxOfTheFieldsOwnCheck) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    platform::Dialog& basic = HoppingTypedOverGroupThree("8");
    sim.ClearLog();
    driver.ClearBoxes();
    command.run();
    EXPECT_EQ(BoxTexts(), Strings{"Hopping Number should be less than Group Number!"});
    EXPECT_EQ(basic.Text(logic::pages::id::kHoppingNumber), "1");
    EXPECT_EQ(dlg->FocusedControl(), basic.Control(logic::pages::id::kHoppingNumber));
    EXPECT_TRUE(sim.Requests().empty());
    EXPECT_TRUE(driver.FileDialogs().empty());
    EXPECT_FALSE(std::filesystem::exists(exportPath));
    EXPECT_FALSE(CustomBurnShown());
    EXPECT_FALSE(View().isVisible());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->isEnabled());
  }
}

// A field's check that corrects without a word (a Group Number of 2 or more
// sets the Hopping Number to 1) lets every command go on with the settings
// as corrected: what is sent, written or shown is their image.
TEST_P(PageFieldTypos, EveryCommandGoesOnWithTheCorrectionOfTheFieldsOwnCheck) {
  namespace pg = logic::pages::id;
  const Case groupFive{0, pg::kGroupNumber, "5", ""};
  const auto image = [&] {
    dlg->RefreshRegisters();
    const auto bytes = core::RegisterBytesFromTexts(context.store().hexText);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    platform::Dialog* basic = TypeInFreshPages(groupFive, true);
    ASSERT_NE(basic, nullptr);
    sim.ClearLog();
    driver.ClearBoxes();
    const std::string name = command.name;
    if (name == "BURN OTP") driver.AnswerBox(platform::kIdYes);
    if (name == "Export") driver.AnswerFile(exportPath.string());
    const std::size_t choosers = driver.FileDialogs().size();
    command.run();
    EXPECT_EQ(basic->Text(pg::kHoppingNumber), "1");
    if (name == "SET" || name == "BURN OTP" || name == "DOWNLOAD") {
      EXPECT_EQ(LastRegisterWrite(), image());
    } else if (name == "SEND ONCE") {
      EXPECT_EQ(Seen(), Strings{"02 002D=01"});
    } else if (name == "Export") {
      std::ifstream in(exportPath);
      std::string line, group, hopping;
      std::map<int, int> rows;  // "  {0x20,0x04},": register, value
      while (std::getline(in, line)) {
        if (line.rfind(" * Group Number", 0) == 0) group = line.substr(line.find("= ") + 2);
        if (line.rfind(" * Hopping Number", 0) == 0) hopping = line.substr(line.find("= ") + 2);
        if (line.rfind("  {0x", 0) == 0) rows[std::stoi(line.substr(5, 2), nullptr, 16)] = std::stoi(line.substr(10, 2), nullptr, 16);
      }
      EXPECT_EQ(group, "5\r");
      EXPECT_EQ(hopping, "1\r");
      const auto bytes = image();
      EXPECT_FALSE(rows.empty());
      for (const auto& [address, value] : rows) EXPECT_EQ(value, bytes.at(static_cast<std::size_t>(address))) << address;
      std::filesystem::remove(exportPath);
    } else if (name == "Import") {
      EXPECT_EQ(driver.FileDialogs().size(), choosers + 1);
    } else if (name == "Custom Burn") {
      EXPECT_TRUE(CustomBurnShown());
      driver.CloseBox(*dlg->customBurn().dialog());
    } else {
      CPermission& view = View();
      ASSERT_TRUE(view.isVisible());
      const auto table = protocol::ValueTextBytes(view.Values());
      EXPECT_EQ(std::vector<std::uint8_t>(table.begin(), table.end()), image());
      view.hide();
      dlg->show();
    }
  }
}

// What the registers read whole as the number shown (blanks, a sign, "0x",
// leading zeros, the fields' edges) passes as typed and after leaving the
// field, and goes out as that number: on the board (SET) and in a header's
// rows (Export).
TEST_P(PageFieldTypos, TakenTextsGoOutAsTheNumberShown) {
  namespace pg = logic::pages::id;
  struct Taken {
    int page;
    int field;
    const char* text;
    int address;                      // the first register the field fills
    std::vector<std::uint8_t> bytes;  // from `address` on
    std::uint8_t mask = 0xFF;         // the bits of a single register the field owns
    Setup setup = Setup::kNone;
  };
  // Register 0x20 takes the page's checked copy of the Group Number, which the
  // field's own check sets: the keyboard stays in the field, so each command
  // runs that check first.
  const Taken cases[] = {
      {0, pg::kGroupNumber, "05", 0x20, {0x04}},
      {0, pg::kGroupNumber, "+3", 0x20, {0x02}},
      {0, pg::kHoppingNumber, "+1", 0x1B, {0x00}, 0x1C},
      {0, pg::kHoppingNumber, " 8", 0x1B, {0x1C}, 0x1C},
      {0, pg::kPacketNumber, " 1 ", 0x28, {0x00}},
      {0, pg::kPacketNumber, "256", 0x28, {0xFF}},
      {0, pg::kGroupInterval, "255", 0x26, {0xFF}},
      {0, pg::kGroupInterval, "02", 0x26, {0x02}},
      {0, pg::kCode0, "0F", 0x2D, {0x0F}},
      {0, pg::kCode0, " 7", 0x2D, {0x07}},
      {0, pg::kCode1, "a ", 0x2E, {0x0A}},
      {0, pg::kCode1, "+1", 0x2E, {0x01}},
      {1, pg::kPreambleLength, "256", 0x04, {0xFF}},
      {1, pg::kPreambleLength, "001", 0x04, {0x00}},
      {2, pg::kSyncLength, "08", 0x27, {0x07}, 0x1F},
      {2, pg::kSyncValue, "ffffffff", 0x29, {0xFF, 0xFF, 0xFF, 0xFF}},
      {2, pg::kSyncValue, "0x0A0B", 0x29, {0x0B, 0x0A, 0x00, 0x00}},
      {2, pg::kSyncValue, " 1 ", 0x29, {0x01, 0x00, 0x00, 0x00}},
      {3, pg::kAddrLength, " 8", 0x25, {0x07}},
      {3, pg::kAddrValue, "0", 0x21, {0x00, 0x00, 0x00, 0x00}},
      {3, pg::kAddrValue, "00ABCDEF", 0x21, {0xEF, 0xCD, 0xAB, 0x00}},
      {4, pg::kKeyCodeEdit[0], "001", 0x30, {0x01}, 0xFF, Setup::kTypedKeys},
      {4, pg::kKeyCodeEdit[0], "0x01", 0x30, {0x01}, 0xFF, Setup::kTypedKeys},
      {4, pg::kKeyCodeEdit[0], " 1", 0x30, {0x01}, 0xFF, Setup::kTypedKeys},
      {4, pg::kKeyCodeEdit[0], "1 ", 0x30, {0x01}, 0xFF, Setup::kTypedKeys},
      {4, pg::kKeyCodeEdit[0], "0XfF", 0x30, {0xFF}, 0xFF, Setup::kTypedKeys},
  };
  for (const Taken& c : cases) {
    SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " field " + std::to_string(c.field) + " \"" +
                 c.text + "\"");
    platform::Dialog* page = TypeInFreshPages(Case{c.page, c.field, c.text, "", c.setup}, true);
    ASSERT_NE(page, nullptr);
    for (const bool left : {false, true}) {
      SCOPED_TRACE(left ? "left" : "not left");
      driver.ClearBoxes();
      if (left) {
        ASSERT_TRUE(driver.Leave(*page, c.field));
        EXPECT_TRUE(driver.Boxes().empty());
      }
      sim.ClearLog();
      PressIn("Online ", logic::id::kSet);
      const std::vector<std::uint8_t> sent = LastRegisterWrite();
      ASSERT_EQ(sent.size(), 63u);
      driver.AnswerFile(exportPath.string());
      ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
      EXPECT_TRUE(driver.Boxes().empty());
      for (std::size_t k = 0; k < c.bytes.size(); ++k) {
        const int address = c.address + static_cast<int>(k);
        EXPECT_EQ(sent[static_cast<std::size_t>(address)] & c.mask, c.bytes[k]) << address;
        // The header's row carries what the board got (a model may leave the row out).
        const std::string row = HeaderRow(address);
        char expected[32];
        std::snprintf(expected, sizeof expected, "  {0x%02X,0x%02X},", address, sent[static_cast<std::size_t>(address)]);
        if (!row.empty()) {
          EXPECT_EQ(row.substr(0, std::strlen(expected)), expected);
        }
      }
      std::filesystem::remove(exportPath);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, SettingChecks, ::testing::ValuesIn(BuiltModels()), BuiltModelName);
// Only the models with packet pages have the ID/ADDR page.
INSTANTIATE_TEST_SUITE_P(Packet, PageFieldTypos,
                         ::testing::ValuesIn(BuiltModels([](const core::ModelProfile& p) { return p.rules.packetMode; })),
                         BuiltModelName);
INSTANTIATE_TEST_SUITE_P(Packet, SteppedDownload,
                         ::testing::ValuesIn(BuiltModels([](const core::ModelProfile& p) { return p.rules.packetMode; })),
                         BuiltModelName);

}  // namespace
}  // namespace kv::ui::test
