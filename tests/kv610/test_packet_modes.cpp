// The packet-mode change: tabs, page controls per mode and the choices each
// passage loses.
#include "Kv610Fixture.h"

namespace kv::kv610::test {
namespace {

using namespace id;

// Texts passed to Mode. Index 0 is Direct and index m+1 is Packet Mode m, and the tables below use
// the same indexes.
const char* kModes[] = {"Direct", "Packet Mode 0", "Packet Mode 1", "Packet Mode 2", "Packet Mode 3"};

TEST_F(Kv610Test, EachModeBuildsItsTabRowAndShowsBasicSettings) {
  // tabs[m] is the tab row expected for kModes[m]: one tab for Direct, four for Packet Mode 0,
  // five for Packet Modes 1 and 2, and eight for Packet Mode 3.
  const std::vector<std::vector<std::string>> tabs = {
      {"Basic Settings"},
      {"Basic Settings", "Preamble Settings", "SyncWord Settings", "Payload Settings"},
      {"Basic Settings", "Preamble Settings", "SyncWord Settings", "Payload Settings", "CRC Settings"},
      {"Basic Settings", "Preamble Settings", "SyncWord Settings", "Payload Settings", "CRC Settings"},
      {"Basic Settings", "Preamble Settings", "SyncWord Settings", "Payload Settings", "Address Settings",
       "Seqnum Settings", "FCS2 Settings", "CRC Settings"},
  };
  // This order makes each mode follow a different one, starting from the fixture's Packet Mode 2.
  for (int m : {4, 2, 0, 1, 3}) {
    ASSERT_TRUE(driver.SelectTab(*dlg, kTab, Tabs().TabCount() - 1));  // away from tab 0 first
    Mode(kModes[m]);
    EXPECT_EQ(TabTexts(), tabs[static_cast<std::size_t>(m)]) << kModes[m];
    EXPECT_EQ(Tabs().CurSel(), 0);
    EXPECT_EQ(dlg->CurrentTab(), 0);
    // Of the eight pages only page 0 may be visible, whatever the mode.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(dlg->Page(n).isVisible(), n == 0) << kModes[m] << " page " << n;
  }
}

// Tab indexes do not map to fixed pages. In Packet Mode 3, tab 6 shows Page6, the FCS2 page. In
// Packet Mode 1 the fifth tab, index 4, shows Page7, the CRC page, and not Page4.
TEST_F(Kv610Test, TabsShowTheirPagesAndTheFifthTabFollowsTheMode) {
  Mode("Packet Mode 3");
  ASSERT_TRUE(driver.SelectTab(*dlg, kTab, 6));
  EXPECT_TRUE(dlg->Page6().isVisible());
  Mode("Packet Mode 1");
  ASSERT_EQ(Tabs().TabCount(), 5);
  ASSERT_TRUE(driver.SelectTab(*dlg, kTab, 4));
  EXPECT_TRUE(dlg->Page7().isVisible());
  EXPECT_FALSE(dlg->Page4().isVisible());
  EXPECT_FALSE(dlg->Page0().isVisible());
}

// What each mode leaves switchable, as the engineer meets it on the pages.
TEST_F(Kv610Test, AvailabilityOfThePageSwitchesPerMode) {
  // One flag per switch: for the basic packet set it means shown, for the rest enabled. rows[m]
  // belongs to kModes[m].
  struct Row {
    bool basicPacketSet, preamble, sync, lengthEn, payloadLength, payloadValue, bitOrder, byteOrder, address,
        seqnum, fcs2, crc, crcRange;
  };
  // Byte Order follows the payload length ("1" at start: disabled). Direct
  // leaves Length EN as Packet Mode 3 left it.
  const Row rows[] = {
      {false, false, false, true, false, false, false, false, false, false, false, false, false},
      {true, true, true, false, false, false, true, false, false, false, false, false, false},
      {true, true, true, false, true, true, true, false, false, false, false, true, false},
      {true, true, true, false, true, false, true, false, false, false, false, true, false},
      {true, true, true, true, true, true, true, false, true, true, true, true, true},
  };
  // Packet Mode 3 is visited first, so Direct, entered next, finds Length EN enabled. The other
  // modes follow in order.
  for (int m : {4, 0, 1, 2, 3}) {
    Mode(kModes[m]);
    const Row& r = rows[m];
    const std::string at = kModes[m];
    // The FEC and FIFO-length controls are for the packet modes and the Direct Mode and TX Pin
    // controls for Direct; they are shown and hidden rather than enabled and disabled.
    EXPECT_EQ(dlg->Page0().IsShown(CDlgPage0::kFecType), r.basicPacketSet) << at;
    EXPECT_EQ(dlg->Page0().IsShown(CDlgPage0::kFifoLengthType), r.basicPacketSet) << at;
    EXPECT_EQ(dlg->Page0().IsShown(CDlgPage0::kDirectMode), !r.basicPacketSet) << at;
    EXPECT_EQ(dlg->Page0().IsShown(CDlgPage0::kTxPin), !r.basicPacketSet) << at;
    EXPECT_EQ(dlg->Page1().IsEnabled(CDlgPage1::kPreamble), r.preamble) << at;
    EXPECT_EQ(dlg->Page2().IsEnabled(CDlgPage2::kSyncWord), r.sync) << at;
    EXPECT_EQ(dlg->Page3().IsEnabled(CDlgPage3::kLengthEn), r.lengthEn) << at;
    EXPECT_EQ(dlg->Page3().IsEnabled(CDlgPage3::kPayloadLength), r.payloadLength) << at;
    EXPECT_EQ(dlg->Page3().IsEnabled(CDlgPage3::kValue), r.payloadValue) << at;
    EXPECT_EQ(dlg->Page3().IsEnabled(CDlgPage3::kBitOrder), r.bitOrder) << at;
    EXPECT_EQ(dlg->Page3().IsEnabled(CDlgPage3::kByteOrder), r.byteOrder) << at;
    EXPECT_EQ(dlg->Page4().IsEnabled(CDlgPage4::kAddressField), r.address) << at;
    EXPECT_EQ(dlg->Page5().IsEnabled(CDlgPage5::kSeqnumField), r.seqnum) << at;
    EXPECT_EQ(dlg->Page6().IsEnabled(CDlgPage6::kFcs2Field), r.fcs2) << at;
    EXPECT_EQ(dlg->Page7().IsEnabled(CDlgPage7::kCrcFunction), r.crc) << at;
    EXPECT_EQ(dlg->Page7().IsEnabled(CDlgPage7::kRange), r.crcRange) << at;
    // A switch that is off for the mode offers "NA" alone.
    if (!r.preamble) {
      EXPECT_EQ(dlg->Page1().Items(CDlgPage1::kPreamble), std::vector<std::string>{"NA"});
    }
    if (!r.address) {
      EXPECT_EQ(dlg->Page4().Items(CDlgPage4::kAddressField), std::vector<std::string>{"NA"});
    }
    if (!r.crc) {
      EXPECT_EQ(dlg->Page7().Items(CDlgPage7::kCrcFunction), std::vector<std::string>{"NA"});
    }
    // Modes 1..3 force Length EN on.
    if (m >= 1 && m <= 3) {
      // m from 1 to 3 means Packet Modes 0, 1 and 2. Packet Mode 3 leaves Length EN as a choice,
      // as LengthEnDisabledInPacketMode3KeepsThePayloadFieldsOff uses.
      EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kLengthEn), "Enable") << at;
    }
  }
}

TEST_F(Kv610Test, ByteOrderFollowsATwoBytePayloadLength) {
  // A two-byte payload length enables Byte Order with both choices and sets the value to 000E.
  // Since 0x000E is 14, the diagram shows "14 Bytes" next to the "2 Bytes" length field.
  Mode("Packet Mode 1");
  ASSERT_TRUE(Choose(dlg->Page3(), CDlgPage3::kPayloadLength, "2"));
  EXPECT_TRUE(dlg->Page3().IsEnabled(CDlgPage3::kByteOrder));
  EXPECT_EQ(dlg->Page3().Items(CDlgPage3::kByteOrder),
            (std::vector<std::string>{"Low Byte First", "High Byte First"}));
  EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kValue), "000E");
  EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kValueLabel), "Init(0~0xFFFF)");
  EXPECT_EQ(driver.Text(*dlg, kLengthText), "2 Bytes");
  EXPECT_EQ(driver.Text(*dlg, kDataText), "14 Bytes");
  Mode("Packet Mode 3");  // the choice survives an enabled passage
  EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kPayloadLength), "2");
  EXPECT_TRUE(dlg->Page3().IsEnabled(CDlgPage3::kByteOrder));
}

TEST_F(Kv610Test, PassingThroughDirectSwitchesPreambleSyncAndCrcOff) {
  // Direct switches preamble, sync word and CRC off, and the return to Packet Mode 2 does not
  // switch them back on. The diagram shows "Disable" and hides the preamble box and length text.
  Mode("Direct");
  Mode("Packet Mode 2");
  EXPECT_EQ(dlg->Page1().Text(CDlgPage1::kPreamble), "Disable");
  EXPECT_EQ(dlg->Page2().Text(CDlgPage2::kSyncWord), "Disable");
  EXPECT_EQ(dlg->Page7().Text(CDlgPage7::kCrcFunction), "Disable");
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "Disable");
  EXPECT_EQ(driver.Text(*dlg, kSyncValueText), "Disable");
  EXPECT_EQ(driver.Text(*dlg, kCrcText), "Disable");
  EXPECT_FALSE(driver.Visible(*dlg, kPreambleBoxAbove));
  EXPECT_FALSE(driver.Visible(*dlg, kPreambleLengthText));
  // Lists shown as two or more "NA" keep their index: Bit Order comes back as chosen.
  EXPECT_EQ(dlg->Page2().Items(CDlgPage2::kBitOrder), (std::vector<std::string>{"NA", "NA"}));
}

TEST_F(Kv610Test, PacketMode0SwitchesTheCrcOffButKeepsPreambleAndSync) {
  // MSB is chosen first to show that a passage through Packet Mode 0 leaves the sync word's Bit
  // Order alone, while the CRC function comes back disabled.
  ASSERT_TRUE(Choose(dlg->Page2(), CDlgPage2::kBitOrder, "MSB"));
  Mode("Packet Mode 0");
  Mode("Packet Mode 2");
  EXPECT_EQ(dlg->Page1().Text(CDlgPage1::kPreamble), "Enable");
  EXPECT_EQ(dlg->Page2().Text(CDlgPage2::kSyncWord), "Enable");
  EXPECT_EQ(dlg->Page2().Text(CDlgPage2::kBitOrder), "MSB");
  EXPECT_EQ(dlg->Page7().Text(CDlgPage7::kCrcFunction), "Disable");
}

TEST_F(Kv610Test, EveryEntryIntoPacketMode3FindsAddressSeqnumAndFcs2Off) {
  // From the start state the pages hold their set-up choices.
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page4().Text(CDlgPage4::kAddressField), "Enable");
  EXPECT_EQ(dlg->Page6().Text(CDlgPage6::kFcs2Field), "Enable");
  // After leaving Packet Mode 3 for another mode and entering it again, Address, Seqnum and FCS2
  // read "Disable".
  Mode("Packet Mode 1");
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page4().Text(CDlgPage4::kAddressField), "Disable");
  EXPECT_EQ(dlg->Page5().Text(CDlgPage5::kSeqnumField), "Disable");
  EXPECT_EQ(dlg->Page6().Text(CDlgPage6::kFcs2Field), "Disable");
  ASSERT_TRUE(Choose(dlg->Page4(), CDlgPage4::kAddressField, "Enable"));
  ASSERT_TRUE(Choose(dlg->Page5(), CDlgPage5::kSeqnumField, "Enable"));
  ASSERT_TRUE(Choose(dlg->Page6(), CDlgPage6::kFcs2Field, "Enable"));
  // The Node Seqnum check is set while FCS2 is enabled, so the end of the test can show that it
  // keeps its mark once the field is off.
  dlg->Page6().SetCheck(CDlgPage6::kNodeSeqnum, true);
  Mode("Packet Mode 3");  // staying in the mode keeps them
  EXPECT_EQ(dlg->Page4().Text(CDlgPage4::kAddressField), "Enable");
  EXPECT_EQ(dlg->Page5().Text(CDlgPage5::kSeqnumField), "Enable");
  Mode("Packet Mode 2");
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page4().Text(CDlgPage4::kAddressField), "Disable");
  EXPECT_EQ(dlg->Page5().Text(CDlgPage5::kSeqnumField), "Disable");
  EXPECT_EQ(dlg->Page6().Text(CDlgPage6::kFcs2Field), "Disable");
  // The Ack Node checks keep their marks; only their state follows the field.
  EXPECT_TRUE(dlg->Page6().IsChecked(CDlgPage6::kNodeSeqnum));
  EXPECT_FALSE(dlg->Page6().IsEnabled(CDlgPage6::kNodeSeqnum));
}

TEST_F(Kv610Test, DirectResetsThePinsAndLeavesLengthEnAsItWas) {
  // Each entry into Direct sets Direct Mode to "Asynchronous " (with its trailing space) and the
  // TX pin back to "GPIO 0", even when Direct is chosen again while already in it. The diagram's
  // TX pin text follows.
  Mode("Direct");
  EXPECT_EQ(dlg->Page0().Text(CDlgPage0::kDirectMode), "Asynchronous ");
  EXPECT_EQ(dlg->Page0().Items(CDlgPage0::kTxPin),
            (std::vector<std::string>{"GPIO 0", "GPIO 1", "NA", "IRQ"}));
  ASSERT_TRUE(Choose(dlg->Page0(), CDlgPage0::kTxPin, "IRQ"));
  EXPECT_EQ(driver.Text(*dlg, kTxPinText), "IRQ");
  Mode("Direct");
  EXPECT_EQ(dlg->Page0().Text(CDlgPage0::kTxPin), "GPIO 0");
  EXPECT_EQ(driver.Text(*dlg, kTxPinText), "GPIO 0");
  // Length EN keeps the "Enable" it had in Packet Mode 2, where it is forced on.
  EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kLengthEn), "Enable");
}

TEST_F(Kv610Test, LengthEnDisabledInPacketMode3KeepsThePayloadFieldsOff) {
  // With Length EN off in Packet Mode 3, all four payload fields are disabled and the diagram's
  // data box is hidden. Entering Packet Mode 3 again keeps the choice and that state, and
  // switching Length EN back on enables the length and shows the box.
  Mode("Packet Mode 3");
  ASSERT_TRUE(Choose(dlg->Page3(), CDlgPage3::kLengthEn, "Disable"));
  EXPECT_FALSE(dlg->Page3().IsEnabled(CDlgPage3::kPayloadLength));
  EXPECT_EQ(driver.Text(*dlg, kLengthText), "Disable");
  EXPECT_FALSE(driver.Visible(*dlg, kDataBox));
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page3().Text(CDlgPage3::kLengthEn), "Disable");
  for (int id : {CDlgPage3::kPayloadLength, CDlgPage3::kValue, CDlgPage3::kBitOrder, CDlgPage3::kByteOrder}) {
    EXPECT_FALSE(dlg->Page3().IsEnabled(id)) << id;
  }
  EXPECT_FALSE(driver.Visible(*dlg, kDataBox));
  EXPECT_FALSE(driver.Visible(*dlg, kDataText));
  EXPECT_EQ(driver.Text(*dlg, kLengthText), "Disable");
  ASSERT_TRUE(Choose(dlg->Page3(), CDlgPage3::kLengthEn, "Enable"));
  EXPECT_TRUE(dlg->Page3().IsEnabled(CDlgPage3::kPayloadLength));
  EXPECT_TRUE(driver.Visible(*dlg, kDataBox));
}

TEST_F(Kv610Test, CrcRangeInPacketMode3) {
  // In Packet Mode 3 the CRC range offers two entries, with "Data Field" selected.
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page7().Items(CDlgPage7::kRange), (std::vector<std::string>{"All Payload", "Data Field"}));
  EXPECT_EQ(dlg->Page7().Text(CDlgPage7::kRange), "Data Field");
  // Off while entering: "NA", "NA" with the second selected.
  ASSERT_TRUE(Choose(dlg->Page7(), CDlgPage7::kCrcFunction, "Disable"));
  Mode("Packet Mode 3");
  EXPECT_EQ(dlg->Page7().Items(CDlgPage7::kRange), (std::vector<std::string>{"NA", "NA"}));
  EXPECT_EQ(dlg->Page7().CurSel(CDlgPage7::kRange), 1);
}

}  // namespace
}  // namespace kv::kv610::test
