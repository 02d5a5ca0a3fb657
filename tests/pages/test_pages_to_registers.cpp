/*
 * Checks that what is entered on the packet pages and the Direct panel ends up in the register
 * image. Each test fills a PagesHarness, reads its pages into a copy of the main dialog's starting
 * settings, and lets RefreshRegisters build the image in a fresh ModelContext for the KV431
 * profile. The start-state test pins every page-owned register and a CRC over the whole image. The
 * table-driven test makes one group of entries per case on a new harness and checks only the
 * registers that case touches.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "PagesHarness.h"
#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages {
namespace {

using test::PagesHarness;

// The main dialog's own settings as it starts (Packet mode).
core::S_RadioSettings MainDialogStart() {
  core::S_RadioSettings s;
  s.frequency = "433.92";
  s.xtalFrequency = "26";
  s.dataRate = "10.00";
  s.deviation = "20.00";
  s.channelStep = "0.2";
  s.ledEnable = 1;
  // Packet mode; DirectPanelSettings sets this to true on its own copy.
  s.directMode = false;
  return s;
}

// Builds a new image on each call: the harness pages are read into s, then RefreshRegisters turns
// s into registers in a new ModelContext, so nothing from an earlier call carries over. s is taken
// by value, so the default start settings are rebuilt for every call.
core::RegisterImage Image(const PagesHarness& h, core::S_RadioSettings s = MainDialogStart()) {
  h.ReadAll(s);
  core::ModelContext context(models::Kv431Profile());
  core::RefreshRegisters(context, s);
  return context.store().regs;
}

// Narrows each register to one byte in address order, because Crc16Registers takes a byte array of
// kRegisterCount. The 0xACCC expected here is also the CRC the full main dialog gives at start.
std::uint16_t Crc(const core::RegisterImage& regs) {
  std::array<std::uint8_t, core::kRegisterCount> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(regs[i]);
  return core::Crc16Registers(bytes);
}

TEST(PagesToRegisters, StartStateOfThePages) {
  PagesHarness h;
  const auto r = Image(h);
  // Lengths are stored minus one: 16 bytes give 0x0F, just as 256 gives 0xFF in the preamble case
  // below.
  EXPECT_EQ(r[0x04], 0x0F);  // preamble 16 bytes
  EXPECT_EQ(r[0x09] & 0xC0, 0xC0);  // start-up wait "15 "
  EXPECT_EQ(r[0x0B] & 0xD0, 0x00);  // LBD off, PA on in the gaps
  // Within mask 0x3C, 0x0C is 3 << 2, that is hopping number 4 minus one, with the other mask bits
  // clear for hopping off. The same rule gives 0x1C inside 0x5C for hopping 8 below.
  EXPECT_EQ(r[0x1B] & 0x3C, 0x0C);  // hopping off, hopping number 4
  EXPECT_EQ(r[0x1E], 0x1E);         // key data: 7 bits, keys "Reverse "
  EXPECT_EQ(r[0x1F], 0xD0);
  EXPECT_EQ(r[0x20], 0x00);         // group 1
  EXPECT_EQ(r[0x21] | r[0x22] | r[0x23] | r[0x24], 0);
  EXPECT_EQ(r[0x25], 0x1F);         // ID 32 bits, no sleep time-out
  EXPECT_EQ(r[0x26], 0x08);         // group interval
  EXPECT_EQ(r[0x27], 0x3F);         // Head/Sync on, 32 bits, "Keep "
  // Packet number 9 is stored as 8. The same minus-one rule makes group 1 read 0x00 and group 200
  // read 199 in the cases below.
  EXPECT_EQ(r[0x28], 0x08);         // packet number 9
  EXPECT_EQ(r[0x29], 0x01);         // sync value 00000001
  EXPECT_EQ(r[0x2A] | r[0x2B] | r[0x2C], 0);
  EXPECT_EQ(r[0x2D], 0x01);
  EXPECT_EQ(r[0x2E], 0x07);
  EXPECT_EQ(r[0x2F], 0x73);  // preamble 0x55 each group, stop bit off, code 4 bits
  // The key codes at 0x30 to 0x3E start as 1 to 15, one per key.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(r[0x30 + static_cast<std::size_t>(k)], k + 1);
  EXPECT_EQ(Crc(r), 0xACCC) << std::hex << Crc(r);
}

TEST(PagesToRegisters, SettingsEnteredOnThePages) {
  // Each case is one set of entries on the pages, named by what, plus the registers it must
  // produce. Registers not listed are not checked.
  struct Case {
    const char* what;
    std::function<void(PagesHarness&)> enter;
    std::vector<std::pair<std::size_t, int>> expected;  // register, value
  };
  const Case cases[] = {
      {"packet number 256",
       [](PagesHarness& h) { h.basicW.TypeAndLeave(logic::pages::id::kPacketNumber, "256"); },
       {{0x28, 0xFF}}},
      {"auto hop on: group 2, hopping 2",
       [](PagesHarness& h) { h.basicW.Choose(logic::pages::id::kAutoFreqHop, 0); },
       {{0x20, 0x01}, {0x1B, 0x64}}},
      {"hopping 8, group 200",
       [](PagesHarness& h) {
         h.basicW.TypeAndLeave(logic::pages::id::kGroupNumber, "200");
         h.basicW.TypeAndLeave(logic::pages::id::kHoppingNumber, "8");
       },
       {{0x20, 199}, {0x1B, 0x5C}}},
      {"code length 8, codes FF and 80",
       [](PagesHarness& h) {
         // Index 7 of the code-length list gives 8 bits, so the low three bits of 0x2F go from 3
         // (4 bits) to 7, turning 0x73 into 0x77.
         h.basicW.Choose(logic::pages::id::kCodeLength, 7);
         h.basicW.TypeAndLeave(logic::pages::id::kCode0, "FF");
         h.basicW.TypeAndLeave(logic::pages::id::kCode1, "80");
       },
       {{0x2D, 0xFF}, {0x2E, 0x80}, {0x2F, 0x77}}},
      {"sending rule packet number, time-out 16s",
       [](PagesHarness& h) {
         // With the packet-number sending rule chosen, 0x25 stays 0x1F even with a 16 s time-out,
         // and 0x27 gains 0x40 (0x3F to 0x7F). The next case shows that the time-out alone makes
         // 0x25 read 0x5F.
         h.basicW.Choose(logic::pages::id::kTimeOutToSleep, 2);
         h.basicW.Choose(logic::pages::id::kPacketSendingRules, 1);
       },
       {{0x25, 0x1F}, {0x27, 0x7F}}},
      {"time-out 16s kept",
       [](PagesHarness& h) { h.basicW.Choose(logic::pages::id::kTimeOutToSleep, 2); },
       {{0x25, 0x5F}}},
      {"preamble off",
       [](PagesHarness& h) { h.preambleW.Choose(logic::pages::id::kPreambleEnable, 0); },
       {{0x2F, 0x43}, {0x04, 0x0F}}},
      {"preamble 0xAA each package, 256 bytes",
       [](PagesHarness& h) {
         // A length of 256 stores 256 - 1 = 0xFF in 0x04.
         h.preambleW.Choose(logic::pages::id::kPreambleValue, 1);
         h.preambleW.Choose(logic::pages::id::kPreambleMode, 0);
         h.preambleW.TypeAndLeave(logic::pages::id::kPreambleLength, "256");
       },
       {{0x2F, 0x93}, {0x04, 0xFF}}},
      {"sync 9 bits 1FF",
       [](PagesHarness& h) {
         // The sync value is written low byte first, so 0x1FF gives 0x29 = 0xFF and 0x2A = 0x01.
         // The low five bits of 0x27 carry 9 - 1 = 8, so 0x3F becomes 0x28.
         h.syncW.TypeAndLeave(logic::pages::id::kSyncLength, "9");
         h.syncW.TypeAndLeave(logic::pages::id::kSyncValue, "1FF");
       },
       {{0x27, 0x28}, {0x29, 0xFF}, {0x2A, 0x01}, {0x2B, 0x00}}},
      {"sync off, stop bit on",
       [](PagesHarness& h) {
         // Length 4 and value A still reach the registers with sync off. 0x27 becomes 0x03 (4 - 1,
         // with 0x20 clear), 0x29 becomes 0x0A, and the stop bit adds 0x08 to 0x2F (0x73 to 0x7B).
         h.syncW.Choose(logic::pages::id::kSyncEnable, 0);
         h.syncW.TypeAndLeave(logic::pages::id::kSyncLength, "4");
         h.syncW.TypeAndLeave(logic::pages::id::kSyncValue, "A");
         h.stopW.Choose(logic::pages::id::kStopBitEnable, 1);
       },
       {{0x27, 0x03}, {0x29, 0x0A}, {0x2F, 0x7B}}},
      {"ID 16 bits BEEF",
       [](PagesHarness& h) {
         // The ID is also written low byte first: BEEF gives 0x21 = 0xEF and 0x22 = 0xBE. 0x25
         // drops from 0x1F to 0x0F for 16 - 1.
         h.addrW.TypeAndLeave(logic::pages::id::kAddrLength, "16");
         h.addrW.TypeAndLeave(logic::pages::id::kAddrValue, "BEEF");
       },
       {{0x21, 0xEF}, {0x22, 0xBE}, {0x23, 0x00}, {0x25, 0x0F}}},
      {"matrix keys",
       [](PagesHarness& h) {
         // kKeyCodeEdit[14] is the last key and lands at 0x30 + 14 = 0x3E.
         h.keyW.Choose(logic::pages::id::kButtonMode, 1);
         h.keyW.TypeAndLeave(logic::pages::id::kKeyCodeEdit[0], "AB");
         h.keyW.TypeAndLeave(logic::pages::id::kKeyCodeEdit[14], "7");
       },
       {{0x30, 0xAB}, {0x3E, 0x07}, {0x1E, 0x1F}, {0x1F, 0xD4}}},
      {"scan, wait 16 us, data size 0",
       [](PagesHarness& h) {
         h.keyW.Choose(logic::pages::id::kButtonMode, 4);
         h.keyW.Choose(logic::pages::id::kScanWaitTime, 3);
         h.keyW.Choose(logic::pages::id::kDataSize, 0);
       },
       {{0x1E, 0x73}, {0x1F, 0xD0}}},
      {"LBD on, 4 bit volt value",
       [](PagesHarness& h) {
         h.lbdW.Choose(logic::pages::id::kLbdEnable, 1);
         h.lbdW.Choose(logic::pages::id::kLbdDataSelector, 1);
       },
       {{0x0B, 0x90}}},
  };
  // A new harness per case keeps earlier entries out of the next image. The two time-out cases
  // give different 0x25 values only because of this.
  for (const Case& c : cases) {
    PagesHarness h;
    c.enter(h);
    const auto r = Image(h);
    for (const auto& [reg, value] : c.expected) {
      EXPECT_EQ(r[reg], value) << c.what << ": register 0x" << std::hex << reg;
    }
  }
}

TEST(PagesToRegisters, DirectPanelSettings) {
  PagesHarness h;
  // Index 7 of list 1213 is the one named "32 ". The same choice moves the panel's sleep label to
  // 3.20 ms in the window tests.
  h.directW.Choose(1213, 7);  // "32 "
  h.directW.Choose(1214, 1);
  h.directW.Choose(1215, 1);
  h.directW.Choose(1251, 1);  // GPIO1 (the list is shown once synchronous)
  h.directW.Choose(1250, 1);
  auto s = MainDialogStart();
  // The Packet/Direct choice and the clock pin belong to the main dialog's settings, not to the
  // panel, so they are set on s. The 0xA0 in 0x0E matches what the full main dialog gives once the
  // panel claims GPIO1.
  s.directMode = true;
  s.gpio1 = 0;  // "clock"
  const auto r = Image(h, s);
  EXPECT_EQ(r[0x11], 0xFD);  // sleep 32, Direct, high level after Ts, both edges; bit 2 kept
  EXPECT_EQ(r[0x0E], 0xA0);  // clock on GPIO1
}

}  // namespace
}  // namespace kv::ui::pages
