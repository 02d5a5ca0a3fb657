// The Direct-only models side by side: images and CRCs, the header each
// start state exports, imports of their own and of other models' headers,
// round trips, and Custom Burn over their short tables.
#include <gtest/gtest.h>

#include <sstream>

#include "models/ModelExpected.h"
#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "shared/files/CodePage.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/CustomBurnParser.h"
#include "modeltool/header/HeaderExport.h"
#include "tests/header/HeaderFixture.h"
#include "tests/header/RandomSettings.h"

namespace kv::header {
namespace {

using Bytes = std::vector<int>;

// Registers past head stay 0, so a short startImage list can be compared with a whole image.
core::RegisterImage ImageOf(const Bytes& head) {
  core::RegisterImage image{};
  for (std::size_t a = 0; a < head.size(); ++a) image[a] = head[a];
  return image;
}

// Each register is narrowed to its low eight bits before Crc16Registers.
std::uint16_t Crc(const core::RegisterImage& image) {
  std::array<std::uint8_t, core::kRegisterCount> bytes{};
  for (std::size_t a = 0; a < bytes.size(); ++a) bytes[a] = static_cast<std::uint8_t>(image[a]);
  return core::Crc16Registers(bytes);
}

// Builds a summary line in the export's column layout, so expected lines can be compared with
// exported text exactly.
std::string Key(const std::string& key, const std::string& value) {
  return testing::SummaryLine(key, value);
}

// Every built model without packet pages; the start-state test needs its
// header in the model's expected values and fails for a model without one.
std::vector<std::string> DirectOnlyModels() {
  std::vector<std::string> direct;
  for (const core::ModelProfile* p : models::AllProfiles()) {
    // Models with packet mode are left out; the suite runs once for each remaining profile name.
    if (!p->rules.packetMode) direct.push_back(p->name);
  }
  return direct;
}

class DirectModels : public ::testing::TestWithParam<std::string> {
 protected:
  // The results of FindExpected and FindProfile are dereferenced unchecked, so each parameter must
  // name a model that has both.
  const models::ModelExpected& Expected() const { return *models::FindExpected(GetParam()); }
  const core::ModelProfile& Profile() const { return *models::FindProfile(GetParam()); }
};

// Names each test instance after its model, so a failure reports which model failed.
std::string NameOf(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Each, DirectModels, ::testing::ValuesIn(DirectOnlyModels()), NameOf);

std::string Export(core::ModelContext& context, const core::S_RadioSettings& s) {
  // No export state and a zeroed date; the comparisons here look at the summary and rows, not the
  // banner's date.
  return ExportConfigHeader(context, s, {}, std::tm{});
}

// The summary block: the lines between the banner's "/**" and the CRC line.
std::string SummaryOf(const std::string& text, std::string* crcLine = nullptr) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    // Only lines starting with " * " are examined. Reading stops at the CRC line, whose value
    // changes with the image, so that line is handed back separately. Of the other lines, only
    // those holding a tab and "=" are kept, which drops the banner's "@" lines and the key grid.
    if (line.rfind(" * ", 0) != 0) continue;
    if (line.rfind(" * CRC Value", 0) == 0) {
      if (crcLine != nullptr) *crcLine = line;
      break;
    }
    if (line.find("\t= ") != std::string::npos) out += line + "\n";
  }
  return out;
}

// The summary lines of list settings: edits' texts come back reformatted.
std::string ListLines(const std::string& text) {
  std::string out;
  std::istringstream in(SummaryOf(text));
  std::string line;
  while (std::getline(in, line)) {
    // Frequency and Channel Step are typed by the user and may be reformatted on export, so they
    // are removed; the lines that remain come from lists and must match exactly.
    if (line.rfind(" * Frequency ", 0) == 0 || line.rfind(" * Channel Step ", 0) == 0) continue;
    out += line + "\n";
  }
  return out;
}

std::vector<int> RowsOf(const std::string& text) {
  std::vector<int> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The two hex digits after "  {0x" are the address, so the result lists which registers were
    // written, not their values.
    if (line.rfind("  {0x", 0) == 0) rows.push_back(std::stoi(line.substr(5, 2), nullptr, 16));
  }
  return rows;
}

TEST_P(DirectModels, DefaultAndStartImagesCrcsAndTheStartStateHeader) {
  const core::ModelProfile& p = Profile();
  const models::ModelExpected& expected = Expected();
  // A model with no directHeader entry fails here instead of crashing on the dereference below.
  ASSERT_TRUE(expected.directHeader.has_value()) << p.name << " has no Direct-only header in its expected values";
  const models::ModelExpected::DirectHeader& c = *expected.directHeader;
  EXPECT_EQ(Crc(p.defaultImage), expected.defaultCrc);

  core::ModelContext context(p);
  const core::S_RadioSettings start = core::DefaultSettings(p);
  // Each Direct-only model's start settings must already be in Direct mode.
  EXPECT_TRUE(start.directMode);
  const std::string text = Export(context, start);
  // The export also fills the context's store, so its regs after the call are the image that the
  // header's rows hold.
  EXPECT_EQ(context.store().regs, ImageOf(c.startImage));
  const std::uint16_t crc = Crc(context.store().regs);
  EXPECT_EQ(crc, expected.startCrc);

  std::string summary;
  for (const auto& [key, value] : c.summary) summary += Key(key, value);
  std::string crcLine;
  EXPECT_EQ(SummaryOf(text, &crcLine), summary);
  char expectedCrc[16];
  std::snprintf(expectedCrc, sizeof expectedCrc, "0x%04X", crc);
  // getline strips the newline that Key appends, so the expected line is cut to crcLine's length
  // before comparing.
  EXPECT_EQ(crcLine, Key("CRC Value", expectedCrc).substr(0, crcLine.size()));
  EXPECT_EQ(RowsOf(text), c.rows);
  // Direct-only headers write neither a Mode line nor a key grid.
  EXPECT_EQ(text.find(" * Mode "), std::string::npos) << "no Mode line";
  EXPECT_EQ(text.find("|S1"), std::string::npos) << "no key grid";
  EXPECT_NE(text.find("0x1D,"), std::string::npos);
  // For these models the table ends at register 0x1D, and the closing brace and the guard's #endif
  // follow directly.
  EXPECT_TRUE(text.ends_with("  {0x1D,0x" + std::string(context.store().hexText[0x1D]).substr(2) +
                             "},\n}; \n\n#endif\n"))
      << text.substr(text.size() - 60);
  // The blank lines after the banner and the guard are bare line ends.
  EXPECT_NE(text.find(" */" + std::string(72, ' ') + "\n\n#ifndef"), std::string::npos);
  // The banner's end line and the guard line keep their trailing padding, but the line after each
  // one is empty.
  EXPECT_NE(text.find("__RFCONFIG__" + std::string(55, ' ') + "\n\n/***"), std::string::npos);
}

TEST_P(DirectModels, RoundTripOverRandomSettingsGivesTheSameImageAndSummary) {
  const core::ModelProfile& p = Profile();
  // The fixed seed makes all 600 runs repeat exactly, so a failing run number shows up again on
  // the next run.
  testing::RandomSettings random(1316);
  auto reachable = [&] {
    core::S_RadioSettings s = core::DefaultSettings(p);
    random.MainAndDirect(p, s);
    return s;
  };
  for (int run = 0; run < 600; ++run) {
    const core::S_RadioSettings original = reachable();
    core::ModelContext context(p);
    const std::string text = Export(context, original);
    const core::RegisterImage exported = context.store().regs;

    core::ModelContext other(p);
    // The importing side starts from other random settings and a refreshed image, so the import
    // has to overwrite them rather than match by chance.
    core::S_RadioSettings settings = reachable();
    core::RefreshRegisters(other, settings);
    S_ImportRecord record;
    const auto result =
        ImportConfigHeader(record, kv::files::Utf8ToCp936(kv::files::ToCrLf(text)), p, other.store(), settings);
    ASSERT_EQ(result.status, ImportStatus::Accepted);
    ASSERT_TRUE(CommitImport(result, p, other.store(), settings));
    // These models have no packet mode, so after the import Direct mode must still be on.
    ASSERT_TRUE(settings.directMode);
    const std::string again = Export(other, settings);
    // The re-exported image must equal the first export's image; on failure the whole header is
    // printed for the run.
    ASSERT_EQ(other.store().regs, exported) << "run " << run << "\n" << text;
    // The lists show what was exported (the network among equal pairs too);
    // the edits' texts may be written anew ("0.7" as "0.70").
    ASSERT_EQ(ListLines(again), ListLines(text)) << "run " << run;
  }
}

// The exported header with some rows deleted, as a hand-edited or shorter file.
std::string WithoutRows(const std::string& text, std::initializer_list<int> rows) {
  std::string out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    bool drop = false;
    for (int r : rows) {
      char prefix[16];
      std::snprintf(prefix, sizeof prefix, "  {0x%02X,", static_cast<unsigned>(r));
      // A line is dropped when it starts with "  {0xNN," for any of the given addresses; every
      // other line is kept and ends with "\n".
      drop = drop || line.rfind(prefix, 0) == 0;
    }
    if (!drop) out += line + "\n";
  }
  return out;
}

TEST(DirectModelImport, Kv431pOwnHeaderGivesBackTheSameImageOnAFreshLibrary) {
  // The hidden controls have no rows: they keep their values instead of
  // taking 0x16/0x17 = 22 22 and friends from the default image.
  const core::ModelProfile& p = models::Kv431pProfile();
  core::ModelContext context(p);
  core::S_RadioSettings start = core::DefaultSettings(p);
  const std::string text = Export(context, start);
  // 0xDED2 is the CRC of the start-state image; it is checked here and again after the import into
  // a fresh context.
  ASSERT_EQ(Crc(context.store().regs), 0xDED2);

  core::ModelContext fresh(p);
  core::S_RadioSettings settings = core::DefaultSettings(p);
  S_ImportRecord record;
  const auto result = ImportConfigHeader(record, text, p, fresh.store(), settings);
  ASSERT_TRUE(CommitImport(result, p, fresh.store(), settings));
  // RefreshRegisters recomputes the image from the imported settings, so 0x16 and 0x17 come from
  // the settings and not from the default image.
  core::RefreshRegisters(fresh, settings);
  EXPECT_EQ(settings.channelStep, "0.2");
  EXPECT_EQ(fresh.store().regs[0x16], 0x81);
  EXPECT_EQ(fresh.store().regs[0x17], 0x1F);
  EXPECT_EQ(Crc(fresh.store().regs), 0xDED2);
}

TEST(DirectModelImport, RowsInTheFileStillSetHiddenControlsAndMissingOnesKeepShownOnes) {
  const core::ModelProfile& p = models::Kv431pProfile();
  core::ModelContext context(p);
  core::S_RadioSettings s = core::DefaultSettings(p);
  std::string text = Export(context, s);
  // A hand-edited file: a clock on GPIO1 (0x0E), GPIO0 "PA" (0x10 bits 5:4 = 10).
  const std::string tail = "}; \n\n#endif\n";
  // The new row goes just before the closing brace and guard, as a hand edit would place it.
  text = text.substr(0, text.size() - tail.size()) + "  {0x0E,0xA0},\n" + tail;
  const std::string row10 = "  {0x10,0x" + context.store().hexText[0x10].substr(2) + "},";
  const auto at = text.find(row10);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, row10.size(), "  {0x10,0x24},");

  core::S_RadioSettings settings = core::DefaultSettings(p);
  settings.frequency = "868.00";
  S_ImportRecord record;
  // Rows 0x12 to 0x15 are deleted, so the import sees no frequency rows, and the frequency set
  // just above must survive.
  const auto result = ImportConfigHeader(record, WithoutRows(text, {0x12, 0x13, 0x14, 0x15}), p,
                                         context.store(), settings);
  ASSERT_TRUE(CommitImport(result, p, context.store(), settings));
  EXPECT_EQ(settings.directModeSync, core::sel::kSynchronous);
  EXPECT_EQ(settings.clockPin, core::sel::kClockGpio1);
  EXPECT_EQ(settings.gpio0, core::sel::kGpioPa);
  EXPECT_EQ(settings.frequency, "868.00") << "no frequency rows: the frequency stays";
  EXPECT_EQ(settings.channelStep, "0.2");
  EXPECT_EQ(settings.ledEnable, 0);
}

TEST(DirectModelImport, Kv431pPairsInBothNetworksFollowTheHeadersNetworkLine) {
  const core::ModelProfile& p = models::Kv431pProfile();
  struct PairCase {
    int network, txPower;  // as exported
    const char* summaryNetwork;  // "" drops the line: the first match wins
    int wantNetwork, wantTxPower;
  };
  // Each case exports one network and power pair, then rewrites or drops the summary's network
  // line and checks which pair the import picks.
  const PairCase cases[] = {
      {1, 9, "+18 ", 1, 9},   // (1E, 14): "+18 " +9
      {0, 3, "+13 ", 0, 3},   // the same pair as "+13 " +10
      {1, 10, "+18 ", 1, 10}, // (1C, 23): "+18 " +8
      {1, 9, "", 0, 3},       // no network line: "+13 " first
      {1, 0, "+13 ", 1, 0},   // the named network lacks the pair: searched as before
  };
  for (const PairCase& c : cases) {
    core::ModelContext context(p);
    core::S_RadioSettings s = core::DefaultSettings(p);
    s.trxMatchingNetwork = c.network;
    s.txPower = c.txPower;
    std::string text = Export(context, s);
    // The line to replace is rebuilt from the network actually exported: index 0 is "+13 dBm" and
    // index 1 is "+18 dBm".
    const std::string line = Key("TRx Matching Network", c.network == 0 ? "+13 dBm" : "+18 dBm");
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, line.size(),
                 *c.summaryNetwork ? Key("TRx Matching Network", std::string(c.summaryNetwork) + "dBm")
                                   : std::string());
    core::S_RadioSettings settings = core::DefaultSettings(p);
    S_ImportRecord record;
    const auto result = ImportConfigHeader(record, text, p, context.store(), settings);
    ASSERT_TRUE(CommitImport(result, p, context.store(), settings));
    EXPECT_EQ(settings.trxMatchingNetwork, c.wantNetwork) << c.network << "/" << c.txPower;
    EXPECT_EQ(settings.txPower, c.wantTxPower) << c.network << "/" << c.txPower;
  }
}

TEST(DirectModelImport, BitFourOfRegister11ClearStaysInDirectMode) {
  for (const core::ModelProfile* p :
       {&models::Kv427Profile(), &models::Kv431pProfile(), &models::Kv429Profile()}) {
    // Each of the three models is edited the same way: register 0x11 is exported and then
    // rewritten with bit 4 cleared.
    core::ModelContext context(*p);
    core::S_RadioSettings s = core::DefaultSettings(*p);
    s.timeToSleep = 7;
    s.wakeUpEdge = 1;
    std::string text = Export(context, s);
    const std::string row = "  {0x11,0x" + context.store().hexText[0x11].substr(2) + "},";
    const auto at = text.find(row);
    ASSERT_NE(at, std::string::npos);
    char edited[32];
    std::snprintf(edited, sizeof edited, "  {0x11,0x%02X},",
                  static_cast<unsigned>(context.store().regs[0x11] & ~0x10));
    text.replace(at, row.size(), edited);

    core::S_RadioSettings settings = core::DefaultSettings(*p);
    S_ImportRecord record;
    const auto result = ImportConfigHeader(record, text, *p, context.store(), settings);
    ASSERT_EQ(result.status, ImportStatus::Accepted) << p->name;
    // No import step may touch the Mode radio buttons or run the Packet or Direct click handlers.
    for (const S_ApplyStep& step : result.steps) {
      EXPECT_NE(step.action, StepAction::CheckModeRadio) << p->name;
      if (step.action == StepAction::RunHandler) {
        EXPECT_NE(step.handler, ImportHandler::ClickedPacket) << p->name;
        EXPECT_NE(step.handler, ImportHandler::ClickedDirect) << p->name;
      }
    }
    ASSERT_TRUE(CommitImport(result, *p, context.store(), settings));
    EXPECT_TRUE(settings.directMode);
    // The sleep time and wake-up edge set before the export come back unchanged through the edited
    // row.
    EXPECT_EQ(settings.timeToSleep, 7);
    EXPECT_EQ(settings.wakeUpEdge, 1);
    core::RefreshRegisters(context, settings);
    // After the refresh, bit 4 of register 0x11 is set again from the settings, even though the
    // imported row had it clear.
    EXPECT_NE(context.store().regs[0x11] & 0x10, 0) << p->name;
    EXPECT_EQ(SummaryOf(Export(context, settings)).find("Packet"), std::string::npos);
  }
}

TEST(DirectModelCustomBurn, Kv431pBurnsTheDefaultsOfTheRowsItsHeaderLacks) {
  // What the firmware that loads a KV431P header leaves in the chip: 22 22,
  // not the computed 81 1F.
  core::ModelContext context(models::Kv431pProfile());
  const auto burn = ParseCustomBurn(
      Export(context, core::DefaultSettings(models::Kv431pProfile())), models::Kv431pProfile());
  // In a Custom Burn, registers that the header does not list, such as 0x16 and 0x17, come from
  // the default image rather than being computed from the settings.
  EXPECT_EQ(burn.image[0x16], 0x22);
  EXPECT_EQ(burn.image[0x17], 0x22);
  EXPECT_EQ(burn.image[0x04], 0x0F);
  EXPECT_EQ(burn.image[0x1F], 0x70);
}

}  // namespace
}  // namespace kv::header
