/*
 * Drives CalcRegisters over the KV431 default image with chosen settings and checks the resulting
 * register bytes, one register group per test. Each test changes only the fields under test, so
 * wherever a setting must leave bits alone the result can be compared with the base image. The
 * Calc fixture reloads the base image before every run, so runs within one test never see each
 * other's writes. The last tests cover RefreshRegisters, which works on a per-context store
 * holding a saved base and hex texts, and the ID-mode radio reader.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "modeltool/core/ModelContext.h"
#include "modeltool/core/RegisterCalc.h"
#include "models/Profiles.h"

using namespace kv::core;

namespace {

// The main dialog's start values (the packet pages left at their first entries).
S_RadioSettings MainStart() {
  // Only the radio fields are set here; every other field keeps its S_RadioSettings default.
  S_RadioSettings s;
  s.frequency = "433.92";
  s.xtalFrequency = "26";
  s.modulation = sel::kGfsk;
  s.dataRate = "10.00";
  s.deviation = "20.00";
  s.channelStep = "0.2";
  s.directMode = false;
  return s;
}

class Calc : public ::testing::Test {
 protected:
  // Runs the computation over the KV431 default image and returns the image.
  RegisterImage Run(const S_RadioSettings& s) {
    // The store is a fixture member reused across calls, so the image must be reset here;
    // otherwise a second Run in the same test would start from the first run's output.
    store.regs = Base();
    CalcRegisters(store, kv::models::Kv431Profile(), s);
    return store.regs;
  }
  static const RegisterImage& Base() { return kv::models::Kv431Profile().defaultImage; }
  static int At(const RegisterImage& r, int address) { return r[static_cast<std::size_t>(address)]; }

  S_RegisterStore store;
};

TEST_F(Calc, StartValuesGiveTheRadioWords) {
  const auto r = Run(MainStart());
  // These are the expected bytes for 433.92 MHz on a 26 MHz crystal at 10 kbps. 0x1C and 0x1D hold
  // 0x143 = 323, the same numerator the rate-ratio table expects for 26 and 10, and 0x1A holds its
  // denominator 2.
  EXPECT_EQ(At(r, 0x12), 0x5B);
  EXPECT_EQ(At(r, 0x13), 0x1C);
  EXPECT_EQ(At(r, 0x14), 0x2C);
  EXPECT_EQ(At(r, 0x15), 0x44);
  EXPECT_EQ(At(r, 0x16), 0x81);
  EXPECT_EQ(At(r, 0x17), 0x1F);
  EXPECT_EQ(At(r, 0x18), 0x26);
  EXPECT_EQ(At(r, 0x19), 0x03);
  EXPECT_EQ(At(r, 0x1A), 0x02);
  EXPECT_EQ(At(r, 0x1C), 0x43);
  EXPECT_EQ(At(r, 0x1D), 0x01);
  EXPECT_EQ(At(r, 0x1B) & 0x03, 0x00);
  EXPECT_EQ(At(r, 0x01), 0x05);
  EXPECT_EQ(At(r, 0x03), 0x70);
  EXPECT_EQ(At(r, 0x0C), 0x71);  // GFSK, ramp enabled
}

TEST_F(Calc, FrequencyBandsUseTheTypedFrequency) {
  const struct { const char* mhz; int band; } cases[] = {
      {"868", 0}, {"800.001", 0}, {"800", 1}, {"433.92", 1}, {"400", 2}, {"315", 2}, {"267", 3}, {"200", 3},
  };
  for (const auto& c : cases) {
    auto s = MainStart();
    s.frequency = c.mhz;
    // The band sits in the top two bits of 0x15. The cases straddle each boundary: 800.001 lands
    // in band 0 and 800 in band 1, so any change to that comparison shows here.
    EXPECT_EQ(At(Run(s), 0x15) >> 6, c.band) << c.mhz;
  }
  auto s = MainStart();
  s.frequency = "315";
  const auto r = Run(s);
  EXPECT_EQ(At(r, 0x12), 0x76);
  EXPECT_EQ(At(r, 0x13), 0x62);
  EXPECT_EQ(At(r, 0x14), 0x07);
  EXPECT_EQ(At(r, 0x15), 0x83);
}

TEST_F(Calc, ModulationAndRampTable) {
  // With the ramp off under OOK, 0x0C is 0x11 from 10 to 40 kbps, 0x21 at 6, 0x31 at 2 and 0x71 at
  // 1.99. 0x0D becomes 0x33 only at 40 and not at 39.99.
  const struct { int modulation, ramp; const char* rate; int r0A, r0C, r0D; } cases[] = {
      {sel::kGfsk, 1, "10", 0x70, 0x70, 0x11},
      {sel::kFsk, 0, "10", 0x70, 0x71, 0x11},
      {sel::kOok, 1, "10", 0x10, 0x31, 0xFF},
      {sel::kOok, 0, "40", 0x10, 0x11, 0x33},
      {sel::kOok, 0, "39.99", 0x10, 0x11, 0x11},
      {sel::kOok, 0, "10", 0x10, 0x11, 0x11},
      {sel::kOok, 0, "6", 0x10, 0x21, 0x11},
      {sel::kOok, 0, "2", 0x10, 0x31, 0x11},
      {sel::kOok, 0, "1.99", 0x10, 0x71, 0x11},
  };
  for (const auto& c : cases) {
    auto s = MainStart();
    s.modulation = c.modulation;
    s.paRamp = c.ramp;
    s.dataRate = c.rate;
    // OOK rows set the deviation to "NA" so that the unparsable-deviation path is exercised below.
    if (c.modulation == sel::kOok) s.deviation = "NA";
    const auto r = Run(s);
    EXPECT_EQ(At(r, 0x0A), c.r0A) << c.modulation << " " << c.rate;
    EXPECT_EQ(At(r, 0x0C), c.r0C) << c.modulation << " " << c.rate;
    EXPECT_EQ(At(r, 0x0D), c.r0D) << c.modulation << " " << c.rate;
    // Bit 2 of 0x10 marks GFSK and bit 0 marks OOK; FSK sets neither.
    EXPECT_EQ(At(r, 0x10) & 0x05, c.modulation == sel::kGfsk ? 0x04 : c.modulation == sel::kOok ? 0x01 : 0);
    if (c.modulation == sel::kOok) {
      EXPECT_EQ(At(r, 0x01), At(Base(), 0x01));  // never written under OOK
      EXPECT_EQ(At(r, 0x03), At(Base(), 0x03));
      EXPECT_EQ(At(r, 0x18), 0);  // "NA" deviation reads as 0
      EXPECT_EQ(At(r, 0x19), 0);
    }
  }
}

TEST_F(Calc, DirectAsynchronousUsesSixteenTimesTheRate) {
  auto s = MainStart();
  s.directMode = true;
  s.directModeSync = sel::kAsynchronous;
  s.modulation = sel::kOok;
  s.paRamp = 0;
  s.dataRate = "3";
  auto r = Run(s);
  EXPECT_EQ(At(r, 0x0C), 0x11);
  EXPECT_EQ(At(r, 0x0D), 0x33);
  // 26 MHz / (16 x 48 kbps): denominator 48, numerator 1577.
  EXPECT_EQ(At(r, 0x1A), 0x30);
  EXPECT_EQ(At(r, 0x1C), 0x29);
  EXPECT_EQ(At(r, 0x1D), 0x06);

  s.dataRate = "62.5";  // effective 1000: the ratio registers become 0
  r = Run(s);
  // 16 x 62.5 gives 1000 kbps, the rate for which the ratio table also expects zero terms at 26
  // MHz, so the ratio bytes and bits 1:0 of 0x1B are all written as 0.
  EXPECT_EQ(At(r, 0x1A), 0);
  EXPECT_EQ(At(r, 0x1C), 0);
  EXPECT_EQ(At(r, 0x1D), 0);
  EXPECT_EQ(At(r, 0x1B) & 0x03, 0);
}

TEST_F(Calc, DirectModeLeavesPacketRegistersAlone) {
  auto s = MainStart();
  s.directMode = true;
  s.timeToSleep = 5;
  s.wayToEnterSleep = 1;
  s.wakeUpEdge = 1;
  // Packet settings that would change every packet register.
  s.preambleEnable = 1;
  s.preambleLength = "9";
  s.startupWaitTime = 3;
  s.lbdEnable = 1;
  s.lbdDataSelector = 1;
  s.paInTxGap = 1;
  s.autoFreqHop = 0;
  s.hoppingNumber = "3";
  s.packetNumber = "77";
  s.buttonMode = sel::kButtonMatrix;
  s.keyCode.fill("AA");
  s.groupNumber = "5";
  s.idValue = "12345678";
  s.idLength = "20";
  s.syncEnable = 1;
  s.syncLength = "16";
  s.syncValue = "ABCD";
  s.code0 = "0F";
  s.stopBitEnable = 1;
  s.codeLength = 7;
  const auto r = Run(s);
  // Only the masked bits are compared; the other bits of these registers may change in Direct
  // mode.
  EXPECT_EQ(At(r, 0x04), At(Base(), 0x04));
  EXPECT_EQ(At(r, 0x09) & 0xC0, At(Base(), 0x09) & 0xC0);
  EXPECT_EQ(At(r, 0x0B) & 0xD0, At(Base(), 0x0B) & 0xD0);
  EXPECT_EQ(At(r, 0x1B) & 0xFC, At(Base(), 0x1B) & 0xFC);
  for (int a = 0x1E; a <= 0x3E; ++a) EXPECT_EQ(At(r, a), At(Base(), a)) << std::hex << a;
  // 0x11: time to sleep 5, Direct flag, way to enter sleep, wake-up edge.
  EXPECT_EQ(At(r, 0x11), (5 << 5) | 0x10 | 0x08 | 0x01 | (At(Base(), 0x11) & 0x06));
}

TEST_F(Calc, SynchronousClockPinPattern) {
  auto s = MainStart();
  s.directMode = true;
  s.directModeSync = sel::kSynchronous;
  s.clockPin = sel::kClockGpio0;
  // GPIO0 as the clock gives 0x0A and GPIO1 gives 0xA0; asynchronous mode must not touch 0x0E at
  // all.
  EXPECT_EQ(At(Run(s), 0x0E), 0x0A);
  s.clockPin = sel::kClockGpio1;
  EXPECT_EQ(At(Run(s), 0x0E), 0xA0);
  s.directModeSync = sel::kAsynchronous;
  EXPECT_EQ(At(Run(s), 0x0E), At(Base(), 0x0E));
}

TEST_F(Calc, NetworkTxPowerAndGpioPowerLevels) {
  auto s = MainStart();
  s.trxMatchingNetwork = kNetworkPlus18;
  s.txPower = 4;
  s.power1 = 0;
  s.power2 = 1;
  s.power3 = 3;
  s.gpio0 = sel::kGpioPa;
  s.gpio1 = sel::kGpioPa;
  auto r = Run(s);
  // With two PA pins, Power1 to Power3 land in the low bits of 0x09, 0x0A and 0x0B as 0xB, 0x3 and
  // 0x1, the codes the +18 step 4 lookup gives in the table tests. 0x0A keeps its GFSK 0x70 above
  // them.
  EXPECT_EQ(At(r, 0x07), 0x1F);
  EXPECT_EQ(At(r, 0x08), 0x46);
  EXPECT_EQ(At(r, 0x09), 0x0B);
  EXPECT_EQ(At(r, 0x0A), 0x73);
  EXPECT_EQ(At(r, 0x0B), 0x01);
  EXPECT_EQ(At(r, 0x10), 0xA4);  // both GPIO functions "PA", GFSK

  s.gpio1 = sel::kGpioFrequency;  // one PA pin: Power1's code, the others cleared
  r = Run(s);
  EXPECT_EQ(At(r, 0x09), 0x0B);
  EXPECT_EQ(At(r, 0x0A), 0x70);
  EXPECT_EQ(At(r, 0x0B), 0x00);
  // 0x10 moves from 0xA4 to 0x64 and then to 0x04: the upper bits follow the GPIO functions, while
  // bit 2 stays the GFSK flag.
  EXPECT_EQ(At(r, 0x10), 0x64);

  s.gpio0 = sel::kGpioNa;
  s.gpio1 = sel::kGpioNa;
  r = Run(s);
  // With no PA pin, even Power1's code is cleared from 0x09.
  EXPECT_EQ(At(r, 0x09), 0x00);
  EXPECT_EQ(At(r, 0x10), 0x04);
}

TEST_F(Calc, LedBits) {
  auto s = MainStart();
  s.ledEnable = 1;
  s.ledOutputLevel = 1;
  s.ledFlickerFrequency = 3;
  s.ledCurrentSelection = 2;
  // The later result 0x2E differs from 0x3E only in 0x10, which marks that bit as the enable bit.
  EXPECT_EQ(At(Run(s), 0x0F), 0x3E);
  s.ledEnable = 0;  // disabled: only the enable bit changes
  // The register is preset to 0x3E so the run shows that disabling clears only the enable bit and
  // keeps the other LED bits already there.
  store.regs = Base();
  store.regs[0x0F] = 0x3E;
  CalcRegisters(store, kv::models::Kv431Profile(), s);
  EXPECT_EQ(store.regs[0x0F], 0x2E);
}

TEST_F(Calc, PacketFields) {
  auto s = MainStart();
  s.autoFreqHop = 0;
  s.hoppingNumber = "0x3";
  s.packetNumber = "9";
  s.groupNumber = "5";
  s.groupNumberValidated = 5;
  s.idValue = "ABC";
  s.idLength = "32";
  s.groupInterval = "8";
  s.packetSendingRules = sel::kSendKeep;
  s.timeOutToSleep = 2;
  s.syncEnable = 1;
  s.syncLength = "32";
  s.syncValue = "00000001";
  s.code0 = "01";
  s.code1 = "0x07";
  s.preambleEnable = 1;
  s.preambleValue = 1;
  s.preambleMode = 1;
  s.preambleLength = "4";
  s.stopBitEnable = 0;
  s.codeLength = 3;
  const auto r = Run(s);
  // Worked values: 0x25 is 31 + 64 = 95, 0x27 keeps base bit 7 with 0x20 | 31, and 0x2F is 0xB3.
  EXPECT_EQ(At(r, 0x1B), 0x20 | (2 << 2) | (At(Base(), 0x1B) & 0xC0));
  EXPECT_EQ(At(r, 0x28), 8);
  // Group number 5 is written as 4.
  EXPECT_EQ(At(r, 0x20), 4);
  // idValue "ABC" is read as hex 0xABC and stored low byte first: 0xBC in 0x21, 0x0A in 0x22, and
  // zeros above.
  EXPECT_EQ(At(r, 0x21), 0xBC);
  EXPECT_EQ(At(r, 0x22), 0x0A);
  EXPECT_EQ(At(r, 0x23), 0x00);
  EXPECT_EQ(At(r, 0x24), 0x00);
  EXPECT_EQ(At(r, 0x25), 31 + 2 * 32);
  EXPECT_EQ(At(r, 0x26), 8);
  EXPECT_EQ(At(r, 0x27), (At(Base(), 0x27) & 0x80) | 0x20 | 31);
  // The 32-bit sync value 00000001 is also stored low byte first, so 0x01 lands in 0x29.
  EXPECT_EQ(At(r, 0x29), 0x01);
  EXPECT_EQ(At(r, 0x2A), 0x00);
  EXPECT_EQ(At(r, 0x2D), 0x01);
  // code1's 0x prefix is accepted, giving 0x07.
  EXPECT_EQ(At(r, 0x2E), 0x07);
  EXPECT_EQ(At(r, 0x04), 3);
  EXPECT_EQ(At(r, 0x2F), 0x80 | 0x20 | 0x10 | 3);

  s.groupNumberValidated = 1;  // the validated copy wins when it is 1
  EXPECT_EQ(At(Run(s), 0x20), 0);
}

TEST_F(Calc, KeyModes) {
  auto s = MainStart();
  s.keyCode = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "1A", "1B", "1C", "1D", "1E", ""};
  s.buttonMode = sel::kButtonMatrix;
  s.keyInv = 1;
  s.dataSize = 4;
  s.dataInv = 1;
  auto r = Run(s);
  // Matrix mode writes each key-code text as a hex byte from 0x30 upward, "11" into 0x30 through
  // "1E" into 0x3D.
  EXPECT_EQ(At(r, 0x30), 0x11);
  EXPECT_EQ(At(r, 0x3D), 0x1E);
  EXPECT_EQ(At(r, 0x3E), At(Base(), 0x3E));  // a key code without digits keeps its register
  EXPECT_EQ(At(r, 0x1E), 0x80 | 0x08 | 3 | (At(Base(), 0x1E) & 0x30));
  EXPECT_EQ(At(r, 0x1F) & 0x0E, 0x04 | 0x02);

  s.buttonMode = sel::kButtonToggle;  // not a key-code mode: 1..15 again
  s.onOffButtons = 1;
  r = Run(s);
  // Toggle mode ignores the key codes and writes 1 to 15 into 0x30-0x3E, the same run the default
  // image holds.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(At(r, 0x30 + k), k + 1);
  EXPECT_EQ(At(r, 0x1F) & 0x8C, 0x80 | 0x08);

  // Scan with data size 0 leaves 0x1E bits 2:0 and bit 7 as the base has them.
  s.buttonMode = sel::kButtonScan;
  s.dataSize = 0;
  s.scanWaitTime = 2;
  r = Run(s);
  EXPECT_EQ(At(r, 0x1E), 0x63);
  EXPECT_EQ(At(r, 0x1F) & 0x8E, At(Base(), 0x1F) & 0x8E);
}

TEST_F(Calc, StopBitUsesTheHeadSyncLengthAndValue) {
  auto s = MainStart();
  s.syncEnable = 0;
  s.stopBitEnable = 1;
  s.syncLength = "8";
  s.syncValue = "5A";
  auto r = Run(s);
  // A sync length of 8 is stored as 7 in the low bits of 0x27, just as 32 became 31 in the packet
  // test.
  EXPECT_EQ(At(r, 0x27) & 0x3F, 7);
  EXPECT_EQ(At(r, 0x29), 0x5A);
  EXPECT_EQ(At(r, 0x2F) & 0x08, 0x08);
  s.stopBitEnable = 0;  // both disabled: length bits and value stay
  r = Run(s);
  EXPECT_EQ(At(r, 0x27) & 0x1F, At(Base(), 0x27) & 0x1F);
  EXPECT_EQ(At(r, 0x29), At(Base(), 0x29));
}

// A crystal that cannot divide leaves the frequency, channel-step and
// deviation words (and the ratio) as the base image has them.
TEST_F(Calc, CrystalThatCannotDivideKeepsTheWords) {
  // A zero, empty, unparsable or negative crystal text all count as a crystal that cannot divide.
  for (const char* xtal : {"0", "", "NA", "-26"}) {
    auto s = MainStart();
    s.xtalFrequency = xtal;
    const auto r = Run(s);
    for (int a : {0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1C, 0x1D}) {
      EXPECT_EQ(At(r, a), At(Base(), a)) << xtal << " " << std::hex << a;
    }
  }
  auto s = MainStart();
  s.frequency = "1e300";  // a word that does not fit keeps its registers
  EXPECT_EQ(At(Run(s), 0x12), At(Base(), 0x12));
}

// Only bits 9:8 of the denominator have a place in 0x1B: a ratio that does not
// reduce must not reach bits 7:2.
TEST_F(Calc, RatioHighPartIsMaskedToTwoBits) {
  auto s = MainStart();
  s.directMode = true;
  s.directModeSync = sel::kSynchronous;
  s.dataRate = "0.5003";  // denominator 2001 = 0x7D1
  const auto r = Run(s);
  EXPECT_EQ(At(r, 0x1A), 0xD1);
  // 0x7D1 gives the low byte 0xD1; 0x7 masked to two bits is 0x3, and bits 7:2 of 0x1B stay as in
  // the base.
  EXPECT_EQ(At(r, 0x1B), (At(Base(), 0x1B) & 0xFC) | 0x03);
}

TEST_F(Calc, NoSelectionKeepsTheBaseBits) {
  auto s = MainStart();
  // Both GPIO pins are PA so that the power-code path is reached with no power selected.
  s.gpio0 = sel::kGpioPa;
  s.gpio1 = sel::kGpioPa;
  s.power1 = kNoSelection;
  s.power2 = kNoSelection;
  s.power3 = kNoSelection;
  s.txPower = kNoSelection;
  s.lbdVolt = kNoSelection;
  s.preambleEnable = 1;
  s.preambleValue = kNoSelection;
  s.codeLength = kNoSelection;
  const auto r = Run(s);
  // With kNoSelection in every index-style field, the matching bits must keep their base values.
  EXPECT_EQ(At(r, 0x07), At(Base(), 0x07));
  EXPECT_EQ(At(r, 0x08), At(Base(), 0x08));
  EXPECT_EQ(At(r, 0x09) & 0x0F, At(Base(), 0x09) & 0x0F);
  EXPECT_EQ(At(r, 0x05), At(Base(), 0x05));
  EXPECT_EQ(At(r, 0x2F) & 0xC7, At(Base(), 0x2F) & 0xC7);
}

// Whatever the fields hold, every register stays one byte.
TEST_F(Calc, EveryRegisterStaysOneByte) {
  // A fixed seed keeps the 2000 rounds reproducible, so the round number in a failure report can
  // be replayed.
  std::mt19937 rng(20261216);
  const char* numbers[] = {"0", "-1", "1", "8", "9", "255", "256", "300", "99999", "-99999", "1e9", "NA", "", "433.92", "0.001"};
  const char* hexes[] = {"", "0", "F", "FF", "123", "FFFFFFFF", "123456789ABC", "G", "-1", "0x1FF"};
  auto pick = [&](const auto& list) { return std::string(list[rng() % std::size(list)]); };
  // index() gives -1 to 10, so indices fall both inside and outside the selection ranges; txPower
  // adds up to 9 more so that it runs past the power tables.
  auto index = [&] { return static_cast<int>(rng() % 12) - 1; };
  for (int round = 0; round < 2000; ++round) {
    S_RadioSettings s;
    s.frequency = pick(numbers); s.xtalFrequency = pick(numbers); s.dataRate = pick(numbers);
    s.deviation = pick(numbers); s.channelStep = pick(numbers);
    s.modulation = index(); s.paRamp = index(); s.paCompensation = index();
    s.trxMatchingNetwork = index(); s.txPower = index() + static_cast<int>(rng() % 10);
    s.lbdVolt = index(); s.ledEnable = index(); s.ledOutputLevel = index();
    s.ledFlickerFrequency = index(); s.ledCurrentSelection = index();
    s.gpio0 = index(); s.gpio1 = index(); s.power1 = index(); s.power2 = index(); s.power3 = index();
    s.directMode = rng() % 2 == 0;
    s.timeToSleep = index(); s.wayToEnterSleep = index(); s.wakeUpEdge = index();
    s.directModeSync = index(); s.clockPin = index();
    s.autoFreqHop = index(); s.groupNumber = pick(numbers); s.groupNumberValidated = index();
    s.hoppingNumber = pick(numbers); s.packetNumber = pick(numbers); s.codeLength = index();
    s.code0 = pick(hexes); s.code1 = pick(hexes); s.startupWaitTime = index();
    s.paInTxGap = index(); s.keyDataFlush = index(); s.timeOutToSleep = index();
    s.packetSendingRules = index(); s.groupInterval = pick(numbers);
    s.preambleEnable = index(); s.preambleMode = index(); s.preambleValue = index();
    s.preambleLength = pick(numbers); s.syncEnable = index(); s.syncLength = pick(numbers);
    s.syncValue = pick(hexes); s.idLength = pick(numbers); s.idValue = pick(hexes);
    s.buttonMode = index(); s.dataSize = index(); s.dataInv = index(); s.keyInv = index();
    s.onOffButtons = index(); s.scanWaitTime = index();
    for (auto& k : s.keyCode) k = pick(hexes);
    s.lbdEnable = index(); s.lbdDataSelector = index(); s.stopBitEnable = index();
    const auto r = Run(s);
    for (std::size_t a = 0; a < r.size(); ++a) {
      // ASSERT stops at the first out-of-range byte so that one bad round does not flood the log.
      ASSERT_GE(r[a], 0) << "round " << round << " register " << a;
      ASSERT_LE(r[a], 255) << "round " << round << " register " << a;
    }
  }
}

TEST(Refresh, DefaultsThenImportedBase) {
  ModelContext context(kv::models::Kv431Profile());
  // The context owns the register store and GetRegisterStore returns a reference into it, so the
  // changes made below are seen by the next refresh.
  S_RegisterStore& store = GetRegisterStore(context);
  // With nothing imported, the refresh starts from the profile's default image, writes each hex
  // text as "0x" plus two uppercase digits, and leaves saved equal to that image.
  RefreshRegisters(context, MainStart());
  EXPECT_EQ(store.hexText[0x00], "0x8E");
  EXPECT_EQ(store.hexText[0x02], "0x7F");
  EXPECT_EQ(store.hexText[0x06], "0x3F");
  EXPECT_EQ(store.hexText[0x12], "0x5B");
  EXPECT_EQ(store.saved, kv::models::Kv431Profile().defaultImage);

  // After an import every refresh starts from the imported image.
  store.imported = 1;
  // Registers 0x00 and 0x06 are not computed from these settings, so the texts show the imported
  // values directly.
  store.saved[0x00] = 0x11;
  store.saved[0x06] = 0x22;
  auto s = MainStart();
  s.frequency = "315";
  RefreshRegisters(context, s);
  EXPECT_EQ(store.hexText[0x00], "0x11");
  EXPECT_EQ(store.hexText[0x06], "0x22");
  EXPECT_EQ(store.hexText[0x12], "0x76");
  EXPECT_EQ(store.saved[0x12], kv::models::Kv431Profile().defaultImage[0x12]);  // the base is not rewritten

  // Parsing the texts back must give exactly the computed register bytes.
  const auto bytes = RegisterBytesFromTexts(store.hexText);
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], store.regs[i]);
}

TEST(Refresh, ContextsKeepTheirStoresApart) {
  ModelContext a(kv::models::Kv431Profile());
  ModelContext b(kv::models::Kv431Profile());
  GetRegisterStore(a).imported = 1;
  EXPECT_EQ(GetRegisterStore(b).imported, 0);
  EXPECT_NE(&GetRegisterStore(a), &GetRegisterStore(b));
}

TEST(IdModeRadios, LastCheckedWinsNoneKeeps) {
  S_RegisterStore store;
  store.idMode = IDMODE_STEP;
  // With no radio checked the stored mode is returned; with several checked, custom wins over
  // noChange.
  EXPECT_EQ(ReadIdModeRadios(store, {}), IDMODE_STEP);
  EXPECT_EQ(ReadIdModeRadios(store, {.noChange = true}), IDMODE_NO_CHANGE);
  EXPECT_EQ(ReadIdModeRadios(store, {.noChange = true, .custom = true}), IDMODE_CUSTOM);
  EXPECT_EQ(ReadIdModeRadios(store, {.step = true}), IDMODE_STEP);
}

}  // namespace
