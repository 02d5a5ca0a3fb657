/*
 * Turns KV610 settings into the configuration header text and refuses settings that would give a
 * wrong register. ValidateForExport runs first and keeps only the first failure, through Checks.
 * ComposeKv610Header then loads the power-amplifier registers and writes the banner and the
 * settings comment through Composer and SettingLine. It follows with a fixed block of rows, the
 * calculated crystal, frequency, modulation and rate rows, and last the packet-mode rows from
 * AppendModeRows. The register builders fill the shared S_RegisterTexts, so each Calc or Split
 * call has to run before the rows that print its registers.
 */
#include "Kv610Export.h"

#include <cmath>

#include "RateDeviation.h"
#include "TypedFields.h"
#include "shared/text/HexText.h"
#include "shared/files/HeaderDate.h"

namespace kv::kv610 {
namespace {

// Keys are padded to this width so that every line's "\t= " starts in the same column; for example
// "AGC" (3 characters) gets 40 spaces.
constexpr std::size_t kKeyWidth = 43;

// Collects the first failure; later checks are skipped once one failed.
class Checks {
 public:
  // Passes only for an index in [0, count), so a negative no-selection index fails; with count 2,
  // index 1 passes and index 2 fails.
  void List(int index, std::size_t count, std::string_view name) {
    if (error_ || (index >= 0 && static_cast<std::size_t>(index) < count)) return;
    Fail(std::string("请选择 ") + std::string(name) + "!");
  }
  // The caller computes the range test; this only turns a false result into the "out of range"
  // message for that name.
  void Range(bool ok, std::string_view name) {
    if (error_ || ok) return;
    Fail(std::string(name) + ": 数值超过范围!");
  }
  bool failed() const { return error_.has_value(); }
  std::optional<S_ExportError> error() const { return error_; }

 private:
  // Reached only while no error is stored, because List and Range return early once one exists, so
  // the message always names the first failing setting.
  void Fail(std::string message) { error_ = S_ExportError{std::move(message), std::string(kErrorCaption)}; }
  std::optional<S_ExportError> error_;
};

// The export writes no other CRC line when CRC Function is at index 0, so the other CRC lists are
// checked only when it is enabled. The counts 2, 4 and 9 are the sizes each index must stay below.
void CheckCrc(const S_Kv610Settings& s, Checks& c) {
  c.List(s.crcFunction, 2, "CRC Function");
  if (s.crcFunction == 0) return;
  c.List(s.crcBitOrder, 2, "CRC Bit Order");
  c.List(s.crcLength, 4, "CRC Length");
  c.List(s.crcInv, 2, "CRC Inv");
  c.List(s.crcPolynomial, 9, "CRC Polynomial");
}

// Index 0 gives "Disable" and any other value gives "Enable"; the same holds for LSB and MSB
// below.
std::string_view EnableDisable(int index) { return index == 0 ? "Disable" : "Enable"; }
std::string_view LsbMsb(int index) { return index == 0 ? "LSB" : "MSB"; }

// Holds a reference to the caller's string, so it must not outlive that string.
class Composer {
 public:
  explicit Composer(std::string& out) : out_(out) {}
  void Line(std::string_view key, std::string_view value) { out_ += SettingLine(key, value); }
  // Writes "{0x", the register in hex, a comma, the register text as stored, and "},\n", which
  // makes one element of rf_config.
  void Row(int reg, const std::string& value) {
    out_ += "{0x";
    out_ += kv::text::ByteToHexText(reg);
    out_ += ',';
    out_ += value;
    out_ += "},\n";
  }

 private:
  std::string& out_;
};

// Fixed-width banner lines padded with spaces; it also opens the include guard that
// ComposeKv610Header closes with "#endif".
void AppendBanner(std::string& out, const std::tm& when) {
  const std::string b73(73, ' ');
  out += "/**" + b73 + "\n";
  out += " * @file     \trfconfig.h\n";
  out += " * @author  \tTarnel" + std::string(14, '\t') + " \n";
  out += " * @version \tV2.3" + std::string(56, ' ') + "\n";
  out += " * @date    \t" + kv::files::FormatHeaderDate(when) + std::string(11, ' ') + "\n";
  out += " * @brief   \tTarnel Configuration Tools\n";
  out += " * @attention" + std::string(62, ' ') + "\n";
  out += " */" + std::string(72, ' ') + "\n";
  out += std::string(75, ' ') + "\n";
  out += std::string(75, ' ') + "\n";
  out += "#ifndef __RFCONFIG__" + std::string(55, ' ') + "\n";
  out += "#define __RFCONFIG__" + std::string(55, ' ') + "\n";
  out += std::string(75, ' ') + "\n";
  out += "/" + std::string(74, '*') + "\n";
}

// The long form (packet mode 3) writes the CRC length as the index plus one, so index 1 gives "2",
// which the import widens to "16 bits". The short form writes the list text. The function returns
// right after a disabled CRC Function, where the import's reading also stops.
void AppendCrcLines(const S_Kv610Settings& s, bool longForm, Composer& c) {
  c.Line("CRC Function", EnableDisable(s.crcFunction));
  if (s.crcFunction == 0) return;
  c.Line("CRC Bit Order", LsbMsb(s.crcBitOrder));
  c.Line("CRC Length", longForm ? std::to_string(s.crcLength + 1) : std::string(ItemText(CrcLengthItems(), s.crcLength)));
  c.Line("CRC Init", "0x" + s.crcInit);
  if (longForm) c.Line("CRC Range", s.crcRange == 0 ? "All Payload" : "Data Field");
  c.Line("CRC Inv", EnableDisable(s.crcInv));
  c.Line("CRC Polynomial", ItemText(CrcPolynomialItems(), s.crcPolynomial));
}

// The length is written as the index plus one, so index 1 gives "2Byte(s)". The byte order is
// written only with the value line, and only for a length over one byte.
void AppendPayloadLines(const S_Kv610Settings& s, bool withValue, Composer& c) {
  c.Line("Payload Length", std::to_string(s.payloadLength + 1) + "Byte(s)");
  if (withValue) c.Line("Payload Length Value", "0x" + s.payloadValue);
  c.Line("Payload Bit Order", LsbMsb(s.payloadBitOrder));
  if (withValue && s.payloadLength != 0) {
    c.Line("Payload Byte Order", s.payloadByteOrder == 0 ? "Low Byte First" : "High Byte First");
  }
}

// The order of lines matters: the import stops at the last key of each mode. That key is RX or
// Clock in Direct mode, Payload Bit Order in mode 0, and CRC Polynomial or a disabled CRC Function
// otherwise.
void AppendSettings(const S_Kv610Settings& s, Composer& c) {
  c.Line("Name", "KV610");
  c.Line("Frequency", s.frequency + "MHz");
  c.Line("XTAL Frequency", s.xtalFrequency + "MHz");
  c.Line("Data Rate", s.dataRate + "Kbps");
  c.Line("Deviation", s.deviation + "KHz");
  c.Line("(De) Modulation", ItemText(ModulationItems(), s.modulation));
  c.Line("PA Ramp", ItemText(DisableEnableItems(), s.paRamp));
  c.Line("AGC", ItemText(DisableEnableItems(), s.agc));
  c.Line("TRx Matching Network", ItemText(MatchingNetworkItems(), s.matchingNetwork));
  const std::vector<std::string> powers = TxPowerItems(s.matchingNetwork);
  // Indexed without a bounds check; ValidateForExport has already checked txPower against this
  // same list.
  c.Line("TX Power", powers[static_cast<std::size_t>(s.txPower)]);
  c.Line("Packet Mode", ItemText(PacketModeItems(), s.packetMode));

  // Direct mode writes only the pin lines, named TX and RX for asynchronous mode and Data Select
  // and Clock otherwise; the import's GroupB recognises these names.
  if (s.packetMode == kModeDirect) {
    c.Line("Direct Mode", ItemText(DirectModeItems(), s.directMode));
    const std::string_view tx = ItemText(TxPinItems(s.directMode), s.txPin);
    const std::string_view rx = ItemText(RxPinItems(s.directMode, s.txPin), s.rxPin);
    const bool async = s.directMode == kDirectAsynchronous;
    c.Line(async ? "TX" : "Data Select", tx);
    c.Line(async ? "RX" : "Clock", rx);
    return;
  }

  c.Line("FIFO Length", s.fifoLengthType == 0 ? "Independent" : "Share");
  c.Line("DATA Whitening", ItemText(DataWhiteningItems(), s.dataWhitening));
  // The scramble lines are written only for whitening index 0, which is also the case in which the
  // import's Applier sets them.
  if (s.dataWhitening == 0) {
    c.Line("Scramble Init", "0x" + s.scrambleInit);
    c.Line("Scramble Length", ItemText(ScrambleLengthItems(), s.scrambleLength));
    c.Line("Scramble Order", ItemText(LsbMsbItems(), s.scrambleOrder));
  }
  c.Line("Pkt Enc Type", ItemText(PktEncTypeItems(), s.pktEncType));
  // Any non-zero value is folded to item 1, so a value above 1 cannot index past the two-item
  // list.
  c.Line("Manchester Inv", ItemText(ManchesterInvItems(), s.manchesterInv == 0 ? 0 : 1));
  c.Line("FEC Type", ItemText(FecTypeItems(), s.fecType));
  c.Line("Interrupt Signal", ItemText(InterruptSignalItems(), s.interruptSignal));
  c.Line("Preamble Enable", EnableDisable(s.preambleEnable));
  if (s.preambleEnable != 0) {
    c.Line("Preamble Length", s.preambleLength + "Byte(s)");
    c.Line("Preamble Value", "0x" + s.preambleValue);
    c.Line("Preamble IRQ", EnableDisable(s.preambleIrq));
  }
  c.Line("RX Match Length", s.rxMatchLength);
  c.Line("SyncWord Enable", EnableDisable(s.syncWordEnable));
  if (s.syncWordEnable != 0) {
    // Padded to the full length: the import takes the length from the digits.
    c.Line("SyncWord Value", "0x" + PadHexField(s.syncValue, SyncWordBytes(s)));
    c.Line("SyncWord Bit Order", LsbMsb(s.syncBitOrder));
    c.Line("SyncWord Manchester", EnableDisable(s.syncManchester));
    c.Line("SyncWord IRQ", EnableDisable(s.syncIrq));
  }

  // Modes 0, 1 and 2 return from here; only packet mode 3 goes on to the length, address, sequence
  // and FCS2 lines below.
  switch (s.packetMode) {
    case kModePacket0:
      c.Line("Payload Bit Order", LsbMsb(s.payloadBitOrder));
      return;
    case kModePacket1:
      AppendPayloadLines(s, true, c);
      AppendCrcLines(s, false, c);
      return;
    case kModePacket2:
      AppendPayloadLines(s, false, c);
      AppendCrcLines(s, false, c);
      return;
    default:
      break;
  }

  c.Line("Payload Length EN", EnableDisable(s.lengthEn));
  if (s.lengthEn != 0) AppendPayloadLines(s, true, c);
  c.Line("Address Field", EnableDisable(s.addressField));
  if (s.addressField != 0) {
    c.Line("Address Position Select", s.addressPosition == 0 ? "Length First" : "Address First");
    c.Line("Address Data Length", std::to_string(s.addressDataLength + 1));
    c.Line("Address Value", "0x" + s.addressValue);
    c.Line("SRC/DEST Address Exchange", EnableDisable(s.addressExchange));
    c.Line("Address Bits Mask", "0x" + s.addressMask);
  }
  c.Line("Seqnum Field", EnableDisable(s.seqnumField));
  if (s.seqnumField != 0) {
    const bool registers = s.seqnumAutoIncrease == 0;
    c.Line("Seqnum Auto_Increase", registers ? "Configure Through Registers" : "Configure Through Counters");
    if (registers) {
      c.Line("Seqnum Data Length", std::to_string(s.seqnumDataLength + 1));
      c.Line("Seqnum Initial Value", "0x" + s.seqnumValue);
    }
  }
  c.Line("FCS2 Field", EnableDisable(s.fcs2Field));
  if (s.fcs2Field != 0) {
    c.Line("FCS2 Ask Request", EnableDisable(s.ackRequest));
    c.Line("FCS2 Auto Ack", EnableDisable(s.autoAck));
    c.Line("FCS2 Ack Payload", EnableDisable(s.ackPayload));
    c.Line("FCS2 Auto Ack Wait Time", "0x" + s.ackWaitTime);
    // Each name holds exactly one of the capitals that the import looks for (L, R, Q, F) and none
    // of the others. "Unselected" holds none of them, so reading it back clears all four checks.
    static constexpr std::string_view kNodes[4] = {"DATA LENGTH", " /ADDRESS", " /SEQNUM", " /FCS2 DATA"};
    std::string nodes;
    for (std::size_t k = 0; k < 4; ++k) {
      if (s.ackNode[k]) nodes += kNodes[k];
    }
    c.Line("FCS2 Ack Node", nodes.empty() ? "Unselected" : nodes);
  }
  AppendCrcLines(s, true, c);
}

// The rows of the chosen packet mode, each builder just before its rows.
// Returns the register of a row that has no value (none after validation).
std::optional<int> AppendModeRows(const S_Kv610Settings& s, S_RegisterTexts& r, std::string& out) {
  std::optional<int> missing;
  // A register text of two characters or fewer counts as having no value. Only the first such
  // register is recorded, but the loop goes on so every filled row is still written.
  auto row = [&](int reg) {
    const std::string& value = r.text[static_cast<std::size_t>(reg)];
    if (value.size() <= 2) {
      if (!missing) missing = reg;
      return;
    }
    Composer(out).Row(reg, value);
  };
  // Writes consecutive registers; for example rows(0x75, 3) writes 0x75, 0x76 and 0x77.
  auto rows = [&](int first, int count) {
    for (int k = 0; k < count; ++k) row(first + k);
  };

  // In Direct mode CalcPacketModeRegs sets the row flags that decide which of the optional
  // registers are written.
  if (s.packetMode == kModeDirect) {
    CalcPacketModeRegs(s, r);
    if (r.row0E) row(0x0E);
    row(0x11);
    if (r.row4D) row(0x4D);
    if (r.row4E) row(0x4E);
    if (r.row4F) row(0x4F);
    if (r.row5D) row(0x5D);
    if (r.row58) row(0x58);
    return missing;
  }

  CalcPacketModeRegs(s, r);
  row(0x0E);
  CalcReg0D(s, r);
  row(0x0D);
  CalcScrambleInitReg(s, r);
  row(0x70);
  CalcScrambleConfigReg(s, r);
  row(0x71);
  const bool pm1 = s.packetMode == kModePacket1;
  const bool pm3 = s.packetMode == kModePacket3;
  if (pm1 || pm3) {
    // Register 0x7E is written only for a two-byte length (index not 0).
    SplitPayloadLengthBytes(s, r);
    row(0x7D);
    if (s.payloadLength != 0) row(0x7E);
  }
  if (pm3) {
    CalcAddressRegs(s, r);
    row(0x81);
    CalcSeqnumRegs(s, r);
    row(0x8A);
    CalcFcs2FieldReg(s, r);
    row(0x8D);
  }
  if (s.preambleEnable != 0) {
    CalcPreambleLengthReg(s, r);
    row(0x0C);
    CalcPreambleValueReg(s, r);
    row(0x73);
  }
  CalcMatchLengthReg(s, r);
  row(0x37);
  CalcInterruptReg(s, r);
  row(0x10);
  if (s.syncWordEnable != 0) {
    CalcSyncwordConfigReg(s, r);
    row(0x74);
    SplitSyncwordBytes(s, r);
    // The number of sync word rows comes from SyncWordBytes, so the rows follow the length chosen
    // in the settings.
    rows(0x75, SyncWordBytes(s));
  }
  if (pm3) {
    if (s.addressField != 0) {
      rows(0x82, AddressBytes(s));
      SplitAddressMaskBytes(s, r);
      rows(0x86, 4);
    }
    if (s.seqnumField != 0 && s.seqnumAutoIncrease == 0) {
      row(0x8B);
      if (s.seqnumDataLength != 0) row(0x8C);
    }
    // Register 0x74 is built and written here as well, so FCS2 without a sync word still gets it;
    // this is why validation checks the sync word lists in that case.
    if (s.fcs2Field != 0) {
      CalcSyncwordConfigReg(s, r);
      row(0x74);
      CalcAckRequestReg(s, r);
      row(0x8E);
      CalcAckWaitTimeReg(s, r);
      row(0xA3);
    }
    CalcReg80(s, r);
    row(0x80);
  }
  // CRC rows are written for modes 1 to 3 with CRC enabled. The number of init rows comes from
  // CrcInitBytes.
  if (s.packetMode != kModePacket0 && s.crcFunction != 0) {
    CalcCrcConfigReg(s, r);
    row(0x94);
    CalcCrcPolyRegs(s, r);
    rows(0x95, 4);
    SplitCrcInitBytes(s, r);
    rows(0x99, CrcInitBytes(s));
  }
  return missing;
}

}  // namespace

// For example, key "AGC" and value "Enable" give " * AGC", 40 spaces, "\t= Enable" and a newline.
// A key longer than 43 characters gets no padding. The import reads the value from two characters
// after "=", which skips the space.
std::string SettingLine(std::string_view key, std::string_view value) {
  std::string line = " * ";
  line += key;
  if (key.size() < kKeyWidth) line.append(kKeyWidth - key.size(), ' ');
  line += "\t= ";
  line += value;
  line += '\n';
  return line;
}

std::optional<S_ExportError> ValidateForExport(const S_Kv610Settings& s) {
  // Typed fields first, by the rules their focus-loss checks share.
  if (const std::optional<TypedFieldRefusal> typed = CheckTypedFields(s)) {
    return S_ExportError{typed->message, std::string(kErrorCaption)};
  }
  Checks c;
  c.List(s.modulation, ModulationItems().size(), "(De) Modulation");
  // The calculator checks run only once the modulation list has passed.
  if (!c.failed()) {
    // The calculator works on the single-precision values: A/8 must stay
    // below the OOK bit of 0x2D, the deviation code inside its 12 bits.
    const double rate = ReadCalculatorNumber(s.dataRate);
    const double xf = ReadCalculatorNumber(s.xtalFrequency);
    // Worked example for the deviation check below: 20 kHz gives 20 / 1000 × 4096 + 0.5 = 82.42,
    // well below 4096, so it passes. The check holds only below about 999.88 kHz.
    const double a8 = xf * 1000 / SelectRateParams(rate).paramA * 0.125 + 0.5;
    c.Range(a8 < 2048, "XTAL Frequency");
    const double d = ReadCalculatorNumber(s.deviation);
    // Rejects a deviation that is not finite or is negative before it is compared.
    c.Range(std::isfinite(d) && d >= 0 && d / 1000 * 4096 + 0.5 < 4096, "Deviation");
  }
  c.List(s.paRamp, 2, "PA Ramp");
  c.List(s.agc, 2, "AGC");
  c.List(s.matchingNetwork, MatchingNetworkItems().size(), "TRx Matching Network");
  c.List(s.txPower, TxPowerItems(s.matchingNetwork).size(), "TX Power");
  c.List(s.packetMode, PacketModeItems().size(), "Packet Mode");
  // Returns here so that the checks below, which depend on the mode, run only with a valid Packet
  // Mode.
  if (c.failed()) return c.error();

  if (s.packetMode == kModeDirect) {
    c.List(s.directMode, DirectModeItems().size(), "Direct Mode");
    const bool async = s.directMode == kDirectAsynchronous;
    c.List(s.txPin, TxPinItems(s.directMode).size(), async ? "TX" : "Data Select");
    // The RX or Clock list depends on the TX pin, so its size is taken for the selected TX pin.
    c.List(s.rxPin, RxPinItems(s.directMode, s.txPin).size(), async ? "RX" : "Clock");
    return c.error();
  }

  c.List(s.fifoLengthType, 2, "FIFO Length");
  c.List(s.dataWhitening, 2, "DATA Whitening");
  c.List(s.scrambleLength, 2, "Scramble Length");
  c.List(s.scrambleOrder, 2, "Scramble Order");
  c.List(s.pktEncType, PktEncTypeItems().size(), "Pkt Enc Type");
  c.List(s.manchesterInv, 2, "Manchester Inv");
  c.List(s.fecType, FecTypeItems().size(), "FEC Type");
  c.List(s.interruptSignal, 2, "Interrupt Signal");
  c.List(s.preambleEnable, 2, "Preamble Enable");
  if (s.preambleEnable != 0) c.List(s.preambleIrq, 2, "Preamble IRQ");
  c.List(s.syncWordEnable, 2, "SyncWord Enable");
  // 0x74 reads the sync word lists also when FCS2 alone writes it.
  const bool pm3 = s.packetMode == kModePacket3;
  if (s.syncWordEnable != 0 || (pm3 && s.fcs2Field != 0)) {
    c.List(s.syncLength, 8, "SyncWord Length");
    c.List(s.syncBitOrder, 2, "SyncWord Bit Order");
    c.List(s.syncManchester, 2, "SyncWord Manchester");
  }
  if (s.syncWordEnable != 0) c.List(s.syncIrq, 2, "SyncWord IRQ");
  c.List(s.payloadBitOrder, 2, "Payload Bit Order");
  // Mode 0 exports nothing after the payload bit order, so no further check applies to it.
  if (c.failed() || s.packetMode == kModePacket0) return c.error();

  c.List(s.payloadLength, 2, "Payload Length");
  // The byte order is read in mode 1, and in mode 3 only with a two-byte length.
  if (s.packetMode == kModePacket1 || (pm3 && s.payloadLength != 0)) {
    c.List(s.payloadByteOrder, 2, "Payload Byte Order");
  }
  if (pm3) {
    c.List(s.lengthEn, 2, "Payload Length EN");
    c.List(s.addressField, 2, "Address Field");
    c.List(s.addressPosition, 2, "Address Position Select");
    c.List(s.addressDataLength, 4, "Address Data Length");
    c.List(s.addressExchange, 2, "SRC/DEST Address Exchange");
    c.List(s.seqnumField, 2, "Seqnum Field");
    c.List(s.seqnumAutoIncrease, 2, "Seqnum Auto_Increase");
    if (s.seqnumAutoIncrease == 0) c.List(s.seqnumDataLength, 2, "Seqnum Data Length");
    c.List(s.fcs2Field, 2, "FCS2 Field");
    if (s.syncWordEnable != 0 || s.fcs2Field != 0) {
      c.List(s.autoAck, 2, "FCS2 Auto Ack");
      c.List(s.ackPayload, 2, "FCS2 Ack Payload");
    }
    if (s.fcs2Field != 0) c.List(s.ackRequest, 2, "FCS2 Ask Request");
    c.List(s.crcRange, 2, "CRC Range");
  }
  // Reached only for modes 1 to 3, the modes whose export writes CRC lines.
  CheckCrc(s, c);
  return c.error();
}

S_Kv610Export ComposeKv610Header(const S_Kv610Settings& s, const std::tm& when,
                                 const std::string& txPowerFolder) {
  S_Kv610Export result;
  if (auto error = ValidateForExport(s)) {
    result.error = *error;
    return result;
  }
  S_RegisterTexts r;
  if (auto error = LoadPaRegisters(s, txPowerFolder, r)) {
    result.error = *error;
    return result;
  }

  std::string& out = result.text;
  // `out` is a reference to result.text, so everything appended below ends up in the result.
  out.reserve(8192);
  AppendBanner(out, when);
  Composer c(out);
  AppendSettings(s, c);
  out += " " + std::string(74, '*') + "/\n\n";
  out += "const unsigned char rf_config[][2] = \n{\n";
  // Fixed register rows, written as they stand before any calculated row.
  for (const char* fixed : {"0x18,0x7F", "0x19,0x74", "0x38,0xD1", "0x56,0xB7", "0x0F,0x0F", "0x13,0x4D",
                            "0x15,0xB8", "0x16,0x0A", "0x1A,0xAF", "0x29,0x80", "0x2A,0x08", "0x60,0x80"}) {
    out += "{";
    out += fixed;
    out += "},\n";
  }
  // Each Calc call fills r.text before the row that reads it; swapping the order would print a
  // stale or empty entry.
  CalcBuckDcdcReg(s, r);
  c.Row(0x1B, r.text[0x1B]);
  CalcXtalRegs(s, r);
  for (int reg = 0x08; reg <= 0x0B; ++reg) c.Row(reg, r.text[static_cast<std::size_t>(reg)]);
  CalcFrequencyRegs(s, r);
  for (int reg : {0x00, 0x01, 0x02, 0x03, 0x20}) c.Row(reg, r.text[static_cast<std::size_t>(reg)]);
  CalcModulationReg(s, r);
  c.Row(0x2D, r.text[0x2D]);
  CalcAgcReg(s, r);
  c.Row(0x28, r.text[0x28]);
  c.Row(0x21, r.text[0x21]);
  c.Row(0x27, r.text[0x27]);
  // Takes the text by move and returns it with the rate and deviation rows appended. The result is
  // assigned back into `out`, and so into result.text.
  out = WriteRateDeviationRegs(ReadCalculatorNumber(s.xtalFrequency), ReadCalculatorNumber(s.dataRate),
                               ReadCalculatorNumber(s.deviation), s.modulation, std::move(out));
  if (const std::optional<int> missing = AppendModeRows(s, r, out)) {
    // Validation keeps every row filled; a gap here must still not reach a chip.
    result.text.clear();
    result.error = {"0x" + kv::text::ByteToHexText(*missing) + ": 没有数值!", std::string(kErrorCaption)};
    return result;
  }
  // Closes the rf_config array and the include guard opened in AppendBanner.
  out += "};\n\n#endif\n";
  result.ok = true;
  return result;
}

}  // namespace kv::kv610
