/*
 * Tests the header export against stored golden files, the CRC line it writes, the default image's
 * CRC, the written file's encoding, and the code page converters. Each golden case starts from the
 * model's default settings and lets an adjust function change the settings and export state. It
 * then exports with a fixed date, so the banner stays stable, and compares the result byte for
 * byte with a file from KV_HEADER_GOLDEN_DIR.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "shared/text/HexText.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "shared/files/CodePage.h"
#include "modeltool/header/HeaderExport.h"
#include "shared/files/HeaderFile.h"
#include "modeltool/header/HeaderParser.h"

namespace kv::header {
namespace {

std::tm FixedDate() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  // tm_mon counts from 0 and tm_year from 1900; a fixed time keeps the export's date line equal to
  // the golden files.
  t.tm_mon = 11;
  t.tm_mday = 16;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

std::string Golden(const std::string& name) {
  // Binary mode keeps the golden file's line ends and padding exactly as stored.
  std::ifstream in(std::string(KV_HEADER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GoldenCase {
  const char* file;
  // Changes the default settings and export state in place before the export runs.
  void (*adjust)(core::S_RadioSettings&, S_ExportState&);
};

// OOK, "+18 " with both GPIOs "PA", LED off, Matrix keys, stop bit over a
// disabled Head/Sync, "packet number " rule, LBD on, Offline with an ID step.
void PacketOfflineMatrix(core::S_RadioSettings& s, S_ExportState& st) {
  s.modulation = core::sel::kOok;
  s.dataRate = "1.00";
  s.deviation = "NA";
  s.paRamp = 1;
  s.trxMatchingNetwork = 1;
  s.txPower = 3;
  s.gpio0 = s.gpio1 = core::sel::kGpioPa;
  s.power1 = 0;
  s.power2 = 1;
  s.power3 = 2;
  s.ledEnable = 0;
  s.buttonMode = core::sel::kButtonMatrix;
  s.dataSize = 8;
  // Each key code text is 10 plus the key's index; the golden grid prints these texts with "0x" in
  // front.
  for (std::size_t k = 0; k < core::kKeyCount; ++k) s.keyCode[k] = std::to_string(10 + k);
  s.syncEnable = 0;
  s.stopBitEnable = 1;
  // With Head/Sync disabled, syncLength and syncValue still supply the stop bit's length and value
  // in the summary.
  s.syncLength = "3";
  s.syncValue = "05";
  s.packetSendingRules = 1;
  s.lbdEnable = 1;
  s.lbdDataSelector = 1;
  s.preambleEnable = 0;
  // The Offline mode with an ID step of 3 shows up as the summary's ID/ADDR Step Mode and Step
  // Value lines.
  st.workingMode = core::kWorkingModeOffline;
  st.idMode = core::IDMODE_STEP;
  st.idStepValueText = "3";
}

// Synchronous Direct mode with the clock on GPIO1 and GPIO0 as "PA"; the
// Scan key mode of the hidden pages writes no key grid.
void DirectSynchronous(core::S_RadioSettings& s, S_ExportState&) {
  s.directMode = true;
  s.directModeSync = core::sel::kSynchronous;
  s.clockPin = core::sel::kClockGpio1;
  s.gpio0 = core::sel::kGpioPa;
  // GPIO1 carries the clock here, so its own selection is left at 0.
  s.gpio1 = 0;
  s.timeToSleep = 7;
  s.wayToEnterSleep = 1;
  s.wakeUpEdge = 1;
  s.buttonMode = core::sel::kButtonScan;
}

TEST(HeaderExport, MatchesGoldenFiles) {
  const GoldenCase cases[] = {
      {"start_state.h", [](core::S_RadioSettings&, S_ExportState&) {}},
      {"packet_offline_matrix.h", PacketOfflineMatrix},
      {"direct_synchronous.h", DirectSynchronous},
  };
  // Each case gets a fresh context and fresh defaults, so one case's settings cannot reach the
  // next case.
  for (const GoldenCase& c : cases) {
    core::ModelContext context(models::Kv431Profile());
    core::S_RadioSettings s = core::DefaultSettings(models::Kv431Profile());
    S_ExportState state;
    c.adjust(s, state);
    const std::string text = ExportConfigHeader(context, s, state, FixedDate());
    EXPECT_EQ(text, Golden(c.file)) << c.file;
  }
}

TEST(HeaderExport, CrcLineIsTheCrcOfTheRowsWritten) {
  core::ModelContext context(models::Kv431Profile());
  core::S_RadioSettings s = core::DefaultSettings(models::Kv431Profile());
  s.frequency = "868.35";
  const std::string text = ExportConfigHeader(context, s, {}, FixedDate());
  // The rows as Custom Burn and the import read them back.
  const S_ParsedHeader parsed = ParseConfigHeader(text, core::RegisterImage{});
  // 63 rows read back means every register row was written before the CRC is recomputed from them.
  ASSERT_EQ(parsed.rowsRead, 63);
  std::array<std::uint8_t, core::kRegisterCount> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(parsed.image[i]);
  char expected[32];
  // The expected line puts 34 spaces after the 12-character " * CRC Value", which pads the key to
  // the 46 columns SummaryLine uses, then a tab and four hex digits.
  std::snprintf(expected, sizeof expected, "\t= 0x%04X\n", core::Crc16Registers(bytes));
  EXPECT_NE(text.find(std::string(" * CRC Value") + std::string(34, ' ') + expected),
            std::string::npos);
}

TEST(HeaderExport, DefaultImageCrc) {
  std::array<std::string, core::kRegisterCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = kv::text::RegisterText(models::Kv431Profile().defaultImage[i]);
  }
  // The CRC is taken over the default image's register texts, the same texts that a burn lays
  // under rows a file lacks.
  EXPECT_EQ(CrcOfRegisterTexts(texts), 0xB977);
}

TEST(HeaderFileWrite, WritesCodePage936WithCrLf) {
  const std::string path = ::testing::TempDir() + "/rfconfig_cp936.h";
  // WriteConfigHeader turns UTF-8 into code page 936 and each "\n" into "\r\n"; reading the file
  // back shows the stored bytes.
  ASSERT_TRUE(kv::files::WriteConfigHeader(path, "a\n\xE4\xB8\xAD\n").ok);  // "中"
  EXPECT_EQ(kv::files::ReadHeaderFile(path).value_or(""), "a\r\n\xD6\xD0\r\n");
  std::remove(path.c_str());
}

TEST(CodePage, ConvertsBothWaysAndReplacesWhatItCannotHold) {
  EXPECT_EQ(kv::files::Utf8ToCp936("KV431 \xE4\xB8\xAD"), "KV431 \xD6\xD0");
  EXPECT_EQ(kv::files::Cp936ToUtf8("\xD6\xD0x"), "\xE4\xB8\xAD" "x");
  EXPECT_EQ(kv::files::Utf8ToCp936("\xF0\x9F\x98\x80!"), "?!");  // an emoji has no code in 936
  EXPECT_EQ(kv::files::Utf8ToCp936("\xFF!"), "?!");              // not UTF-8 at all
  // The reverse direction writes U+FFFD, the bytes EF BF BD, for a byte that starts no valid
  // character.
  EXPECT_EQ(kv::files::Cp936ToUtf8("\xFF!"), "\xEF\xBF\xBD!");
  EXPECT_EQ(kv::files::Cp936ToUtf8("\xD6"), "\xEF\xBF\xBD");     // cut short at the end
  EXPECT_EQ(kv::files::Utf8ToCp936("\xE5\x8A"), "??");             // UTF-8 cut short: a "?" per byte
  EXPECT_EQ(kv::files::Cp936ToUtf8(""), "");

  const std::string utf8 = "DLL加载失败";
  const std::string cp936 = "DLL\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC";
  EXPECT_EQ(kv::files::Utf8ToCp936(utf8), cp936);
  EXPECT_EQ(kv::files::Cp936ToUtf8(cp936), utf8);
  // Longer than one pass of the converter's buffer, in both directions.
  std::string longUtf8;
  std::string longCp936;
  // 500 copies push the text past one converter pass, so a multibyte character that straddles a
  // pass boundary must still convert whole.
  for (int i = 0; i < 500; ++i) {
    longUtf8 += utf8;
    longCp936 += cp936;
  }
  EXPECT_EQ(kv::files::Utf8ToCp936(longUtf8), longCp936);
  EXPECT_EQ(kv::files::Cp936ToUtf8(longCp936), longUtf8);
}

}  // namespace
}  // namespace kv::header
