// The eight pages: their handlers, checks and messages, and the diagram
// texts they write.
#include "Kv610Fixture.h"

namespace kv::kv610::test {
namespace {

using namespace id;

// In Direct the RX list depends on the mode and the TX pin. Asynchronous keeps four slots and
// writes "NA" in the TX pin's slot, so GPIO 0 gives GPIO 2, GPIO 1, NA, IRQ. The synchronous modes
// drop the TX pin, so Synchronous TX with GPIO 1 leaves GPIO 2, GPIO 0, IRQ.
TEST_F(Kv610Test, DirectModePinTable) {
  Mode("Direct");
  CDlgPage0& basic = dlg->Page0();
  struct Case {
    const char* mode;
    const char* tx;
    std::vector<std::string> rx;
  };
  const Case cases[] = {
      {"Asynchronous ", "GPIO 0", {"GPIO 2", "GPIO 1", "NA", "IRQ"}},
      {"Asynchronous ", "NA", {"GPIO 2", "GPIO 1", "GPIO 0", "IRQ"}},
      {"Asynchronous ", "IRQ", {"GPIO 2", "GPIO 1", "GPIO 0", "NA"}},
      {"Synchronous TX", "GPIO 1", {"GPIO 2", "GPIO 0", "IRQ"}},
      {"Synchronous TX", "IRQ", {"GPIO 2", "GPIO 1", "GPIO 0"}},
      {"Synchronous RX", "GPIO 2", {"GPIO 1", "GPIO 0", "IRQ"}},
      {"Synchronous RX", "IRQ", {"GPIO 2", "GPIO 1", "GPIO 0"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Choose(basic, CDlgPage0::kDirectMode, c.mode));
    EXPECT_EQ(basic.Text(CDlgPage0::kTxPin), "GPIO 0");  // every Direct Mode choice starts at the first pin
    // The TX choices differ by mode: Synchronous RX offers GPIO 2, which the asynchronous list of
    // GPIO 0, GPIO 1, NA and IRQ does not.
    ASSERT_TRUE(Choose(basic, CDlgPage0::kTxPin, c.tx)) << c.mode << c.tx;
    EXPECT_EQ(basic.Items(CDlgPage0::kRxPin), c.rx) << c.mode << " " << c.tx;
    EXPECT_EQ(driver.Text(*dlg, kTxPinText), c.tx);
    // The diagram shows the TX pin and the first RX entry, which is the one selected after each
    // rebuild.
    EXPECT_EQ(driver.Text(*dlg, kRxPinText), c.rx.front());
  }
  // The loop ends in Synchronous RX, where the TX and RX buttons read "Data" and "Clock";
  // Asynchronous brings back "TX" and "RX".
  EXPECT_EQ(driver.Text(*dlg, kTxButton), "Data");
  EXPECT_EQ(driver.Text(*dlg, kRxButton), "Clock");
  EXPECT_EQ(basic.Text(1020), "Data");
  // The RX pin can be chosen on its own, and the diagram follows it.
  ASSERT_TRUE(Choose(basic, CDlgPage0::kRxPin, "GPIO 0"));
  EXPECT_EQ(driver.Text(*dlg, kRxPinText), "GPIO 0");
  ASSERT_TRUE(Choose(basic, CDlgPage0::kDirectMode, "Asynchronous "));
  EXPECT_EQ(driver.Text(*dlg, kTxButton), "TX");
  EXPECT_EQ(driver.Text(*dlg, kRxButton), "RX");
}

TEST_F(Kv610Test, WhiteningBarTextJoinsFecWhiteningAndManchester) {
  // The whitening text joins the chosen FEC, "Whiten" while whitening is on, and "Manchester" for
  // that encoding, separated by "/ ". Whitening off disables the scramble init and shows the
  // scramble length as two "NA"; when it is on again, PN9 comes back.
  CDlgPage0& basic = dlg->Page0();
  ASSERT_TRUE(Choose(basic, CDlgPage0::kFecType, "2/3 FEC"));
  ASSERT_TRUE(Choose(basic, CDlgPage0::kDataWhitening, "Disable"));
  ASSERT_TRUE(Choose(basic, CDlgPage0::kPktEncType, "Manchester Code"));
  EXPECT_EQ(driver.Text(*dlg, kWhitenText), "2/3 FEC/ Manchester");
  EXPECT_FALSE(basic.IsEnabled(CDlgPage0::kScrambleInit));
  EXPECT_EQ(basic.Items(CDlgPage0::kScrambleLength), (std::vector<std::string>{"NA", "NA"}));
  ASSERT_TRUE(Choose(basic, CDlgPage0::kDataWhitening, "Enable"));
  EXPECT_EQ(driver.Text(*dlg, kWhitenText), "2/3 FEC/ Whiten/ Manchester");
  EXPECT_EQ(basic.Text(CDlgPage0::kScrambleLength), "PN9");
}

TEST_F(Kv610Test, FifoSizeIsTheDataLengthInPacketModes0And2Only) {
  // The data text shows the FIFO size in Packet Modes 0 and 2, 256 Bytes for Share and 128 for
  // Independent. In Packet Mode 1 it shows the payload length value instead, and the FIFO type has
  // no effect there.
  CDlgPage0& basic = dlg->Page0();
  ASSERT_TRUE(Choose(basic, CDlgPage0::kFifoLengthType, "Share"));
  EXPECT_EQ(driver.Text(*dlg, kDataText), "256 Bytes");
  Mode("Packet Mode 1");
  EXPECT_EQ(driver.Text(*dlg, kDataText), "14 Bytes");  // the payload length value instead
  ASSERT_TRUE(Choose(basic, CDlgPage0::kFifoLengthType, "Independent"));
  EXPECT_EQ(driver.Text(*dlg, kDataText), "14 Bytes");
  Mode("Packet Mode 0");
  EXPECT_EQ(driver.Text(*dlg, kDataText), "128 Bytes");
}

TEST_F(Kv610Test, PreambleSwitchAndItsDiagramTexts) {
  CDlgPage1& preamble = dlg->Page1();
  ASSERT_TRUE(OpenPage(preamble));
  // Typing in the page's edits updates the main window's diagram at once: value A5 shows as "0x
  // A5", length 12 as "12 Bytes".
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kValue, "A5"));
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "0x A5");
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "12"));
  EXPECT_EQ(driver.Text(*dlg, kPreambleLengthText), "12 Bytes");
  // Disable shows "Disable", hides the box above and the length text, turns the IRQ list into two
  // "NA" and disables the length. Enabling again brings back the typed value.
  ASSERT_TRUE(Choose(preamble, CDlgPage1::kPreamble, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "Disable");
  EXPECT_FALSE(driver.Visible(*dlg, kPreambleBoxAbove));
  EXPECT_FALSE(driver.Visible(*dlg, kPreambleLengthText));
  EXPECT_EQ(preamble.Items(CDlgPage1::kIrq), (std::vector<std::string>{"NA", "NA"}));
  EXPECT_FALSE(preamble.IsEnabled(CDlgPage1::kLength));
  EXPECT_TRUE(preamble.IsEnabled(CDlgPage1::kMatchLength));  // not part of the preamble switch
  ASSERT_TRUE(Choose(preamble, CDlgPage1::kPreamble, "Enable"));
  EXPECT_EQ(driver.Text(*dlg, kPreambleValueText), "0x A5");
  EXPECT_TRUE(driver.Visible(*dlg, kPreambleLengthText));
}

TEST_F(Kv610Test, PreambleLengthAndMatchLengthChecks) {
  CDlgPage1& preamble = dlg->Page1();
  ASSERT_TRUE(OpenPage(preamble));
  // A refused first length goes back to the set-up value, not 0.
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "300"));
  // The length check runs when its edit is left, and its message is owned by the page, not by the
  // main window.
  driver.Leave(preamble, CDlgPage1::kLength);
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Preamble Length out of range!"});
  EXPECT_EQ(driver.Boxes()[0].caption, "错误");
  EXPECT_EQ(driver.Boxes()[0].owner.data(), &preamble);
  EXPECT_EQ(preamble.Text(CDlgPage1::kLength), "32");
  EXPECT_EQ(preamble.Text(CDlgPage1::kMatchLength), "6");
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "20"));
  driver.Leave(preamble, CDlgPage1::kLength);
  // 0 is out of range as well, and this time the reset gives 20, the length accepted just before.
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "0"));
  driver.Leave(preamble, CDlgPage1::kLength);
  EXPECT_EQ(preamble.Text(CDlgPage1::kLength), "20");  // the last accepted length
  driver.ClearBoxes();
  struct Case {
    const char* typed;
    const char* after;
    bool message;
  };
  // The page keeps the match length as a float: any number within the range.
  const Case cases[] = {{"0", "0", false},    {"127", "127", false}, {"6.0", "6.0", false}, {"6.", "6.", false},
                        {"6.5", "6.5", false}, {"128", "127", true}, {"-1", "0", true}};
  // A refused match length is set to the nearer end of 0 to 127: 128 becomes 127 and -1 becomes 0.
  // A number inside the range keeps the text as typed.
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kMatchLength, c.typed));
    driver.Leave(preamble, CDlgPage1::kMatchLength);
    EXPECT_EQ(preamble.Text(CDlgPage1::kMatchLength), c.after) << c.typed;
    EXPECT_EQ(driver.Boxes().size(), c.message ? 1u : 0u) << c.typed;
    if (c.message) {
      EXPECT_EQ(driver.Boxes()[0].text, "Match Length out of range!");
      EXPECT_EQ(driver.Boxes()[0].caption, "Wrong");
    }
    driver.ClearBoxes();
  }
  // The length too: "32.0", "32." and "12.5" are numbers within its range.
  for (const char* typed : {"32.0", "32.", "12.5"}) {
    ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, typed));
    driver.Leave(preamble, CDlgPage1::kLength);
    EXPECT_TRUE(driver.Boxes().empty()) << typed;
    EXPECT_EQ(preamble.Text(CDlgPage1::kLength), typed);
  }
  // 20 is accepted again, so the length resets in the table below have a known last value.
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "20"));
  driver.Leave(preamble, CDlgPage1::kLength);
  // A text that is no number is out of range: the field's own message and
  // reset (the last accepted length; for the match length, as for one too
  // large), and the other field keeps its text.
  const struct {
    int field;
    const char* typed;
    const char* message;
    const char* after;
  } typos[] = {
      {CDlgPage1::kMatchLength, "x", "Match Length out of range!", "127"},
      {CDlgPage1::kMatchLength, "12abc", "Match Length out of range!", "127"},
      {CDlgPage1::kMatchLength, "", "Match Length out of range!", "127"},
      {CDlgPage1::kLength, "ZZ", "Preamble Length out of range!", "20"},
      {CDlgPage1::kLength, "0.5", "Preamble Length out of range!", "20"},
      {CDlgPage1::kLength, "32x", "Preamble Length out of range!", "20"},
      {CDlgPage1::kLength, "", "Preamble Length out of range!", "20"},
  };
  // The match length is set back to 6 before each case, so a case on the length does not meet a
  // text left in the match length by the case before.
  for (const auto& t : typos) {
    ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kMatchLength, "6"));
    ASSERT_TRUE(driver.Retype(preamble, t.field, t.typed));
    driver.Leave(preamble, t.field);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{t.message}) << t.typed;
    EXPECT_EQ(preamble.Text(t.field), t.after) << t.typed;
    driver.ClearBoxes();
  }
  // A typo in the other field is left to its own check.
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kMatchLength, "6x"));
  ASSERT_TRUE(driver.Retype(preamble, CDlgPage1::kLength, "300"));
  driver.Leave(preamble, CDlgPage1::kLength);
  EXPECT_EQ(preamble.Text(CDlgPage1::kLength), "20");
  EXPECT_EQ(preamble.Text(CDlgPage1::kMatchLength), "6x");
}

// Sync length 8 gives a 16-hex-digit value, its label range and an edit limit of 16. Length 1
// keeps "A7", the last two digits of that value.
TEST_F(Kv610Test, SyncWordLengthAndSwitch) {
  CDlgPage2& sync = dlg->Page2();
  ASSERT_TRUE(Choose(sync, CDlgPage2::kLength, "8"));
  EXPECT_EQ(sync.Text(CDlgPage2::kValueLabel), "Value(0~0xFFFFFFFFFFFFFFFF)");
  EXPECT_EQ(sync.Text(CDlgPage2::kValue), "F398F398F398A7A7");
  EXPECT_EQ(sync.LimitText(CDlgPage2::kValue), 16);
  EXPECT_EQ(driver.Text(*dlg, kSyncValueText), "0x F398F398F398A7A7");
  ASSERT_TRUE(Choose(sync, CDlgPage2::kLength, "1"));
  EXPECT_EQ(sync.Text(CDlgPage2::kValue), "A7");
  // Sync Manchester on shows the box above and the Manchester text in the diagram. Switching the
  // sync word off hides that text and shows "Disable".
  ASSERT_TRUE(Choose(sync, CDlgPage2::kManchester, "Enable"));
  EXPECT_TRUE(driver.Visible(*dlg, kSyncBoxAbove));
  EXPECT_TRUE(driver.Visible(*dlg, kSyncManchesterText));
  ASSERT_TRUE(Choose(sync, CDlgPage2::kSyncWord, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kSyncValueText), "Disable");
  EXPECT_FALSE(driver.Visible(*dlg, kSyncManchesterText));
  // While off, the length list keeps its 8 entries and its selection reads "NA".
  EXPECT_EQ(sync.Items(CDlgPage2::kLength).size(), 8u);
  EXPECT_EQ(sync.Text(CDlgPage2::kLength), "NA");
  ASSERT_TRUE(Choose(sync, CDlgPage2::kSyncWord, "Enable"));
  EXPECT_EQ(sync.Text(CDlgPage2::kLength), "1");  // the index survived the "NA" list
  EXPECT_TRUE(driver.Visible(*dlg, kSyncManchesterText));
}

TEST_F(Kv610Test, PayloadValueInPacketMode3AndLengthEn) {
  Mode("Packet Mode 3");
  CDlgPage3& payload = dlg->Page3();
  ASSERT_TRUE(OpenPage(payload));
  // In Packet Mode 3 the data text follows the payload value read as hexadecimal: "FF" gives 255
  // Bytes, and "1G" gives 1 Bytes because the read stops at G.
  ASSERT_TRUE(driver.Retype(payload, CDlgPage3::kValue, "FF"));
  EXPECT_EQ(driver.Text(*dlg, kDataText), "255 Bytes");
  ASSERT_TRUE(driver.Retype(payload, CDlgPage3::kValue, "1G"));
  EXPECT_EQ(driver.Text(*dlg, kDataText), "1 Bytes");
  Mode("Packet Mode 2");  // the value and its labels off, the length on
  EXPECT_FALSE(payload.IsEnabled(CDlgPage3::kValue));
  EXPECT_FALSE(payload.IsEnabled(CDlgPage3::kValueLabel));
  EXPECT_TRUE(payload.IsEnabled(CDlgPage3::kPayloadLength));
  // Back in Packet Mode 2 the data text is the FIFO size again, 128 Bytes.
  EXPECT_EQ(driver.Text(*dlg, kDataText), "128 Bytes");
}

TEST_F(Kv610Test, AddressPageInPacketMode3) {
  Mode("Packet Mode 3");
  CDlgPage4& address = dlg->Page4();
  // A two-byte address keeps "A3A4", the last four digits of the set-up value "A1A2A3A4" that
  // HandlersWithoutASelectionChangeNothing checks.
  ASSERT_TRUE(Choose(address, CDlgPage4::kDataLength, "2"));
  EXPECT_EQ(address.Text(CDlgPage4::kValueLabel), "Init(0~0xFFFF)");
  EXPECT_EQ(address.Text(CDlgPage4::kValue), "A3A4");
  EXPECT_EQ(driver.Text(*dlg, kAddressText), "0x A3A4");
  // Address First places the address block at design point (290, 294) and the length block at
  // (405, 294).
  ASSERT_TRUE(Choose(address, CDlgPage4::kPositionSelect, "Address First"));
  EXPECT_EQ(At(kAddressButton), Design(290, 294));
  EXPECT_EQ(At(kLengthButton), Design(405, 294));
  // Switching Address off writes "Disable" in the diagram but keeps the block and the 4-entry
  // length list.
  ASSERT_TRUE(Choose(address, CDlgPage4::kAddressField, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kAddressText), "Disable");
  EXPECT_TRUE(driver.Visible(*dlg, kAddressButton));  // the block stays
  EXPECT_EQ(address.Items(CDlgPage4::kDataLength).size(), 4u);
}

TEST_F(Kv610Test, SeqnumPage) {
  Mode("Packet Mode 3");
  CDlgPage5& seq = dlg->Page5();
  // Enabling Seqnum shows its diagram button. With register configuration and length 2, the value
  // is 0000 under its range label.
  ASSERT_TRUE(Choose(seq, CDlgPage5::kSeqnumField, "Enable"));
  EXPECT_TRUE(driver.Visible(*dlg, kSeqnumButton));
  ASSERT_TRUE(Choose(seq, CDlgPage5::kAutoIncrease, "Configure Through Registers"));
  ASSERT_TRUE(Choose(seq, CDlgPage5::kDataLength, "2"));
  EXPECT_EQ(seq.Text(CDlgPage5::kValue), "0000");
  EXPECT_EQ(seq.Text(CDlgPage5::kValueLabel), "Value(0~0xFFFF)");
  EXPECT_EQ(driver.Text(*dlg, kSeqnumText), "0x 0000");
  // Counter configuration turns the length list into two "NA" and disables the value and its
  // label, while the diagram keeps the last value text.
  ASSERT_TRUE(Choose(seq, CDlgPage5::kAutoIncrease, "Configure Through Counters"));
  EXPECT_EQ(seq.Items(CDlgPage5::kDataLength), (std::vector<std::string>{"NA", "NA"}));
  EXPECT_FALSE(seq.IsEnabled(CDlgPage5::kValue));
  EXPECT_FALSE(seq.IsEnabled(CDlgPage5::kValueLabel));
  EXPECT_EQ(driver.Text(*dlg, kSeqnumText), "0x 0000");  // the last value text stays
  ASSERT_TRUE(Choose(seq, CDlgPage5::kSeqnumField, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kSeqnumText), "Disable");
}

// The wait time is checked when its edit is left. Only hexadecimal from 0 to 3F passes, with any
// number of leading zeros, so 0040 fails like 40, because 0x40 is 64, one past 0x3F = 63. "3G" and
// the empty text fail too, and "ff" appears as FF, which is 255.
TEST_F(Kv610Test, Fcs2PageAndTheWaitTimeCheck) {
  Mode("Packet Mode 3");
  CDlgPage6& fcs2 = dlg->Page6();
  ASSERT_TRUE(Choose(fcs2, CDlgPage6::kFcs2Field, "Enable"));
  struct Case {
    const char* typed;
    bool message;
  };
  // Only a whole hexadecimal number is in range, with as many zeros in front
  // as typed (the field has no length limit).
  for (const Case& c : {Case{"40", true}, Case{"3F", false}, Case{"0", false}, Case{"003F", false},
                        Case{"0040", true}, Case{"3G", true}, Case{"", true}, Case{"ff", true}}) {
    ASSERT_TRUE(driver.Retype(fcs2, CDlgPage6::kWaitTime, c.typed));
    driver.Leave(fcs2, CDlgPage6::kWaitTime);
    EXPECT_EQ(driver.Boxes().size(), c.message ? 1u : 0u) << c.typed;
    if (c.message) {
      EXPECT_EQ(driver.Boxes()[0].text, "数值超过范围!");
      EXPECT_EQ(driver.Boxes()[0].caption, "错误");
    }
    driver.ClearBoxes();
  }
  // A refused wait time is not reset, so the last case's text remains.
  EXPECT_EQ(fcs2.Text(CDlgPage6::kWaitTime), "FF");  // typed in upper case, left as typed
  // Node Address is checked while FCS2 is on. Switching FCS2 off disables it but keeps the mark,
  // and the Ack Request list turns into two "NA".
  ASSERT_TRUE(driver.Click(fcs2, CDlgPage6::kNodeAddress));
  ASSERT_TRUE(Choose(fcs2, CDlgPage6::kFcs2Field, "Disable"));
  EXPECT_FALSE(fcs2.IsEnabled(CDlgPage6::kNodeAddress));
  EXPECT_TRUE(fcs2.IsChecked(CDlgPage6::kNodeAddress));
  EXPECT_EQ(fcs2.Items(CDlgPage6::kAckRequest), (std::vector<std::string>{"NA", "NA"}));
}

TEST_F(Kv610Test, CrcPage) {
  CDlgPage7& crc = dlg->Page7();
  // A 32-bit CRC length gives the 0~0xFFFFFFFF label, an init of FFFFFFFF and an 8-digit limit.
  ASSERT_TRUE(Choose(crc, CDlgPage7::kLength, "32 bits"));
  EXPECT_EQ(crc.Text(CDlgPage7::kInitLabel), "Init(0~0xFFFFFFFF)");
  EXPECT_EQ(crc.Text(CDlgPage7::kInit), "FFFFFFFF");
  EXPECT_EQ(crc.LimitText(CDlgPage7::kInit), 8);
  ASSERT_TRUE(Choose(crc, CDlgPage7::kPolynomial, "CRC-8:x8+x2+x1+1"));
  // The diagram shows the polynomial's name up to the colon, "CRC-8", and the dropped list is at
  // least 180 wide.
  EXPECT_EQ(driver.Text(*dlg, kCrcText), "CRC-8");
  EXPECT_GE(crc.DroppedWidth(CDlgPage7::kPolynomial), 180);
  // CRC off writes "Disable", keeps the polynomial list's 9 entries and leaves the range list as
  // Packet Mode 2 set it, two "NA". Switched on again, the polynomial and init come back as
  // chosen.
  ASSERT_TRUE(Choose(crc, CDlgPage7::kCrcFunction, "Disable"));
  EXPECT_EQ(driver.Text(*dlg, kCrcText), "Disable");
  EXPECT_EQ(crc.Items(CDlgPage7::kPolynomial).size(), 9u);
  EXPECT_EQ(crc.Items(CDlgPage7::kRange), (std::vector<std::string>{"NA", "NA"}));  // not touched
  ASSERT_TRUE(Choose(crc, CDlgPage7::kCrcFunction, "Enable"));
  EXPECT_EQ(crc.Text(CDlgPage7::kPolynomial), "CRC-8:x8+x2+x1+1");
  EXPECT_EQ(crc.Text(CDlgPage7::kInit), "FFFFFFFF");
}

}  // namespace
}  // namespace kv::kv610::test
