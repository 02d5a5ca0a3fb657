/*
 * Tests that reading a configuration header fills the register store and the radio settings, and
 * that refused or cut-short text changes nothing. The Import fixture gives each test a fresh
 * store, default settings and an import record. Its Run helper passes the text to
 * ImportConfigHeader and then hands the result to CommitImport, so each test sees the state a full
 * import leaves behind. Further tests cover ExtractValueText's modes, and check that export and
 * import give the same text under a locale that uses a decimal comma.
 */
#include <gtest/gtest.h>

#include "HeaderFixture.h"
#include "models/Profiles.h"
#include "modeltool/core/SettingDefaults.h"
#include "tests/support/CommaLocale.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/HeaderExport.h"

namespace kv::header {
namespace {

using testing::HeaderOf;
using testing::Row;
using testing::SummaryLine;

// The record lives as long as the test, so a second Run in the same test reuses it; the tests on
// clearing texts and on refused files depend on that.
class Import : public ::testing::Test {
 protected:
  const core::ModelProfile& profile = models::Kv431Profile();
  core::S_RegisterStore store;
  core::S_RadioSettings settings = core::DefaultSettings(models::Kv431Profile());
  S_ImportRecord record;

  // Returns a copy, so a test can change bytes without touching the profile's own default image.
  core::RegisterImage Defaults() const { return profile.defaultImage; }

  // Imports the text and commits it when accepted.
  S_ImportResult Run(const std::optional<std::string>& bytes) {
    // CommitImport runs whatever the status. The refusal tests check that the store and settings
    // keep their values, so a result that is not Accepted must commit nothing.
    S_ImportResult result = ImportConfigHeader(record, bytes, profile, store, settings);
    CommitImport(result, profile, store, settings);
    return result;
  }
};

// Bytes 0x12..0x15 and 0x16..0x17 are the words the frequency and channel step texts come from;
// the crystal text stays at the default 26.
TEST_F(Import, FrequencyAndChannelStepFromTheWords) {
  core::RegisterImage image = Defaults();
  image[0x12] = 0x5B; image[0x13] = 0x1C; image[0x14] = 0x2C; image[0x15] = 0x44;
  image[0x16] = 0x81; image[0x17] = 0x1F;
  ASSERT_EQ(Run(HeaderOf(image)).status, ImportStatus::Accepted);
  EXPECT_EQ(settings.frequency, "433.92");
  EXPECT_EQ(settings.channelStep, "0.20");
  EXPECT_EQ(settings.xtalFrequency, "26");
  // One accepted Run counts one import, and the whole image, not just the changed bytes, becomes
  // the saved image.
  EXPECT_EQ(store.imported, 1);
  EXPECT_EQ(store.saved, image);
}

// For an empty, zero or negative crystal text, the current 26 is kept and still gives the same
// frequency text 433.92.
TEST_F(Import, MissingOrNonPositiveCrystalKeepsTheCurrentOne) {
  core::RegisterImage image = Defaults();
  image[0x12] = 0x5B; image[0x13] = 0x1C; image[0x14] = 0x2C; image[0x15] = 0x44;
  for (const char* xtal : {"", "0", "-26"}) {
    settings.xtalFrequency = "26";
    ASSERT_EQ(Run(HeaderOf(image, "KV431", xtal)).status, ImportStatus::Accepted) << xtal;
    EXPECT_EQ(settings.xtalFrequency, "26") << xtal;
    EXPECT_EQ(settings.frequency, "433.92") << xtal;
  }
}

TEST_F(Import, MainDialogListsFromRegisters) {
  struct Case {
    int address, value;
    core::SettingList list;
    int expected;
  };
  // Each case sets one register byte over the defaults and checks the index one list then shows.
  // Values with no matching entry fall back to kNoSelection or to the listed fallback.
  const Case cases[] = {
      {0x10, 0x05, core::SettingList::Modulation, core::sel::kOok},
      {0x10, 0x04, core::SettingList::Modulation, core::sel::kGfsk},
      {0x10, 0x00, core::SettingList::Modulation, core::sel::kFsk},
      {0x05, 0x8C, core::SettingList::LbdVolt, 11},  // volt bits 12..15 give "3.1"
      {0x05, 0x8F, core::SettingList::LbdVolt, 11},
      {0x05, 0x83, core::SettingList::LbdVolt, 3},
      {0x07, 0x99, core::SettingList::TrxMatchingNetwork, core::kNetworkPlus13},  // pair nowhere
      {0x07, 0x99, core::SettingList::TxPower, 0},
      {0x10, 0xB0, core::SettingList::Gpio0, core::kNoSelection},  // bits 11: no such entry
  };
  for (const Case& c : cases) {
    // Settings are reset for each case so an earlier case's selections do not carry over. Network
    // and power start at non-default values, so the expected values show that the import replaced
    // them.
    settings = core::DefaultSettings(models::Kv431Profile());
    settings.trxMatchingNetwork = core::kNetworkPlus18;
    settings.txPower = 10;
    core::RegisterImage image = Defaults();
    image[static_cast<std::size_t>(c.address)] = c.value;
    ASSERT_EQ(Run(HeaderOf(image)).status, ImportStatus::Accepted);
    EXPECT_EQ(core::SelectedIndex(c.list, settings), c.expected)
        << std::hex << c.address << "=" << c.value;
  }
}

TEST_F(Import, PreambleValueBitsWithoutAnEntryLeaveNoSelection) {
  for (int bits : {0, 1, 2, 3}) {
    core::RegisterImage image = Defaults();
    // The value sits in the top two bits, and 0x10 turns the preamble on. For example, bits 2 give
    // 0x80|0x10 = 0x90, which selects entry 1; bits 0 and 3 have no entry.
    image[0x2F] = (bits << 6) | 0x10;  // preamble enabled
    ASSERT_EQ(Run(HeaderOf(image)).status, ImportStatus::Accepted);
    EXPECT_EQ(settings.preambleValue, bits == 1 ? 0 : bits == 2 ? 1 : core::kNoSelection) << bits;
  }
}

TEST_F(Import, AllThreePowerCodesAreMasked) {
  core::RegisterImage image = Defaults();
  image[0x07] = 0x18; image[0x08] = 0x39;  // "+13 ", step 0: codes 5, 3, 2
  image[0x10] = 0xA4;                      // GFSK, both GPIOs "PA"
  image[0x09] = 0xC5;                      // startup wait bits above the code
  image[0x0A] = 0x73;
  image[0x0B] = 0xE2;                      // LBD, PA gap and compensation bits above the code
  // The bits above each power code must not move the selection: the three codes map to entries 0,
  // 1 and 2.
  ASSERT_EQ(Run(HeaderOf(image)).status, ImportStatus::Accepted);
  EXPECT_EQ(settings.power1, 0);
  EXPECT_EQ(settings.power2, 1);
  EXPECT_EQ(settings.power3, 2);
  // The record keeps the first code as two hex digits, "05".
  EXPECT_EQ(record.paLevelCodeTexts[0], "05");
}

TEST_F(Import, RowsThatCannotBeUsedAreSkipped) {
  std::string text = SummaryLine("Name", "KV431") + "{\n";
  text += Row(0x40, "0x11");   // outside the image
  text += Row(0x05, "0xZZ");   // unreadable value
  text += Row(0x06, "0x1FF");  // "}" not in column 12: not a row
  text += "  {0x0G,0x22},\n";  // unreadable register
  text += "  {0x03,   7},\n";  // decimal value
  text += "  {0x02,0xAA},\n";
  text += "  {0x02,0xAB},\n";  // the last row of a register wins
  text += "};\n";
  text += Row(0x01, "0x33");  // after the end line: not read
  // Only the unreadable register, the unreadable value and the register outside the image count as
  // skipped. The line whose brace is misplaced and the line after "};" are not counted.
  const S_ImportResult result = Run(text);
  ASSERT_EQ(result.status, ImportStatus::Accepted);
  EXPECT_EQ(result.rowsSkipped, 3);
  // Register 0x00 keeping its default shows that the unreadable register "0x0G" was not read as 0.
  EXPECT_EQ(store.saved[0x00], 0x8E);  // nothing landed on register 0x00
  EXPECT_EQ(store.saved[0x05], 0x80);
  EXPECT_EQ(store.saved[0x06], 0x3F);
  EXPECT_EQ(store.saved[0x03], 7);
  EXPECT_EQ(store.saved[0x02], 0xAB);
  EXPECT_EQ(store.saved[0x01], 0x04);
}

TEST_F(Import, ValueAboveAByteIsSkipped) {
  std::string text = SummaryLine("Name", "KV431") + "{\n";
  // 999 does not fit in a byte, so the row is skipped and register 0x05 keeps 0x80. The plain "}"
  // is accepted as the end line.
  text += "  {0x05, 999},\n";
  text += "}\n";
  const S_ImportResult result = Run(text);
  EXPECT_EQ(result.rowsSkipped, 1);
  EXPECT_EQ(store.saved[0x05], 0x80);
}

TEST_F(Import, OtherModelOrMissingNameIsRefusedAndChangesNothing) {
  // A first accepted import fills the record, so the later checks can tell whether a refused file
  // still wrote its own texts into it.
  ASSERT_EQ(Run(HeaderOf(Defaults())).status, ImportStatus::Accepted);
  core::RegisterImage other = Defaults();
  other[0x20] = 0x33;
  settings.groupNumber = "77";
  const core::S_RadioSettings before = settings;
  const core::RegisterImage savedBefore = store.saved;
  // Name matching is case-sensitive and an empty name is refused; in every case no steps are
  // produced.
  for (const char* name : {"kv431", "KV433", ""}) {
    const S_ImportResult result = Run(HeaderOf(other, name));
    EXPECT_EQ(result.status, ImportStatus::WrongModel) << name;
    EXPECT_EQ(result.message, "Wrong File,Please Import Config File of KV431");
    EXPECT_EQ(result.caption, "Warning");
    EXPECT_TRUE(result.steps.empty());
    EXPECT_EQ(store.saved, savedBefore);
    EXPECT_EQ(settings.groupNumber, before.groupNumber);
    EXPECT_EQ(record.xtalText, "26");  // this file's texts, not the earlier file's
  }
}

TEST_F(Import, FileThatCannotBeOpened) {
  // std::nullopt is the case of a file that could not be read. No file is marked as chosen and
  // nothing is imported.
  const S_ImportResult result = Run(std::nullopt);
  EXPECT_EQ(result.status, ImportStatus::OpenFailed);
  EXPECT_EQ(result.message, "Open the file failed!");
  EXPECT_EQ(record.fileChosen, 0);
  EXPECT_EQ(store.imported, 0);
}

TEST_F(Import, HeaderCutShortIsRefusedAndChangesNothing) {
  core::RegisterImage image = Defaults();
  image[0x20] = 0x33;
  image[0x3E] = 0x44;
  const std::string whole = HeaderOf(image);
  const std::size_t table = whole.find("const unsigned char");
  const std::size_t row30 = whole.find("  {0x30,");
  // The search text ends in a space, so it finds the table's end line rather than a row's closing
  // brace.
  const std::size_t end = whole.find("}; ");
  ASSERT_NE(end, std::string::npos);
  const std::pair<std::string, const char*> cuts[] = {
      {whole.substr(0, table), "before the table"},
      {whole.substr(0, row30), "inside the table"},
      {whole.substr(0, end), "before the end line"},
  };
  // No import has happened in this test yet, so an untouched store still holds the empty image.
  for (const auto& [text, why] : cuts) {
    const S_ImportResult result = Run(text);
    EXPECT_EQ(result.status, ImportStatus::Incomplete) << why;
    EXPECT_EQ(result.message, "The register table of the file is incomplete, nothing was imported!");
    EXPECT_EQ(result.caption, "Warning");
    EXPECT_TRUE(result.steps.empty()) << why;
    EXPECT_EQ(store.imported, 0) << why;
    EXPECT_EQ(store.saved, core::RegisterImage{}) << why;
  }
  // The same image, given whole, is accepted, which shows that the cuts alone caused the refusals.
  ASSERT_EQ(Run(whole).status, ImportStatus::Accepted);
  EXPECT_EQ(store.saved, image);
}

TEST_F(Import, ParsedTextsAreClearedAtEveryImport) {
  ASSERT_EQ(Run(HeaderOf(Defaults())).status, ImportStatus::Accepted);
  EXPECT_EQ(record.dataRateText, "10.00");
  const std::string noSummary = SummaryLine("Name", "KV431") + "{\n}\n";
  // A file without summary lines empties the texts instead of leaving the previous file's "10.00".
  ASSERT_EQ(Run(noSummary).status, ImportStatus::Accepted);
  EXPECT_EQ(record.xtalText, "");
  EXPECT_EQ(record.dataRateText, "");
  EXPECT_EQ(record.deviationText, "");
}

TEST_F(Import, DirectModeReplacesThePanelAndKeepsThePages) {
  core::RegisterImage image = Defaults();
  image[0x11] = 0xF9;  // Direct, time to sleep 7, high level, both edges
  image[0x0E] = 0xA0;  // clock on GPIO1
  image[0x10] = 0x24;  // GFSK, GPIO0 "PA", GPIO1 the clock
  // Group number and button mode are not in the register image, so the direct-mode import must
  // leave them as set here.
  settings.groupNumber = "77";
  settings.buttonMode = core::sel::kButtonPwm;
  ASSERT_EQ(Run(HeaderOf(image)).status, ImportStatus::Accepted);
  EXPECT_TRUE(settings.directMode);
  EXPECT_EQ(settings.timeToSleep, 7);
  EXPECT_EQ(settings.wayToEnterSleep, 1);
  EXPECT_EQ(settings.wakeUpEdge, 1);
  EXPECT_EQ(settings.directModeSync, core::sel::kSynchronous);
  EXPECT_EQ(settings.clockPin, core::sel::kClockGpio1);
  EXPECT_EQ(core::SelectedText(core::SettingList::Gpio1, settings, profile), "clock");
  EXPECT_EQ(core::SelectedText(core::SettingList::Gpio0, settings, profile), "PA");
  EXPECT_EQ(settings.groupNumber, "77");
  EXPECT_EQ(settings.buttonMode, core::sel::kButtonPwm);
}

TEST_F(Import, PacketModeStepsStartWithThePacketRadioAndANewTabHost) {
  settings.groupNumber = "77";
  const S_ImportResult result = Run(HeaderOf(Defaults()));
  ASSERT_GE(result.steps.size(), 2u);
  EXPECT_EQ(result.steps[0].action, StepAction::CheckModeRadio);
  EXPECT_FALSE(result.steps[0].direct);
  EXPECT_EQ(result.steps[1].handler, ImportHandler::ClickedPacket);
  EXPECT_EQ(result.steps.back().handler, ImportHandler::LbdEnableChanged);
  // The new packet page would put its own default here; the value from register 0x20 is applied
  // after it.
  EXPECT_EQ(settings.groupNumber, "1");  // from r[0x20], over the new page's default
}

TEST(ExtractValueText, Modes) {
  struct Case {
    const char* line;
    int mode;
    const char* unit;
    const char* expected;
  };
  // Mode 0 takes the text after "=" (or the line from its second character when there is none).
  // Mode 1 takes the number before the unit and gives nothing when the unit is missing. Mode 2
  // drops the first four characters of a line longer than that. Any other mode, or a line that is
  // too short, returns the line as it is.
  const Case cases[] = {
      {" * Name   \t= KV431", 0, "", "KV431"},
      {" * Name   KV431", 0, "", "* Name   KV431"},  // no "=": from column 1
      {" * XTAL Frequency \t= 26MHz", 1, "M", "26"},
      {" * Data Rate \t= 10.00Kbps", 1, "K", "10.00"},
      {" * Data Rate \t= 10.00", 1, "K", ""},        // no unit: nothing remains
      {" * X =", 0, "", ""},                         // past the end
      {"  {0x05,0x8E},", 2, "", "05,0x8E},"},
      {"abc", 2, "", "abc"},
      {"abc", 7, "", "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractValueText(c.line, c.mode, c.unit), c.expected) << c.line;
  }
}

}  // namespace
}  // namespace kv::header

namespace kv::header {
namespace {

// Qt sets the C library's locale from the environment: a comma locale must
// change neither the exported text nor the texts the import writes.
TEST(HeaderLocale, ExportAndImportIgnoreTheProcessLocale) {
  const core::ModelProfile& profile = models::Kv431Profile();
  core::ModelContext context(profile);
  core::S_RadioSettings settings = core::DefaultSettings(models::Kv431Profile());
  settings.frequency = "433.925";
  // This first export, made in the C locale, is the text the comma-locale export must match
  // exactly.
  const std::string inC = ExportConfigHeader(context, settings, {}, std::tm{});

  std::string inComma;
  core::S_RadioSettings imported = core::DefaultSettings(models::Kv431Profile());
  {
    // The comma locale is in force only inside this block; where it cannot be set, the test is
    // skipped.
    test::ScopedCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << comma.reason();
    inComma = ExportConfigHeader(context, settings, {}, std::tm{});
    S_ImportRecord record;
    const S_ImportResult result =
        ImportConfigHeader(record, inComma, profile, context.store(), imported);
    CommitImport(result, profile, context.store(), imported);
  }

  EXPECT_EQ(inComma, inC);
  // Importing must keep all three decimals: a value rounded to two decimals would not turn back
  // into the exported word.
  EXPECT_EQ(imported.frequency, "433.925");  // two decimals would not give the same word
  EXPECT_EQ(imported.channelStep, "0.20");
}

}  // namespace
}  // namespace kv::header
