/*
 * Tests ComposeKv610Header, which turns settings, a date and a PA-table folder into header text or
 * into a refusal with a caption and a message. The golden test writes the text through
 * WriteConfigHeader and compares the file byte for byte with one golden file per ModeCases entry,
 * then checks every line ending. The other tests cover these cases: each refusal names its field
 * and gives no text; CheckTypedFields reports the exact message and the control; fields that the
 * chosen mode does not write are not checked; a missing table folder stops the export; and the
 * summary lines and rows follow the settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Kv610Cases.h"
#include "Kv610Fixture.h"
#include "kv610/core/Kv610Export.h"
#include "kv610/core/TypedFields.h"
#include "shared/files/CodePage.h"
#include "shared/files/HeaderFile.h"
#include "tests/support/CaseNames.h"

namespace kv::kv610 {
namespace {

// Reads in binary so that CR LF bytes survive for the exact compare. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The golden file is named after the mode case, with ".h" appended.
std::string GoldenPath(const std::string& name) { return std::string(KV610_GOLDEN_DIR) + "/" + name + ".h"; }

class ExportGolden : public ::testing::TestWithParam<testing::ModeCase> {};

// The file as written (code page 936, CR LF) equals the reviewed golden file.
// KV610_WRITE_GOLDEN=1 rewrites the golden files instead.
TEST_P(ExportGolden, FileMatchesGolden) {
  testing::TxPowerTables tables;
  // A fixed date keeps the date line stable, which lets the bytes match the golden file.
  const S_Kv610Export exported = ComposeKv610Header(GetParam().settings, testing::FixedDate(), tables.folder());
  ASSERT_TRUE(exported.ok) << exported.error.message;
  const std::string path = tables.folder() + "/rfconfig.h";
  ASSERT_TRUE(kv::files::WriteConfigHeader(path, exported.text).ok);
  const std::string bytes = ReadFile(path);
  // When the variable is set, to any value, the written bytes become the new golden file and the
  // compare is skipped, so such a run does not test anything.
  if (std::getenv("KV610_WRITE_GOLDEN") != nullptr) {
    std::ofstream(GoldenPath(GetParam().name), std::ios::binary) << bytes;
    GTEST_SKIP() << "golden written";
  }
  EXPECT_EQ(bytes, ReadFile(GoldenPath(GetParam().name)));
  // Every line ends with CR LF; no bare LF and no line without its end.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // Each LF must follow a CR. Together with the last-two-bytes check, this means every line ends
  // in CR LF.
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\n') {
      EXPECT_EQ(bytes[k - 1], '\r') << k;
    }
  }
}

// One instance per mode case, named after the case, so a failing mode shows by name.
INSTANTIATE_TEST_SUITE_P(Modes, ExportGolden, ::testing::ValuesIn(testing::ModeCases()),
                         kv::test::NamedBy([](const testing::ModeCase& c) { return c.name; }));

// The fixed date makes each result depend on the settings and the folder alone.
S_Kv610Export Compose(const S_Kv610Settings& s, const std::string& folder) {
  return ComposeKv610Header(s, testing::FixedDate(), folder);
}

// Each case changes one field from the defaults. The export must fail with empty text and the
// error caption, and its message must contain the field's label. The typo cases show that the
// whole text is parsed, not just the number it starts with: "2e3" and "1000.5" are refused, for
// example.
TEST(Kv610Export, RefusalsNameTheFieldAndGiveNoText) {
  struct Case {
    const char* field;
    std::function<void(S_Kv610Settings&)> change;
  } cases[] = {
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "4096"; }},
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "0"; }},
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "1e999"; }},
      {"XTAL Frequency", [](S_Kv610Settings& s) { s.xtalFrequency = "-30"; }},
      {"XTAL Frequency", [](S_Kv610Settings& s) { s.xtalFrequency = "256"; }},
      // A/8 reaches 2048 (the OOK bit of 0x2D) at 65.5 MHz with the fast divider.
      {"XTAL Frequency", [](S_Kv610Settings& s) { s.xtalFrequency = "66"; s.dataRate = "250"; }},
      {"Deviation", [](S_Kv610Settings& s) { s.deviation = "-1"; }},
      {"Deviation", [](S_Kv610Settings& s) { s.deviation = "1000"; }},
      {"Preamble Length", [](S_Kv610Settings& s) { s.preambleLength = "256"; }},
      {"Preamble Length", [](S_Kv610Settings& s) { s.preambleLength = "-1"; }},
      {"RX Match Length", [](S_Kv610Settings& s) { s.rxMatchLength = "128"; }},
      {"Scramble Init", [](S_Kv610Settings& s) { s.scrambleInit = "1FF"; }},
      {"Preamble Value", [](S_Kv610Settings& s) { s.preambleValue = "5Z"; }},
      {"SyncWord Value", [](S_Kv610Settings& s) { s.syncValue = "F398A7A7A"; }},
      {"SyncWord Value", [](S_Kv610Settings& s) { s.syncValue = ""; }},
      {"CRC Init", [](S_Kv610Settings& s) { s.crcInit = "0xFFFF"; }},
      {"CRC Length", [](S_Kv610Settings& s) { s.crcLength = kNoSelection; }},
      {"Packet Mode", [](S_Kv610Settings& s) { s.packetMode = kNoSelection; }},
      {"TX Power", [](S_Kv610Settings& s) { s.txPower = 14; }},
      {"Pkt Enc Type", [](S_Kv610Settings& s) { s.pktEncType = kNoSelection; }},
      {"Payload Length Value", [](S_Kv610Settings& s) { s.packetMode = kModePacket1; s.payloadValue = "100"; }},
      {"Address Value", [](S_Kv610Settings& s) {
         s.packetMode = kModePacket3; s.addressDataLength = 0; s.addressValue = "A3A4"; }},
      {"Address Bits Mask", [](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.addressMask = "1 2"; }},
      {"Seqnum Initial Value", [](S_Kv610Settings& s) {
         s.packetMode = kModePacket3; s.seqnumField = 1; s.seqnumValue = "000"; }},
      {"FCS2 Auto Ack Wait Time", [](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.ackWaitTime = "40"; }},
      {"FCS2 Auto Ack Wait Time", [](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.ackWaitTime = "x"; }},
      {"Address Data Length", [](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.addressDataLength = kNoSelection; }},
      {"Direct Mode", [](S_Kv610Settings& s) { s.packetMode = kModeDirect; s.directMode = kNoSelection; }},
      {"RX", [](S_Kv610Settings& s) { s.packetMode = kModeDirect; s.rxPin = 4; }},
      // Typos: only the whole text counts, never the number it starts with.
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "1G"; }},
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "433.92abc"; }},
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "2e3"; }},
      {"Frequency", [](S_Kv610Settings& s) { s.frequency = "1000.5"; }},
      {"RX Match Length", [](S_Kv610Settings& s) { s.rxMatchLength = "6.5"; }},
      {"Preamble Length", [](S_Kv610Settings& s) { s.preambleLength = "1e2"; }},
      {"FCS2 Auto Ack Wait Time", [](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.ackWaitTime = "0040"; }},
      {"Deviation", [](S_Kv610Settings& s) { s.deviation = "ZZ"; }},
      {"Deviation", [](S_Kv610Settings& s) { s.deviation = ""; }},
      {"Data Rate", [](S_Kv610Settings& s) { s.dataRate = "12abc"; }},
      {"Preamble Length", [](S_Kv610Settings& s) { s.preambleLength = "ZZ"; }},
      {"Preamble Length", [](S_Kv610Settings& s) { s.preambleLength = ""; }},
      {"RX Match Length", [](S_Kv610Settings& s) { s.rxMatchLength = "ZZ"; }},
      {"RX Match Length", [](S_Kv610Settings& s) { s.rxMatchLength = ""; }},
  };
  // One table folder serves every case, because only the settings vary.
  testing::TxPowerTables tables;
  for (const Case& c : cases) {
    S_Kv610Settings s;
    c.change(s);
    const S_Kv610Export exported = Compose(s, tables.folder());
    EXPECT_FALSE(exported.ok) << c.field;
    EXPECT_TRUE(exported.text.empty()) << c.field;
    EXPECT_EQ(exported.error.caption, "错误") << c.field;
    EXPECT_NE(exported.error.message.find(c.field), std::string::npos)
        << c.field << ": " << exported.error.message;
  }
}

// The window names the typed field, where it is, and what it takes.
TEST(Kv610Export, ATypedFieldsRefusalSaysWhatItTakes) {
  struct Case {
    std::function<void(S_Kv610Settings&)> change;
    Kv610Control field;
    const char* message;
  } cases[] = {
      {[](S_Kv610Settings& s) { s.frequency = "1G"; }, {Kv610Page::Main, 1001},
       "Frequency must be a number from 200 to 1000 MHz!"},
      {[](S_Kv610Settings& s) { s.xtalFrequency = "0"; }, {Kv610Page::Main, 1004},
       "XTAL Frequency must be a number above 0 and below 256 MHz!"},
      {[](S_Kv610Settings& s) { s.modulation = kModulationOok; s.dataRate = "41"; }, {Kv610Page::Main, 1142},
       "Data Rate must be a number from 0.1 to 40 Kbps!"},
      {[](S_Kv610Settings& s) { s.rxMatchLength = "6.5"; }, {Kv610Page::Preamble, 1062},
       "RX Match Length must be a whole number from 0 to 127!"},
      {[](S_Kv610Settings& s) { s.syncLength = 1; s.syncValue = "A7A7A"; }, {Kv610Page::SyncWord, 1051},
       "SyncWord Value must be 1 to 4 hexadecimal digits!"},
      {[](S_Kv610Settings& s) { s.packetMode = kModePacket3; s.ackWaitTime = "0040"; }, {Kv610Page::Fcs2, 1065},
       "FCS2 Auto Ack Wait Time must be hexadecimal digits, at most 3F!"},
  };
  // CheckTypedFields is called on its own here, so the exact message text and the control's page
  // and id can be compared.
  for (const Case& c : cases) {
    S_Kv610Settings s;
    c.change(s);
    const std::optional<TypedFieldRefusal> refusal = CheckTypedFields(s);
    ASSERT_TRUE(refusal.has_value()) << c.message;
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_TRUE(refusal->control == c.field) << c.message;
  }
  // Defaults pass, so each case above is refused because of its own change.
  EXPECT_FALSE(CheckTypedFields(S_Kv610Settings{}).has_value());
}

TEST(Kv610Export, WhatAModeDoesNotWriteIsNotChecked) {
  testing::TxPowerTables tables;
  S_Kv610Settings s;
  // Direct mode skips the sync word, the CRC length and the match length, so their bad values do
  // not stop the export.
  s.packetMode = kModeDirect;
  s.syncValue = "not hex";
  s.crcLength = kNoSelection;
  s.rxMatchLength = "500";
  EXPECT_TRUE(Compose(s, tables.folder()).ok);
  s = {};
  s.preambleEnable = 0;
  s.preambleLength = "999";
  s.payloadValue = "zz";  // Packet Mode 2 writes no payload value
  s.modulation = kModulationOok;  // the deviation shows "NA"
  s.deviation = "NA";
  s.frequency = "-0";
  // Fields that are unused under the chosen options are skipped: the disabled preamble's length,
  // the payload value and the OOK deviation. An invalid frequency such as "-0" is still refused.
  EXPECT_FALSE(Compose(s, tables.folder()).ok);  // the frequency still counts
  s.frequency = "433.92";
  EXPECT_TRUE(Compose(s, tables.folder()).ok);
}

TEST(Kv610Export, MissingPowerTableStopsTheExport) {
  testing::TxPowerTables tables;
  // A subfolder that does not exist makes the table open fail, which gives the open-failure
  // caption and no text.
  const S_Kv610Export exported = Compose(S_Kv610Settings{}, tables.folder() + "/elsewhere");
  EXPECT_FALSE(exported.ok);
  EXPECT_TRUE(exported.text.empty());
  EXPECT_EQ(exported.error.caption, "打开文件");
}

// Checks fragments of the composed text: the padded name line; the short "16 bits" form for the
// CRC length in Packet Mode 2; no CRC Range line; no 0x7D row; the sync rows ending at 0x78 with
// 0x94 next; and 0x9A as the last row before "};".
TEST(Kv610Export, SummaryAndRowsFollowTheSettings) {
  testing::TxPowerTables tables;
  S_Kv610Settings s;
  s.packetMode = kModePacket2;
  s.syncLength = 3;
  s.crcLength = 1;
  const std::string text = Compose(s, tables.folder()).text;
  EXPECT_NE(text.find(" * Name                                       \t= KV610\n"), std::string::npos);
  EXPECT_NE(text.find("= 16 bits\n"), std::string::npos);  // short form
  EXPECT_EQ(text.find("CRC Range"), std::string::npos);
  EXPECT_NE(text.find("Payload Length                             \t= 1Byte(s)\n"), std::string::npos);
  EXPECT_EQ(text.find("{0x7D,"), std::string::npos);
  EXPECT_NE(text.find("{0x78,0xF3},\n{0x94,"), std::string::npos);
  EXPECT_NE(text.find("{0x99,0xFF},\n{0x9A,0xFF},\n};"), std::string::npos);

  // In Packet Mode 3, FCS2 with no ack node checked shows "Unselected", the CRC length uses the
  // long form "2", and CRC Range appears.
  s.packetMode = kModePacket3;
  s.fcs2Field = 1;
  s.ackNode = {};
  const std::string pm3 = Compose(s, tables.folder()).text;
  EXPECT_NE(pm3.find("= Unselected\n"), std::string::npos);
  EXPECT_NE(pm3.find("CRC Length                                 \t= 2\n"), std::string::npos);
  EXPECT_NE(pm3.find("CRC Range"), std::string::npos);
  // 0x74 for the sync word and again for FCS2.
  const std::size_t first = pm3.find("{0x74,");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(pm3.find("{0x74,", first + 1), std::string::npos);
}

}  // namespace
}  // namespace kv::kv610
