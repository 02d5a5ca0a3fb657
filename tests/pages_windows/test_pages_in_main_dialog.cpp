// The tab host and the Direct panel as the main dialog creates them: its
// packet strip, its Packet/Direct switch, its clock-pin lists, and the
// register image of whatever the pages hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "models/Looks.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/TestDriver.h"

namespace kv::ui::pages::test {
namespace {

// Builds the real ModelMainDialog over a ModelContext for the KV431 profile, so the pages, the
// panel and the register image run as the tool runs them. driver, context and link are members
// built before dlg, which is made in SetUp and dropped in TearDown.
class PagesInMainDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
    dlg->Create();
    dlg->show();
    // Pump lets the events queued by Create and show run before a test looks at the dialog.
    platform::TestDriver::Pump();
  }
  void TearDown() override { dlg.reset(); }

  CDIALOGTAB& Host() { return *dlg->packetPages(); }
  PageWindow& Page(int tab) { return *Host().pages[static_cast<std::size_t>(tab)]; }
  void ShowTab(int tab) { ASSERT_TRUE(driver.SelectTab(Host(), logic::pages::id::kTab, tab)); }

  // Refreshes first, then takes the CRC over bytes parsed from the store's hex text, so the text
  // form is covered too. The result matches the 0xACCC that the harness test gets from the
  // register array.
  std::uint16_t Crc() {
    dlg->RefreshRegisters();
    return core::Crc16Registers(core::RegisterBytesFromTexts(context.store().hexText));
  }
  // Reads the stored image as it was last refreshed. Call Crc() first, as
  // DirectPanelReservesTheClockPin does, to bring it up to date.
  int Reg(std::size_t address) { return context.store().regs[address]; }

  platform::TestDriver driver;  // first: it brings the application object
  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link;
  std::unique_ptr<ModelMainDialog> dlg;
};

TEST_F(PagesInMainDialog, StartStateOfTheTool) {
  ASSERT_NE(dlg->packetPages(), nullptr);
  ASSERT_NE(dlg->directWindow(), nullptr);
  // The start state gives the same CRC and 0x27 value as the harness-based start test.
  EXPECT_EQ(Crc(), 0xACCC);
  EXPECT_EQ(Reg(0x27), 0x3F);
  EXPECT_EQ(driver.Text(*dlg, logic::id::kSumSyncLength), "32 bit");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kSumSyncValue), "0x00000001");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kSumLbdBits), "Disable");
  EXPECT_FALSE(driver.Visible(*dlg, logic::id::kSumStopLength));
  EXPECT_EQ(driver.Text(*dlg->directWindow(), 1254), "[ Sleep Time: 0.40ms]");
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(PagesInMainDialog, PageEntriesReachTheImageAndTheStrip) {
  ShowTab(0);
  ASSERT_TRUE(driver.Retype(Page(0), logic::pages::id::kPacketNumber, "256"));
  ASSERT_TRUE(driver.Leave(Page(0), logic::pages::id::kPacketNumber));
  ShowTab(5);
  ASSERT_TRUE(driver.Select(Page(5), logic::pages::id::kLbdEnable, 1));
  EXPECT_EQ(driver.Text(*dlg, logic::id::kSumLbdBits), "1 bit");
  EXPECT_TRUE(driver.Visible(*dlg, logic::id::kSumLbdStatus));
  // Crc() refreshes the image that Reg reads next. Packet number 256 gives 0x28 = 0xFF, and LBD on
  // sets 0x80 in 0x0B.
  const std::uint16_t crc = Crc();
  EXPECT_EQ(Reg(0x28), 0xFF);
  EXPECT_EQ(Reg(0x0B) & 0x80, 0x80);
  EXPECT_NE(crc, 0xACCC);
  // Packet again: new pages from their defaults, the image of the start.
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kPacket));
  EXPECT_EQ(driver.Text(Page(0), logic::pages::id::kPacketNumber), "9");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kSumLbdBits), "Disable");
  EXPECT_EQ(Crc(), 0xACCC);
}

TEST_F(PagesInMainDialog, DirectPanelReservesTheClockPin) {
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDirect));
  direct::DirectPanelWindow& panel = *dlg->directWindow();
  EXPECT_TRUE(panel.isVisible());
  ASSERT_TRUE(driver.Select(panel, 1250, 1));  // "Synchronous "
  ASSERT_TRUE(driver.Select(panel, 1251, 1));  // "GPIO1 "
  // With the panel's clock on GPIO1, the dialog's GPIO1 list is cut to "clock" and disabled, while
  // GPIO0 stays free.
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1), std::vector<std::string>{"clock"});
  EXPECT_FALSE(driver.Enabled(*dlg, logic::id::kGpio1));
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kGpio0));
  // Called only to refresh the image before Reg.
  Crc();
  EXPECT_EQ(Reg(0x0E), 0xA0);
  EXPECT_EQ(Reg(0x11) & 0x10, 0x10);
  // The data rate counts for the sleep label when its edit loses the focus.
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kDataRate, "0"));
  EXPECT_EQ(driver.Text(panel, 1254), "[ Sleep Time: 0.40ms]");
  // Leaving the edit is what updates the panel's label, and a rate of 0 leaves the number out.
  ASSERT_TRUE(driver.Leave(*dlg, logic::id::kDataRate));
  EXPECT_EQ(driver.Text(panel, 1254), "[ Sleep Time: ms]");
  // Going back to index 0 gives GPIO1 its full list again.
  ASSERT_TRUE(driver.Select(panel, 1250, 0));
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1),
            (std::vector<std::string>{"NA", "Frequency", "PA"}));
}

}  // namespace
}  // namespace kv::ui::pages::test

namespace kv::ui::pages::test {
namespace {

// Working-mode choices on the dialog switch the ID page's controls right away, without a new host.
TEST_F(PagesInMainDialog, WorkingModeSwitchesTheIdModeControls) {
  PageWindow& addr = *dlg->packetPages()->pages[3];
  EXPECT_FALSE(driver.Enabled(addr, logic::pages::id::kIdStep));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, 2));  // "Offline "
  EXPECT_TRUE(driver.Enabled(addr, logic::pages::id::kIdStep));
  EXPECT_FALSE(driver.Enabled(addr, logic::pages::id::kIdStepValue));
  ASSERT_TRUE(driver.SelectTab(*dlg->packetPages(), logic::pages::id::kTab, 3));
  // The custom ID mode goes into the context store, which the rebuilt host reads back below.
  ASSERT_TRUE(driver.Click(addr, logic::pages::id::kIdCustom));
  EXPECT_EQ(context.store().idMode, core::IDMODE_CUSTOM);
  EXPECT_TRUE(driver.Enabled(addr, logic::pages::id::kImportIdList));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, 0));  // "Online "
  EXPECT_FALSE(driver.Enabled(addr, logic::pages::id::kIdCustom));
  EXPECT_FALSE(driver.Enabled(addr, logic::pages::id::kImportIdList));
  // A new host in Offline mode shows the stored mode again.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, 2));
  // kPacket rebuilds the pages, and the new ID page shows custom checked from the store.
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kPacket));
  PageWindow& again = *dlg->packetPages()->pages[3];
  EXPECT_TRUE(driver.Checked(again, logic::pages::id::kIdCustom));
  EXPECT_TRUE(driver.Enabled(again, logic::pages::id::kImportIdList));
}

}  // namespace
}  // namespace kv::ui::pages::test
