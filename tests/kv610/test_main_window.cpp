// The main window: start state, radio checks and their messages, network
// mapping, menus and exit, two windows at once.
#include "Kv610Fixture.h"

namespace kv::kv610::test {
namespace {

using namespace id;

TEST_F(Kv610Test, StartsInPacketMode2WithItsTabsAndRadioDefaults) {
  EXPECT_EQ(dlg->windowTitle().toStdString(), "KV610");
  EXPECT_EQ(driver.Text(*dlg, kPacketMode), "Packet Mode 2");
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Basic Settings", "Preamble Settings", "SyncWord Settings",
                                                  "Payload Settings", "CRC Settings"}));
  EXPECT_TRUE(dlg->Page0().isVisible());
  EXPECT_FALSE(dlg->Page1().isVisible());
  EXPECT_EQ(driver.Text(*dlg, kFrequency), "433.92");
  EXPECT_EQ(driver.Text(*dlg, kDataRate), "10.00");
  EXPECT_EQ(driver.Text(*dlg, kDeviation), "20.00");
  EXPECT_EQ(driver.Text(*dlg, kXtal), "30.000000");
  EXPECT_EQ(driver.Text(*dlg, kModulation), "GFSK");
  EXPECT_EQ(driver.Text(*dlg, kAfc), "Enable");
  EXPECT_EQ(driver.Text(*dlg, kAgc), "Enable");
  EXPECT_EQ(driver.Text(*dlg, kPaRamp), "Disable");
  EXPECT_EQ(driver.Text(*dlg, kMatchingNetwork), "+13 dBm");
  EXPECT_EQ(driver.Items(*dlg, kTxPower).size(), 14u);
  EXPECT_EQ(driver.Text(*dlg, kTxPower), "+13 dBm");
  for (int buck : {kBuckDcdc, kBuckCurrent, kBuckVoltage, kBuckDcdcLabel}) EXPECT_FALSE(driver.Visible(*dlg, buck));
  EXPECT_FALSE(driver.Visible(*dlg, kImportButton));
  EXPECT_TRUE(driver.Visible(*dlg, kExportButton));
  // The diagram texts follow the pages' start values.
  EXPECT_EQ(driver.Text(*dlg, kPreambleLengthText), "32 Bytes");
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "0x 55");
  EXPECT_EQ(driver.Text(*dlg, kSyncValueText), "0x F398A7A7");
  EXPECT_EQ(driver.Text(*dlg, kDataText), "128 Bytes");
  EXPECT_EQ(driver.Text(*dlg, kWhitenText), "No FEC/ Whiten");
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(Kv610Test, MenusCarryTheirCommandsAndCustomBurnIsGreyed) {
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdCatalogue));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdClose));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdExport));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdImport));
  EXPECT_TRUE(dlg->IsMenuCommandEnabled(kCmdAbout));
  EXPECT_TRUE(dlg->HasMenuCommand(kCmdCustomBurn));
  EXPECT_FALSE(driver.MenuCommand(*dlg, kCmdCustomBurn));
  EXPECT_FALSE(dlg->HasMenuCommand(kCmdBurn));  // only sent, never chosen
  EXPECT_NE(kCmdClose, kCmdCatalogue);
}

TEST_F(Kv610Test, EnterAndEscDoNotCloseIt) {
  driver.Key(*dlg, kFrequency, Qt::Key_Return);
  driver.Key(*dlg, kFrequency, Qt::Key_Escape);
  driver.Key(dlg->Page1(), CDlgPage1::kLength, Qt::Key_Escape);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
}

}  // namespace
}  // namespace kv::kv610::test
