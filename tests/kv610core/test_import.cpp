/*
 * Tests header import. ParseKv610Header takes the file's bytes (code page 936, CR LF) and returns
 * a status, a message and an optional text for each key. ApplyKv610Import then applies those texts
 * to a SettingsTarget that records the handler steps it runs, and ReadKv610Header adds the file
 * open. The round-trip test exports each mode case, parses it, applies it to a default dialog and
 * exports again, expecting the same header. Other tests pin down refusals, how a value is cut from
 * its line, how keys are placed relative to the Packet Mode line, keys the file lacks, handler
 * order, ack-node checks, list search and unknown packet modes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "Kv610Cases.h"
#include "Kv610Fixture.h"
#include "SettingsTarget.h"
#include "kv610/core/Kv610Export.h"
#include "kv610/core/Kv610Import.h"
#include "shared/files/CodePage.h"
#include "tests/support/CaseNames.h"

namespace kv::kv610 {
namespace {

using K = Kv610Key;

// Uses EXPECT rather than ASSERT, so a refused export still returns its text, which is empty, and
// the test carries on.
std::string Export(const S_Kv610Settings& s, const testing::TxPowerTables& tables) {
  const S_Kv610Export exported = ComposeKv610Header(s, testing::FixedDate(), tables.folder());
  EXPECT_TRUE(exported.ok) << exported.error.message;
  return exported.text;
}

// The file as the export writes it: code page 936, CR LF.
std::string FileBytes(const std::string& utf8) { return kv::files::Utf8ToCp936(kv::files::ToCrLf(utf8)); }

// Returns the settings comment from " * Name" up to the closing " ***" line, leaving out the
// register rows.
std::string CommentBlock(const std::string& text) {
  const std::size_t from = text.find(" * Name");
  return text.substr(from, text.find(" ***") - from);
}

class RoundTrip : public ::testing::TestWithParam<testing::ModeCase> {};

// Exported, imported into a dialog at its start state, exported again: the
// same header. (With Length EN "Disable" the payload rows come from
// controls the file does not name, so only the settings comment is compared.)
TEST_P(RoundTrip, ExportImportExportGivesTheSameHeader) {
  testing::TxPowerTables tables;
  const std::string first = Export(GetParam().settings, tables);
  // Converted to the bytes the export writes, so the parser sees a real file.
  const S_Kv610ImportResult parsed = ParseKv610Header(FileBytes(first));
  ASSERT_EQ(parsed.status, Kv610ImportStatus::Accepted) << parsed.message;
  S_Kv610Settings dialog;
  // The dialog starts at the default state, so every value it ends with comes from the file or
  // from a handler.
  testing::SettingsTarget target(dialog);
  ApplyKv610Import(parsed.texts, target);
  const std::string second = Export(dialog, tables);
  if (GetParam().name == "packet_mode_3_length_off") {
    EXPECT_EQ(CommentBlock(second), CommentBlock(first));
  } else {
    EXPECT_EQ(second, first);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTrip, ::testing::ValuesIn(testing::ModeCases()),
                         kv::test::NamedBy([](const testing::ModeCase& c) { return c.name; }));

std::string Line(std::string_view key, std::string_view value) {
  // SettingLine ends in a single LF; that LF is replaced with CR LF, as in a written file.
  std::string line = SettingLine(key, value);
  line.pop_back();
  return line + "\r\n";
}

// A file with the given settings lines after a banner line.
std::string File(std::initializer_list<std::pair<const char*, const char*>> lines) {
  // The banner is "/" followed by 74 asterisks. No closing line is added, so a file built this way
  // ends after its last settings line.
  std::string bytes = "/" + std::string(74, '*') + "\r\n";
  for (const auto& [key, value] : lines) bytes += Line(key, value);
  return bytes;
}

// Each damaged or incomplete file must be refused with a message, and every key text must stay
// unset, so nothing is imported in part.
TEST(Kv610Import, RefusedFilesGiveNoTexts) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no packet mode", File({{"Frequency", "433.92MHz"}, {"CRC Polynomial", "CRC-32"}})},
      {"ends before an end row", File({{"Packet Mode", "Packet Mode 2"}, {"CRC Bit Order", "LSB"}})},
      {"blank line before the end",
       File({{"Packet Mode", "Packet Mode 2"}}) + "\r\n" + File({{"CRC Polynomial", "CRC-32"}})},
      {"short line", File({{"Packet Mode", "Direct"}}) + " * short\r\n" + File({{"RX", "NA"}})},
  };
  for (const Case& c : cases) {
    const S_Kv610ImportResult result = ParseKv610Header(c.bytes);
    EXPECT_EQ(result.status, Kv610ImportStatus::Refused) << c.name;
    EXPECT_FALSE(result.message.empty()) << c.name;
    EXPECT_TRUE(std::all_of(result.texts.values.begin(), result.texts.values.end(),
                            [](const auto& v) { return !v.has_value(); }))
        << c.name;
  }
}

// A file that reading leaves before any settings line is not a KV610 header
// (another tool's header, a text file); a KV610 header cut short names the
// line where it breaks off.
TEST(Kv610Import, OtherFilesAreNotKv610HeadersCutOnesNameTheLine) {
  std::string modelHeader;
  {
    // The model-tool header is read from a sibling golden folder. The assert below makes sure it
    // really contains a " * Name" line.
    std::ifstream in(std::string(KV610_GOLDEN_DIR) + "/../../header/golden/start_state.h", std::ios::binary);
    modelHeader.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_NE(modelHeader.find(" * Name"), std::string::npos);
  const std::string kv610 = FileBytes(Export(S_Kv610Settings{}, testing::TxPowerTables()));
  // afterFrequency is the offset just past the Frequency line's LF. frequencyLines counts the LFs
  // up to that point, so the cut falls on line frequencyLines + 1, and the message must name that
  // number.
  const std::size_t afterFrequency = kv610.find('\n', kv610.find(" * Frequency")) + 1;
  const int frequencyLines =
      static_cast<int>(std::count(kv610.begin(), kv610.begin() + static_cast<long>(afterFrequency), '\n'));
  const std::string notKv610(kNotKv610HeaderMessage);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"model tool header", modelHeader, notKv610},
      {"text file", "Link budget notes for the gate opener\nsecond line of the same notes\n", notKv610},
      {"short text", "hello\n", notKv610},
      {"empty", "", notKv610},
      {"KV610 header cut after Frequency", kv610.substr(0, afterFrequency),
       "配置文件第 " + std::to_string(frequencyLines + 1) + " 行不完整: 设置在结束前中断, 没有导入任何设置!"},
  };
  for (const Case& c : cases) {
    const S_Kv610ImportResult result = ParseKv610Header(c.bytes);
    EXPECT_EQ(result.status, Kv610ImportStatus::Refused) << c.name;
    EXPECT_EQ(result.message, c.message) << c.name;
  }
}

// A missing path, a folder and a file of 2^20 + 1 bytes must all give OpenFailed; the oversized
// file must also come with a message.
TEST(Kv610Import, FilesThatCannotBeReadSaySo) {
  testing::TxPowerTables folder;
  EXPECT_EQ(ReadKv610Header(folder.folder() + "/missing.h").status, Kv610ImportStatus::OpenFailed);
  EXPECT_EQ(ReadKv610Header(folder.folder()).status, Kv610ImportStatus::OpenFailed);  // a folder
  const std::string big = folder.folder() + "/big.h";
  std::ofstream(big, std::ios::binary) << std::string((1 << 20) + 1, ' ');
  const S_Kv610ImportResult tooBig = ReadKv610Header(big);
  EXPECT_EQ(tooBig.status, Kv610ImportStatus::OpenFailed);
  EXPECT_FALSE(tooBig.message.empty());

  // A read-only header is imported.
  const std::string readOnly = folder.folder() + "/rfconfig.h";
  std::ofstream(readOnly, std::ios::binary) << FileBytes(Export(S_Kv610Settings{}, folder));
  ::chmod(readOnly.c_str(), 0444);
  EXPECT_EQ(ReadKv610Header(readOnly).status, Kv610ImportStatus::Accepted);
}

// Cuts values from single lines, as the trailing comments describe. The long form "2" for CRC
// Length is read back as "16 bits". The lowercase "enable" is kept as written but ends the
// reading, so CRC Polynomial stays unset even though the file has it.
TEST(Kv610Import, ValueRulesStayInsideTheLine) {
  const S_Kv610ImportResult r = ParseKv610Header(File({
      {"Frequency", "433.92"},          // no unit letter: empty text
      {"Packet Mode", "Packet Mode 3"},
      {"Preamble Value", "55"},         // no "x": the whole line
      {"SyncWord Value", "0x98F398A7A"},  // nine digits: length "4"
      {"Preamble IRQ", ""},               // "= " ends the line
      {"CRC Length", "2"},                // the export's long form
      {"CRC Function", "enable"},         // selects "Enable" but ends the reading
      {"CRC Polynomial", "CRC-32"},
  }));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted) << r.message;
  EXPECT_EQ(r.texts[K::Frequency], "");
  // Without an "x", the first 51 characters of the line itself become the value.
  EXPECT_EQ(r.texts[K::PreambleValue], SettingLine("Preamble Value", "55").substr(0, 51));
  EXPECT_EQ(r.texts[K::SyncValue], "98F398A7A");
  EXPECT_EQ(r.texts[K::SyncLength], "4");
  EXPECT_EQ(r.texts[K::PreambleIrq], "");
  EXPECT_EQ(r.texts[K::CrcLength], "16 bits");
  EXPECT_EQ(r.texts[K::CrcFunction], "enable");
  EXPECT_FALSE(r.texts[K::CrcPolynomial]);

  // An "=" as the last character gives an empty value, nothing read beyond.
  std::string edge = File({{"Packet Mode", "Direct"}});
  // A line ending in "=" gives an empty value; the next line is not read as its value.
  edge += " * Direct Mode        =\r\n" + File({{"RX", "NA"}});
  const S_Kv610ImportResult e = ParseKv610Header(edge);
  ASSERT_EQ(e.status, Kv610ImportStatus::Accepted);
  EXPECT_EQ(e.texts[K::DirectMode], "");
}

// Lines before Packet Mode are read as packet lines. The early "RX" therefore is not the
// Direct-mode key, and only "GPIO 2" reaches K::Rx, while the earlier match length still counts.
TEST(Kv610Import, PacketLinesBeforeThePacketModeCountAsPacketLines) {
  // "RX" is a Direct-mode key: before the Packet Mode line it is not one.
  const S_Kv610ImportResult r = ParseKv610Header(File({
      {"RX Match Length", "9"},
      {"RX", "GPIO 1"},
      {"Packet Mode", "Direct"},
      {"Direct Mode", "Asynchronous "},
      {"RX", "GPIO 2"},
  }));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted) << r.message;
  EXPECT_EQ(r.texts[K::MatchLength], "9");
  EXPECT_EQ(r.texts[K::Rx], "GPIO 2");
  EXPECT_EQ(r.texts[K::DirectMode], "Asynchronous ");
}

// With Length EN disabled, the file has no payload lines. The dialog's payload and buck values
// must survive the import, and the payload-length handler must never run.
TEST(Kv610Import, KeysTheFileLacksLeaveTheirControls) {
  testing::TxPowerTables tables;
  S_Kv610Settings source;
  source.packetMode = kModePacket3;
  source.lengthEn = 0;
  const S_Kv610ImportResult r = ParseKv610Header(FileBytes(Export(source, tables)));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted);

  S_Kv610Settings dialog;
  dialog.payloadLength = 1;
  dialog.payloadValue = "0123";
  dialog.payloadBitOrder = 1;
  dialog.buckDcdc = 2;
  testing::SettingsTarget target(dialog);
  ApplyKv610Import(r.texts, target);
  EXPECT_EQ(dialog.packetMode, kModePacket3);
  EXPECT_EQ(dialog.lengthEn, 0);
  EXPECT_EQ(dialog.payloadLength, 1);
  EXPECT_EQ(dialog.payloadValue, "0123");
  EXPECT_EQ(dialog.payloadBitOrder, 1);
  EXPECT_EQ(dialog.buckDcdc, 2);
  const std::string payloadHandler = "run " + std::to_string(static_cast<int>(Kv610Handler::PayloadLength));
  EXPECT_EQ(std::count(target.steps.begin(), target.steps.end(), payloadHandler), 0);
}

// The source values differ from what the handlers would set. They survive only if each handler
// runs before the value it would overwrite.
TEST(Kv610Import, HandlersRunBeforeTheValuesTheyWouldReplace) {
  testing::TxPowerTables tables;
  S_Kv610Settings source;
  source.syncLength = 1;
  source.syncValue = "1234";
  source.crcLength = 0;
  source.crcInit = "5A";
  source.modulation = 1;
  source.dataRate = "50";
  source.deviation = "33.00";
  const S_Kv610ImportResult r = ParseKv610Header(FileBytes(Export(source, tables)));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted);
  S_Kv610Settings dialog;
  testing::SettingsTarget target(dialog);
  ApplyKv610Import(r.texts, target);
  EXPECT_EQ(dialog.syncLength, 1);
  EXPECT_EQ(dialog.syncValue, "1234");
  EXPECT_EQ(dialog.crcInit, "5A");
  EXPECT_EQ(dialog.dataRate, "50");
  EXPECT_EQ(dialog.deviation, "33.00");
}

TEST(Kv610Import, AckNodeChecksFollowTheirLetters) {
  const S_Kv610ImportResult r = ParseKv610Header(File({
      {"Packet Mode", "Packet Mode 3"},
      {"FCS2 Field", "Enable"},
      {"FCS2 Ack Node", " /ADDRESS /FCS2 DATA"},
      {"CRC Function", "Disable"},
  }));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted) << r.message;
  S_Kv610Settings dialog;
  // The dialog starts with the opposite checks, so each of the four results must come from the
  // letters in the file.
  dialog.ackNode = {true, false, true, false};
  testing::SettingsTarget target(dialog);
  ApplyKv610Import(r.texts, target);
  EXPECT_EQ(dialog.ackNode, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(dialog.crcFunction, 0);
}

TEST(Kv610Import, ListSearchStartsAtTheSecondEntryAndIgnoresCase) {
  // The search ignores case and compares whole entries: "Enabled" does not match "Enable". An
  // empty list gives kNoSelection. With two equal entries the match found is at index 1, while a
  // single-entry list still matches at index 0.
  EXPECT_EQ(FindListEntry({"NA", "NA"}, "na"), 1);
  EXPECT_EQ(FindListEntry({"Disable", "Enable"}, "DISABLE"), 0);
  EXPECT_EQ(FindListEntry({"Disable", "Enable"}, "Enabled"), kNoSelection);
  EXPECT_EQ(FindListEntry({}, "x"), kNoSelection);
  EXPECT_EQ(FindListEntry({"Rising edge--code 1，falling edge--code 0"}, "rising EDGE--code 1，falling edge--code 0"), 0);
}

// An unknown mode leaves the packet mode unselected and skips the packet settings. The frequency
// is still applied, without "MHz", while Preamble Enable keeps its default despite the file's
// "Disable".
TEST(Kv610Import, UnknownPacketModeAppliesTheMainSettingsOnly) {
  const S_Kv610ImportResult r = ParseKv610Header(File({
      {"Frequency", "868MHz"},
      {"Packet Mode", "Packet Mode 9"},
      {"Preamble Enable", "Disable"},
      {"CRC Polynomial", "CRC-32"},
  }));
  ASSERT_EQ(r.status, Kv610ImportStatus::Accepted);
  S_Kv610Settings dialog;
  testing::SettingsTarget target(dialog);
  ApplyKv610Import(r.texts, target);
  EXPECT_EQ(dialog.frequency, "868");
  EXPECT_EQ(dialog.packetMode, kNoSelection);
  EXPECT_EQ(dialog.preambleEnable, 1);
}

}  // namespace
}  // namespace kv::kv610
