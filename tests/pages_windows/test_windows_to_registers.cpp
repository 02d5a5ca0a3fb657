// Settings entered in the windows, read into the settings record as the main
// dialog does, give the register image and its CRC.
#include <functional>

#include "WindowsFixture.h"
#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::pages::test {
namespace {

// Turns what the windows hold into the register image and its CRC, reading them into a settings
// record the way the main dialog does.
class WindowsToRegisters : public WindowsTest {
 protected:
  // The main dialog's own settings as it starts.
  static core::S_RadioSettings MainDialogStart() {
    core::S_RadioSettings s;
    s.frequency = "433.92";
    s.xtalFrequency = "26";
    s.dataRate = "10.00";
    s.deviation = "20.00";
    s.channelStep = "0.2";
    s.ledEnable = 1;
    return s;
  }

  struct Result {
    core::RegisterImage regs;
    std::uint16_t crc;
  };

  // The host reads first, then the Direct panel when one was made, and a fresh Kv431 context
  // computes the registers. The CRC comes from bytes parsed out of the store's hex texts, not from
  // regs, so TableOfEntries can check that the two agree.
  Result Refresh(core::S_RadioSettings s = MainDialogStart()) {
    host->ReadSettings(s);
    if (direct) direct->Panel().ReadSettings(s);
    core::ModelContext context(models::Kv431Profile());
    core::RefreshRegisters(context, s);
    const auto bytes = core::RegisterBytesFromTexts(context.store().hexText);
    return {context.store().regs, core::Crc16Registers(bytes)};
  }
};

// 0x28 = 0x08 is also what a refused packet number 0 leaves in the table below; 0xACCC is the CRC
// of this unchanged start image.
TEST_F(WindowsToRegisters, StartStateOfTheTool) {
  MakeDirect();  // the hidden Direct panel exists from the start as well
  const Result r = Refresh();
  EXPECT_EQ(r.regs[0x27], 0x3F);
  EXPECT_EQ(r.regs[0x28], 0x08);
  EXPECT_EQ(r.regs[0x2F], 0x73);
  EXPECT_EQ(r.crc, 0xACCC);
}

TEST_F(WindowsToRegisters, TableOfEntries) {
  struct Case {
    const char* what;
    std::function<void(WindowsToRegisters&)> enter;
    std::vector<std::pair<std::size_t, int>> regs;
  };
  // A packet number n is kept as n - 1: 1 gives 0x00, 256 gives 0xFF, and a refused 0 leaves the
  // start value 0x08. Group 200 likewise gives 199 in 0x20.
  const Case cases[] = {
      {"packet number 1", [](auto& t) { t.Enter(0, logic::pages::id::kPacketNumber, "1"); }, {{0x28, 0x00}}},
      {"packet number 256", [](auto& t) { t.Enter(0, logic::pages::id::kPacketNumber, "256"); }, {{0x28, 0xFF}}},
      {"packet number 0 refused", [](auto& t) { t.Enter(0, logic::pages::id::kPacketNumber, "0"); }, {{0x28, 0x08}}},
      {"hopping on", [](auto& t) { t.Choose(0, logic::pages::id::kAutoFreqHop, 0); }, {{0x20, 0x01}, {0x1B, 0x64}}},
      {"hopping number 0 refused", [](auto& t) { t.Enter(0, logic::pages::id::kHoppingNumber, "0"); }, {{0x1B, 0x4C}}},
      {"group 200, hopping 9 -> 8",
       [](auto& t) {
         t.Enter(0, logic::pages::id::kGroupNumber, "200");
         t.Enter(0, logic::pages::id::kHoppingNumber, "9");
       },
       {{0x20, 199}, {0x1B, 0x5C}}},
      {"group interval 255, every time",
       [](auto& t) {
         t.Enter(0, logic::pages::id::kGroupInterval, "255");
         t.Choose(0, logic::pages::id::kKeyDataFlush, 1);
       },
       {{0x26, 0xFF}, {0x1F, 0xD1}}},
      {"start-up 0 ms, PA off in gaps",
       [](auto& t) {
         t.Choose(0, logic::pages::id::kStartupWaitTime, 0);
         t.Choose(0, logic::pages::id::kPaInTxGap, 1);
       },
       {{0x09, 0x00}, {0x0B, 0x40}}},
      {"preamble 0xAA, 4 bytes",
       [](auto& t) {
         t.Choose(1, logic::pages::id::kPreambleValue, 1);
         t.Enter(1, logic::pages::id::kPreambleLength, "4");
       },
       {{0x04, 0x03}, {0x2F, 0xB3}}},
      {"sync 16 bits A55A",
       [](auto& t) {
         // The sync value goes in low byte first: 0x5A in 0x29, 0xA5 in 0x2A, and 0x2B is cleared.
         t.Enter(2, logic::pages::id::kSyncLength, "16");
         t.Enter(2, logic::pages::id::kSyncValue, "A55A");
       },
       {{0x27, 0x2F}, {0x29, 0x5A}, {0x2A, 0xA5}, {0x2B, 0x00}}},
      {"ID 24 bits 123456",
       [](auto& t) {
         // The ID also goes in low byte first: 123456 gives 0x56, 0x34 and 0x12 in 0x21 to 0x23,
         // with 0x24 cleared.
         t.Enter(3, logic::pages::id::kAddrLength, "24");
         t.Enter(3, logic::pages::id::kAddrValue, "123456");
       },
       {{0x21, 0x56}, {0x22, 0x34}, {0x23, 0x12}, {0x24, 0x00}, {0x25, 0x17}}},
      {"toggle, single, data reversed",
       [](auto& t) {
         t.Choose(4, logic::pages::id::kButtonMode, 2);
         t.Choose(4, logic::pages::id::kOnOffButtons, 0);
         t.Choose(4, logic::pages::id::kDataInv, 1);
       },
       {{0x1E, 0x1B}, {0x1F, 0x5A}, {0x30, 0x01}}},
      {"matrix, S15 typed 0x01F",
       [](auto& t) {
         t.Choose(4, logic::pages::id::kButtonMode, 1);
         // kKeyCodeEdit counts from zero, so index 14 is the S15 field; the typed 0x01F lands as
         // 0x1F in 0x3E.
         t.Enter(4, logic::pages::id::kKeyCodeEdit[14], "0x01F");
       },
       {{0x3E, 0x1F}, {0x1E, 0x1F}, {0x1F, 0xD4}}},
      {"LBD on", [](auto& t) { t.Choose(5, logic::pages::id::kLbdEnable, 1); }, {{0x0B, 0x80}}},
      {"stop bit on", [](auto& t) { t.Choose(6, logic::pages::id::kStopBitEnable, 1); }, {{0x2F, 0x7B}}},
  };
  // Each case starts on a new host so no earlier entry carries over; no Direct panel is made here,
  // so Refresh reads the host alone.
  for (const Case& c : cases) {
    MakeHost();
    c.enter(*this);
    const Result r = Refresh();
    for (const auto& [reg, value] : c.regs) {
      EXPECT_EQ(r.regs[reg], value) << c.what << ": register 0x" << std::hex << reg;
    }
    // The CRC covers the image the pages gave.
    std::array<std::uint8_t, core::kRegisterCount> bytes{};
    // Recomputes the CRC from regs: if the hex texts and the register image drew apart, this check
    // would catch it.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(r.regs[i]);
    EXPECT_EQ(r.crc, core::Crc16Registers(bytes)) << c.what;
  }
}

TEST_F(WindowsToRegisters, DirectPanelEntries) {
  MakeDirect();
  ASSERT_TRUE(driver.Select(*direct, 1213, 2));  // "12 "
  ASSERT_TRUE(driver.Select(*direct, 1215, 1));
  ASSERT_TRUE(driver.Select(*direct, 1250, 1));  // synchronous, clock on GPIO0
  // Direct mode is set in the settings record itself; the Select calls above change only the
  // panel's own fields.
  auto s = MainDialogStart();
  s.directMode = true;
  const Result r = Refresh(s);
  EXPECT_EQ(r.regs[0x11], 0x55);  // sleep index 2, Direct, Ts low level, both edges; bit 2 kept
  EXPECT_EQ(r.regs[0x0E], 0x0A);
}

}  // namespace
}  // namespace kv::ui::pages::test
