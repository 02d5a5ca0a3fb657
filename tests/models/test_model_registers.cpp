// What each variant computes, exports and imports differently from the
// standard tool: OOK only (KV433, KV433E), no GPIO pins and the three-key page
// (KV431E, KV433E), short header separators.
#include <gtest/gtest.h>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/HeaderExport.h"
#include "tests/header/HeaderFixture.h"

namespace kv::models {
namespace {

namespace sel = core::sel;
using header::testing::HeaderOf;
using header::testing::SummaryLine;

// Holds a profile by reference next to a context and default settings built from it, so the
// profile passed in must outlive the Tool.
struct Tool {
  explicit Tool(const core::ModelProfile& p) : profile(p), context(p), settings(core::DefaultSettings(p)) {}
  const core::ModelProfile& profile;
  core::ModelContext context;
  core::S_RadioSettings settings;

  // Recomputes every register from the current settings before each read, so any settings change
  // made since the last call shows in the value; the address indexes the store unchecked.
  std::int32_t Reg(int address) {
    core::RefreshRegisters(context, settings);
    return context.store().regs[static_cast<std::size_t>(address)];
  }
  // Parses the header into the store and settings, then commits it; the parse status is returned
  // and the commit's own result is dropped.
  header::S_ImportResult Import(const std::string& text) {
    header::S_ImportRecord record;
    auto result = header::ImportConfigHeader(record, text, profile, context.store(), settings);
    header::CommitImport(result, profile, context.store(), settings);
    return result;
  }
  // Empty extras and a zeroed std::tm keep the exported text the same from run to run.
  std::string Export() { return header::ExportConfigHeader(context, settings, {}, std::tm{}); }
};

TEST(OokOnlyModels, RampTableAndUntouchedRegisters) {
  for (const core::ModelProfile* p : {&Kv433Profile(), &Kv433eProfile()}) {
    Tool t(*p);
    t.settings.modulation = sel::kGfsk;  // no list: never read
    t.settings.deviation = "50";
    EXPECT_EQ(t.Reg(0x0A), 0x10) << p->name;
    EXPECT_EQ(t.Reg(0x01), 0x04);
    EXPECT_EQ(t.Reg(0x03), 0x24);
    EXPECT_EQ(t.Reg(0x18), 0x69);
    EXPECT_EQ(t.Reg(0x19), 0x00);
    // Masking with 0x05 tests bits 0 and 2 alone: bit 0 set and bit 2 clear, whatever the GFSK
    // choice above.
    EXPECT_EQ(t.Reg(0x10) & 0x05, 0x01);
    t.settings.paRamp = sel::kDisableSecond;
    t.settings.dataRate = "40";
    // 0x0C and 0x0D depend on the ramp choice and the data rate together, so both are set before
    // the reads.
    EXPECT_EQ(t.Reg(0x0C), 0x31);
    EXPECT_EQ(t.Reg(0x0D), 0xFF);
    // Direct mode, rate 3 with the ramp: 48 kbps sampled.
    t.settings.paRamp = sel::kEnableFirst;
    t.settings.dataRate = "3";
    t.settings.directMode = true;
    EXPECT_EQ(t.Reg(0x0C), 0x11);
    EXPECT_EQ(t.Reg(0x0D), 0x33);
  }
}

TEST(OokOnlyModels, ImportedRegistersTheyNeverWriteStay) {
  for (const core::ModelProfile* p : {&Kv433Profile(), &Kv433eProfile()}) {
    Tool t(*p);
    core::RegisterImage image = p->defaultImage;
    // These registers and 0x10's upper bits are never computed on these models, so only an import
    // can give them values.
    image[0x01] = 0x05; image[0x03] = 0x70; image[0x18] = 0x12; image[0x19] = 0x34;
    image[0x10] = 0xA4;  // GPIO functions (KV433) or nobody's bits (KV433E)
    image[0x0D] = 0xFF;
    // A Deviation summary line is passed over.
    ASSERT_EQ(t.Import(HeaderOf(image, p->name)).status, header::ImportStatus::Accepted) << p->name;
    // 0x0D = 0xFF reads back as kDisableSecond, the same pairing the ramp test writes.
    EXPECT_EQ(t.settings.paRamp, sel::kDisableSecond);
    EXPECT_EQ(t.settings.dataRate, "10.00");
    for (int a : {0x01, 0x03, 0x18, 0x19}) EXPECT_EQ(t.Reg(a), image[static_cast<std::size_t>(a)]) << a;
    // 0xA4 is 1010 0100; clearing bit 2 gives 0xA0 and setting bit 0 gives 0xA1, so the imported
    // upper bits survive the recompute.
    EXPECT_EQ(t.Reg(0x10), 0xA1) << p->name;  // bit 2 cleared, bit 0 set
    // 0x11 is the value written for kEnableFirst in direct mode, and the import maps it back.
    image[0x0D] = 0x11;
    ASSERT_EQ(t.Import(HeaderOf(image, p->name)).status, header::ImportStatus::Accepted);
    EXPECT_EQ(t.settings.paRamp, sel::kEnableFirst);
  }
}

TEST(ThreeKeyModels, ModulationBitsAloneInRegister10) {
  Tool t(Kv431eProfile());
  const std::pair<int, int> cases[] = {{sel::kFsk, 0x00}, {sel::kGfsk, 0x04}, {sel::kOok, 0x01}};
  for (const auto& [modulation, value] : cases) {
    t.settings.modulation = modulation;
    t.settings.gpio0 = t.settings.gpio1 = core::kNoSelection;  // no GPIO lists
    EXPECT_EQ(t.Reg(0x10), value) << modulation;
  }
  // After the import, choosing OOK rewrites only the modulation bits: 0xA4 becomes 0xA1, as on the
  // OOK-only models.
  core::RegisterImage image = Kv431eProfile().defaultImage;
  image[0x10] = 0xA4;
  ASSERT_EQ(t.Import(HeaderOf(image, "KV431E")).status, header::ImportStatus::Accepted);
  t.settings.modulation = sel::kOok;
  EXPECT_EQ(t.Reg(0x10), 0xA1);
}

TEST(ThreeKeyModels, KeyCodesAndButtonModes) {
  for (const core::ModelProfile* p : {&Kv431eProfile(), &Kv433eProfile()}) {
    Tool t(*p);
    // The entries keep their trailing spaces, as the header lines print them.
    EXPECT_EQ(core::ListEntries(core::SettingList::ButtonMode, t.settings, *p),
              (std::vector<std::string>{"General ", "Scan "}));
    t.settings.keyCode[0] = "FF";
    t.settings.keyCode[1] = "zz";  // no digit: the register keeps its base value
    t.settings.keyCode[3] = "44";  // S4 does not exist here
    // S1, S2 and S3 sit at 0x30, 0x32 and 0x36. "FF" lands in 0x30, "zz" leaves 0x32 at 0x00, and
    // S3 keeps its default 0x03. keyCode[3] is written nowhere, so 0x31 and 0x33 stay 0x00.
    EXPECT_EQ(t.Reg(0x30), 0xFF);
    EXPECT_EQ(t.Reg(0x31), 0x00);
    EXPECT_EQ(t.Reg(0x32), 0x00);
    EXPECT_EQ(t.Reg(0x33), 0x00);
    EXPECT_EQ(t.Reg(0x36), 0x03);
    // "General " follows the Matrix rule: key data bits, 0x1F bits 3:2 = 01.
    t.settings.dataSize = 8;
    t.settings.keyInv = 0;
    t.settings.dataInv = 0;
    EXPECT_EQ(t.Reg(0x1E), 0x1F);
    EXPECT_EQ(t.Reg(0x1F), p->defaultImage[0x1F]);
    // "Scan " leaves 0x1F bits 3:2 and 1 alone.
    t.settings.buttonMode = 1;
    t.settings.dataInv = 1;
    t.settings.scanWaitTime = 2;
    // 0x6F is 0x1F plus bit 6, which the import test reads as Scan mode, and bit 4.
    EXPECT_EQ(t.Reg(0x1E), 0x6F);
    EXPECT_EQ(t.Reg(0x1F), p->defaultImage[0x1F]);
    EXPECT_EQ(t.Reg(0x36), 0x03);
  }
}

TEST(ThreeKeyModels, ImportReadsModeFromBitSixAndTheThreeKeys) {
  Tool t(Kv431eProfile());
  core::RegisterImage image = Kv431eProfile().defaultImage;
  // 0x5F is 0x1F with bit 6 set, giving buttonMode 1, while the low bits keep a data size of 8.
  image[0x1E] = 0x5F;
  image[0x30] = 0xA1; image[0x32] = 0x0B; image[0x36] = 0x7C;
  image[0x31] = 0x99; image[0x3E] = 0x42;  // rows the writer never emits
  ASSERT_EQ(t.Import(HeaderOf(image, "KV431E")).status, header::ImportStatus::Accepted);
  EXPECT_EQ(t.settings.buttonMode, 1);
  EXPECT_EQ(t.settings.scanWaitTime, 1);
  EXPECT_EQ(t.settings.dataSize, 8);
  EXPECT_EQ(t.settings.keyCode[0], "A1");
  EXPECT_EQ(t.settings.keyCode[1], "0B");
  EXPECT_EQ(t.settings.keyCode[2], "7C");
  // 0x31 and 0x3E have no computed value on this model, so the imported bytes stay in the store.
  EXPECT_EQ(t.Reg(0x31), 0x99);
  EXPECT_EQ(t.Reg(0x3E), 0x42);

  // Bit 4 of 0x11: Direct mode with the three lists; 0x0E changes nothing.
  image[0x11] = 0xF9;
  image[0x0E] = 0x0A;
  ASSERT_EQ(t.Import(HeaderOf(image, "KV431E")).status, header::ImportStatus::Accepted);
  EXPECT_TRUE(t.settings.directMode);
  // 0xF9 sets bit 4 for Direct mode, and its other bits fill the three Direct lists.
  EXPECT_EQ(t.settings.timeToSleep, 7);
  EXPECT_EQ(t.settings.wayToEnterSleep, 1);
  EXPECT_EQ(t.settings.wakeUpEdge, 1);
  EXPECT_EQ(t.settings.directModeSync, sel::kAsynchronous);
}

TEST(ThreeKeyModels, HeaderKeyLinesGridAndRows) {
  Tool t(Kv431eProfile());
  t.settings.buttonMode = 1;
  const std::string scan = t.Export();
  // The separator is 58 dashes wide, one of the short separators these models use.
  const std::string rule = " * " + std::string(58, '-') + "\n";
  // The grid shows the default key codes 0x01 to 0x03, one cell per key, framed by the rule above
  // and below.
  const std::string grid = rule + " * |S1 = 0x01         |S2 = 0x02         |S3 = 0x03         |\n" + rule;
  EXPECT_NE(scan.find(SummaryLine("Key Button Mode", "Scan ") + SummaryLine("Key Data Size", "8 ") +
                      SummaryLine("Scan Wait Time", "4 ")),
            std::string::npos);
  EXPECT_NE(scan.find(grid), std::string::npos);
  // Scan mode drops the On/Off Button line, and GPIO lines never appear on this model.
  EXPECT_EQ(scan.find("Key On/Off Button"), std::string::npos);
  EXPECT_EQ(scan.find("GPIO"), std::string::npos);
  // The padding widths, 72 spaces after the comment close and 55 after the define, are part of the
  // expected layout.
  EXPECT_NE(scan.find(" */" + std::string(72, ' ') + "\n\n#ifndef"), std::string::npos);
  EXPECT_NE(scan.find("#define __RFCONFIG__" + std::string(55, ' ') + "\n\n/"), std::string::npos);
  // The key rows end the register table, with no row for 0x31, 0x33 or 0x3E.
  EXPECT_NE(scan.find("  {0x30,0x01},\n  {0x32,0x02},\n  {0x36,0x03},\n}; "), std::string::npos);

  t.settings.buttonMode = 0;
  // Switching back to General adds the Key Data Inv line that Scan omits.
  EXPECT_NE(t.Export().find(SummaryLine("Key Data Inv", "No Reverse ")), std::string::npos);

  t.settings.directMode = true;
  const std::string direct = t.Export();
  // In Direct mode every key line and the grid vanish, and the Mode summary line reads Direct,
  // followed by the Time to Sleep line.
  EXPECT_EQ(direct.find("Key "), std::string::npos);
  EXPECT_EQ(direct.find(" * |S1"), std::string::npos);
  EXPECT_EQ(direct.find("Direct Mode"), std::string::npos);
  EXPECT_NE(direct.find(SummaryLine("Mode", "Direct") + SummaryLine("Time to Sleep", "4 symbols")),
            std::string::npos);
}

}  // namespace
}  // namespace kv::models
