/*
 * Unit-tests the register builders, which turn fields of S_Kv610Settings into hex register texts
 * inside an S_RegisterTexts. Each test starts from default-constructed settings, changes only the
 * fields under test, calls one builder, and compares the texts at chosen register indexes.
 * Direct-mode builders also set row flags, which say which optional rows are written, so those
 * tests check flags as well as texts. The PA-table tests read a temporary TxPowerTables folder,
 * except for one test that reads the shipped KV610_TXPOWER_DIR.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kv610Fixture.h"
#include "kv610/core/RegisterBuilders.h"

namespace kv::kv610 {
namespace {

// Appends each listed register's text followed by one space, so expected strings end in a blank. A
// register never written adds just a blank. For example, {0x21, 0x27} holding "0x10" and "0x40"
// gives "0x10 0x40 ".
std::string Regs(const S_RegisterTexts& r, std::initializer_list<int> regs) {
  std::string out;
  for (int reg : regs) out += r.text[static_cast<std::size_t>(reg)] + " ";
  return out;
}

// Only rows 0x00 to 0x03 and 0x20 are compared for each frequency. The crystal check after the
// loop uses the default crystal setting.
TEST(Kv610Builders, FrequencyAndCrystalUseTheDoubleValue) {
  struct Case {
    const char* f;
    const char* rows;
  } cases[] = {
      {"433.92", "0x1B 0x1E 0xB8 0x51 0x50 "},  // a float would give ...0x60
      {"868", "0x36 0x40 0x00 0x00 0x10 "},
      {"315", "0x13 0xB0 0x00 0x00 0x90 "},
      {"250", "0x0F 0xA0 0x00 0x00 0xD0 "},
      {"267", "0x10 0xB0 0x00 0x00 0x90 "},
      {"1000", "0x3E 0x80 0x00 0x00 0x10 "},
      {"258", "0x10 0x20 0x00 0x00 0x50 "},
      {"400", "0x19 0x00 0x00 0x00 0x50 "},
  };
  // A fresh settings object and a fresh text set per case, so the frequency is the only change
  // from the defaults.
  for (const Case& c : cases) {
    S_Kv610Settings s;
    s.frequency = c.f;
    S_RegisterTexts r;
    CalcFrequencyRegs(s, r);
    EXPECT_EQ(Regs(r, {0x00, 0x01, 0x02, 0x03, 0x20}), c.rows) << c.f;
  }
  S_Kv610Settings s;
  S_RegisterTexts r;
  CalcXtalRegs(s, r);
  EXPECT_EQ(Regs(r, {0x08, 0x09, 0x0A, 0x0B}), "0x1E 0x00 0x00 0x00 ");
}

TEST(Kv610Builders, HexFieldsArePaddedAndSplitFromTheRight) {
  using Bytes = std::vector<std::uint8_t>;
  // Splitting starts at the right end and gives the low byte first. "abc" is first padded to
  // "0abc", so it gives 0xBC then 0x0A.
  EXPECT_EQ(HexFieldBytes("F398A7A7", 4), (Bytes{0xA7, 0xA7, 0x98, 0xF3}));
  EXPECT_EQ(HexFieldBytes("5", 2), (Bytes{0x05, 0x00}));
  EXPECT_EQ(HexFieldBytes("abc", 2), (Bytes{0xBC, 0x0A}));
  // Padding is to two digits per byte, so three bytes give six digits.
  EXPECT_EQ(PadHexField("abc", 3), "000abc");
  // Each of these must be refused: empty text, an 0x prefix, a trailing blank, a non-hex digit, a
  // sign, and three digits where one byte allows only two.
  for (const char* bad : {"", "0x12", "12 ", "G1", "-1", "123"}) {
    EXPECT_FALSE(HexFieldBytes(bad, 1)) << bad;
  }
  EXPECT_FALSE(HexFieldBytes("123456789", 4));

  S_Kv610Settings s;
  // A sync length of 3 writes four bytes, 0x75 to 0x78, taken from the default sync value.
  s.syncLength = 3;
  S_RegisterTexts r;
  SplitSyncwordBytes(s, r);
  EXPECT_EQ(Regs(r, {0x75, 0x76, 0x77, 0x78}), "0xA7 0xA7 0x98 0xF3 ");
  EXPECT_EQ(r.text[0x79], "");  // no split writes past its own registers
  s.syncValue = "123";          // an odd count is padded, not dropped
  SplitSyncwordBytes(s, r);
  EXPECT_EQ(Regs(r, {0x75, 0x76, 0x77, 0x78}), "0x23 0x01 0x00 0x00 ");

  // Under the other default settings, only 0x7D receives the payload value and 0x7E stays empty.
  s.payloadValue = "5";
  SplitPayloadLengthBytes(s, r);
  EXPECT_EQ(r.text[0x7D], "0x05");
  EXPECT_EQ(r.text[0x7E], "");
  s.addressMask = "12";
  SplitAddressMaskBytes(s, r);
  EXPECT_EQ(Regs(r, {0x86, 0x87, 0x88, 0x89}), "0x12 0x00 0x00 0x00 ");
}

TEST(Kv610Builders, PacketRegisters) {
  S_Kv610Settings s;
  S_RegisterTexts r;
  // The match length is written doubled: 127 gives 254, which is 0xFE, and 1 gives 0x02.
  s.rxMatchLength = "127";
  CalcMatchLengthReg(s, r);
  EXPECT_EQ(r.text[0x37], "0xFE");
  s.rxMatchLength = "1";
  CalcMatchLengthReg(s, r);
  EXPECT_EQ(r.text[0x37], "0x02");

  s.crcPolynomial = 8;  // CRC-32
  CalcCrcPolyRegs(s, r);
  EXPECT_EQ(Regs(r, {0x95, 0x96, 0x97, 0x98}), "0xB7 0x1D 0xC1 0x04 ");

  s.packetMode = kModePacket1;
  s.fifoLengthType = 1;
  s.dataWhitening = 0;
  s.crcFunction = 1;
  s.payloadLength = 1;
  s.payloadByteOrder = 1;
  CalcPacketModeRegs(s, r);
  EXPECT_EQ(r.text[0x0E], "0xF9");
  // The CRC and payload fields set above stay as they are; only the mode, the FIFO length type and
  // the whitening change for the second value.
  s.packetMode = kModePacket0;
  s.fifoLengthType = 0;
  s.dataWhitening = 1;
  CalcPacketModeRegs(s, r);
  EXPECT_EQ(r.text[0x0E], "0x20");

  // 0x71 takes bit 7 of the scramble value only.
  s.scrambleInit = "FF";
  s.scrambleOrder = 1;
  s.scrambleLength = 0;
  CalcScrambleConfigReg(s, r);
  EXPECT_EQ(r.text[0x71], "0x29");
  // Init FF gives 0x29 and 7F gives 0x28, so the top bit of the init value lands in bit 0 of 0x71.
  s.scrambleInit = "7F";
  CalcScrambleConfigReg(s, r);
  EXPECT_EQ(r.text[0x71], "0x28");

  s.fcs2Field = 1;
  s.ackNode = {false, true, false, true};
  s.lengthEn = 1;
  s.crcRange = 0;
  CalcReg80(s, r);
  EXPECT_EQ(r.text[0x80], "0x25");
  // With the ack nodes, Length EN and CRC range unchanged, clearing the FCS2 field alone moves
  // 0x80 from 0x25 to 0x2F.
  s.fcs2Field = 0;
  CalcReg80(s, r);
  EXPECT_EQ(r.text[0x80], "0x2F");
}

TEST(Kv610Builders, DirectModeRowsAndTheirFlags) {
  S_Kv610Settings s;
  s.packetMode = kModeDirect;
  s.directMode = kDirectAsynchronous;
  s.txPin = 2;  // "NA"
  s.rxPin = 0;  // "GPIO 2"
  S_RegisterTexts r;
  CalcPacketModeRegs(s, r);
  EXPECT_FALSE(r.row0E);
  EXPECT_FALSE(r.row58);
  EXPECT_TRUE(r.row4D && r.row4F && r.row5D);
  EXPECT_FALSE(r.row4E);
  EXPECT_EQ(Regs(r, {0x11, 0x4D, 0x4F, 0x5D}), "0x00 0x00 0xA7 0x80 ");

  // A later computation clears what the earlier one flagged.
  s.txPin = 0;  // "GPIO 0"
  s.rxPin = 1;  // "GPIO 1"
  // r is reused without a reset, so this call must clear the 0x4F and 0x5D flags that the previous
  // call set.
  CalcPacketModeRegs(s, r);
  EXPECT_TRUE(r.row0E && r.row58 && r.row4D && r.row4E);
  EXPECT_FALSE(r.row4F || r.row5D);
  EXPECT_EQ(Regs(r, {0x0E, 0x58, 0x4D, 0x4E}), "0x34 0x08 0x50 0x4A ");

  s.directMode = kDirectSynchronousRx;
  s.txPin = 1;  // Data "GPIO 1"
  s.rxPin = 1;  // Clock "GPIO 0"
  // Reset so that this case shows which flags synchronous RX sets on its own.
  r = {};
  CalcPacketModeRegs(s, r);
  EXPECT_FALSE(r.row0E || r.row58 || r.row4D || r.row4F || r.row5D);
  EXPECT_TRUE(r.row4E);
  EXPECT_EQ(Regs(r, {0x11, 0x4E}), "0x00 0x5A ");

  s.directMode = kDirectSynchronousTx;
  s.txPin = 2;  // Data "IRQ"
  s.rxPin = 0;  // Clock "GPIO 2"
  CalcPacketModeRegs(s, r);
  EXPECT_TRUE(r.row0E && r.row58 && r.row4D && r.row4F && r.row5D);
  EXPECT_EQ(Regs(r, {0x11, 0x0E, 0x58, 0x4D, 0x4F}), "0x05 0x34 0x00 0x80 0x57 ");
}

// Register 0x1B under several buck, current and voltage choices. A missing choice in any of the
// three gives the same value as buck choice 0.
TEST(Kv610Builders, HiddenBuckListsGiveTheOffValue) {
  struct Case {
    int buck, cur, vol;
    const char* value;
  } cases[] = {
      {0, 1, 0, "0x7C"}, {2, 1, 0, "0x7F"}, {1, 0, 0, "0x0D"}, {1, 1, 3, "0x71"},
      {kNoSelection, 0, 0, "0x7C"}, {1, 0, kNoSelection, "0x7C"}, {1, kNoSelection, 2, "0x7C"},
  };
  for (const Case& c : cases) {
    S_Kv610Settings s;
    s.buckDcdc = c.buck;
    s.buckCur = c.cur;
    s.buckVol = c.vol;
    S_RegisterTexts r;
    CalcBuckDcdcReg(s, r);
    EXPECT_EQ(r.text[0x1B], c.value) << c.buck << " " << c.cur << " " << c.vol;
  }
}

TEST(Kv610PaTables, LineOfTheChosenPower) {
  testing::TxPowerTables tables;
  S_Kv610Settings s;
  S_RegisterTexts r;
  s.txPower = 13;  // "0 dBm": line 1
  EXPECT_FALSE(LoadPaRegisters(s, tables.folder(), r));
  EXPECT_EQ(Regs(r, {0x21, 0x27}), "0x10 0x40 ");
  s.txPower = 0;  // "+13 dBm": line 14
  s.paRamp = 1;
  EXPECT_FALSE(LoadPaRegisters(s, tables.folder(), r));
  EXPECT_EQ(Regs(r, {0x21, 0x27}), "0x5D 0x4D ");
  s.matchingNetwork = 1;  // "+18 dBm" network, "+18 dBm": line 19
  s.paRamp = 0;
  EXPECT_FALSE(LoadPaRegisters(s, tables.folder(), r));
  EXPECT_EQ(Regs(r, {0x21, 0x27}), "0x22 0x52 ");
}

// Each case damages one table file in a fresh folder. The error must name that file, and neither
// 0x21 nor 0x27 may be filled, even when the other file is intact.
TEST(Kv610PaTables, DamagedTablesStopWithTheirMessage) {
  S_Kv610Settings s;  // "+13 dBm" needs line 14
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    const char* caption;
  } cases[] = {
      {"short", "13dBm/pa_reg27.txt", std::string("0x01\n", 5) + "0x02\n", "错误"},
      {"not hex", "13dBm/pa_reg21.txt", std::string(13 * 5, '\n').replace(0, 4, "0x1G"), "错误"},
      {"no prefix", "13dBm/pa_reg21.txt", "12\n", "错误"},
      {"three digits", "13dBm/pa_reg21.txt", "0x123\n", "错误"},
  };
  for (const Case& c : cases) {
    testing::TxPowerTables tables;
    tables.WriteFile(c.file, c.bytes);
    S_RegisterTexts r;
    const auto error = LoadPaRegisters(s, tables.folder(), r);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->caption, c.caption) << c.name;
    EXPECT_NE(error->message.find(c.file), std::string::npos) << error->message;
    EXPECT_EQ(r.text[0x21] + r.text[0x27], "") << c.name;
  }
  testing::TxPowerTables tables;
  // A deleted file gives a different caption from a damaged one, so the two failures can be told
  // apart.
  std::filesystem::remove(tables.folder() + "/13dBm/pa_reg21.txt");
  S_RegisterTexts r;
  const auto missing = LoadPaRegisters(s, tables.folder(), r);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->caption, "打开文件");
}

// Loads every power index up to TopTxPower for both matching networks from the shipped tables. A
// failure prints the network and the power.
TEST(Kv610PaTables, ShippedTablesCoverEveryPower) {
  for (int network = 0; network < 2; ++network) {
    for (int power = 0; power <= TopTxPower(network); ++power) {
      S_Kv610Settings s;
      s.matchingNetwork = network;
      s.txPower = power;
      S_RegisterTexts r;
      EXPECT_FALSE(LoadPaRegisters(s, KV610_TXPOWER_DIR, r)) << network << " " << power;
    }
  }
}

// Surrounding blanks and CR are trimmed. A value needs a lowercase "0x" and at least one digit
// after it, so "0X1F", "0x" and empty text are refused.
TEST(Kv610PaTables, CarriageReturnsAndBlanksAreStripped) {
  EXPECT_EQ(PaTableValue(" 0x1f \r"), "0x1f");
  EXPECT_EQ(PaTableValue("0x5"), "0x5");
  EXPECT_FALSE(PaTableValue("0x"));
  EXPECT_FALSE(PaTableValue(""));
  EXPECT_FALSE(PaTableValue("0X1F"));
}

}  // namespace
}  // namespace kv::kv610
