/*
 * Turns KV610 settings into the hex texts of header register rows in S_RegisterTexts, one builder
 * per register or group of registers. Each builder writes through Set or SetLiteral into fixed row
 * numbers. Hex edit fields are split by HexFieldBytes, least significant byte first, into
 * ascending rows, while frequency and crystal become big-endian 32-bit words. Direct-mode rows
 * come from pin-pair tables and are marked with the row flags, so only chosen rows are written.
 * List indexes outside their range make a builder write nothing or a fallback value, and
 * LoadPaRegisters returns an error instead of writing when a table file fails.
 */
#include "RegisterBuilders.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "shared/text/HexText.h"
#include "shared/text/TextNumbers.h"
#include "shared/files/HeaderFile.h"

namespace kv::kv610 {
namespace {

int HexDigit(char c) { return kv::text::HexDigitValue(c); }

// Gives a flag bit to OR into a register byte: Bit(true, 5) is 0x20, and Bit(false, 5) is 0.
int Bit(bool value, int bit) { return value ? 1 << bit : 0; }

// `reg` must stay below kRegisterSpace, because std::array's operator[] does not check it. Every
// caller passes a constant row plus an offset of at most 7.
void Set(S_RegisterTexts& r, int reg, int value) {
  kv::text::AssignRegisterText(r.text[static_cast<std::size_t>(reg)], value);
}

void SetLiteral(S_RegisterTexts& r, int reg, std::string_view text) {
  r.text[static_cast<std::size_t>(reg)] = std::string(text);
}

// Bytes of a hex field stored from `firstReg` upward, least significant
// first; nothing for a text that is not a valid field.
void SplitInto(S_RegisterTexts& r, int firstReg, std::string_view text, int width) {
  // Example: SplitInto(r, 0x82, "1A2B", 2) gives bytes {0x2B, 0x1A}, so 0x82 gets 0x2B and 0x83
  // gets 0x1A.
  const auto bytes = HexFieldBytes(text, width);
  if (!bytes) return;
  for (std::size_t k = 0; k < bytes->size(); ++k) Set(r, firstReg + static_cast<int>(k), (*bytes)[k]);
}

// Four big-endian bytes of an unsigned 32-bit value into four registers.
void SetWord(S_RegisterTexts& r, int firstReg, std::uint32_t value) {
  // The most significant byte goes first. 0x1B1EB851 at row 0x00 gives 0x00=0x1B, 0x01=0x1E,
  // 0x02=0xB8 and 0x03=0x51.
  for (int k = 0; k < 4; ++k) Set(r, firstReg + k, static_cast<int>((value >> (24 - 8 * k)) & 0xFFu));
}

// x * 2^shift truncated to 32 bits; 0 for a value validation refuses.
std::uint32_t Scaled(double x, double scale) {
  const double v = x * scale;
  // The negated test also catches NaN, since every comparison with NaN is false. Results at or
  // above 2^32 return 0 rather than reach a conversion that cannot represent them.
  if (!(v >= 0.0) || v >= 4294967296.0) return 0;
  return static_cast<std::uint32_t>(v);
}

// One table entry per pin pair, giving the values for rows 0x4D, 0x4E and 0x5D, plus the literal
// text of row 0x4F.
struct DirectRow {
  int r4D, r4E;          // -1: row not written
  const char* r4F;       // nullptr: row not written
  int r5D;
};

constexpr int kNone = -1;

// [TX pin][RX pin] of the asynchronous direct mode.
constexpr DirectRow kAsyncRows[4][4] = {
    {{0x40, kNone, "0xA7", 0x80}, {0x50, 0x4A, nullptr, kNone}, {0x50, kNone, nullptr, kNone}, {0x5A, kNone, nullptr, kNone}},
    {{0x20, kNone, "0xA7", 0x80}, {0x30, 0xA5, nullptr, kNone}, {0x30, kNone, nullptr, kNone}, {0x3A, kNone, nullptr, kNone}},
    {{0x00, kNone, "0xA7", 0x80}, {0x10, 0x4A, nullptr, kNone}, {0x10, 0xA5, nullptr, kNone}, {0x1A, kNone, nullptr, kNone}},
    {{0x80, kNone, "0xA7", 0x80}, {0x90, 0x4A, nullptr, kNone}, {0x90, 0xA5, nullptr, kNone}, {0x90, kNone, nullptr, kNone}},
};

// [Data pin][Clock pin] of "Synchronous TX".
constexpr DirectRow kSyncTxRows[3][3] = {
    {{0x40, kNone, "0x57", 0x80}, {0x50, 0x45, nullptr, kNone}, {0x55, kNone, nullptr, kNone}},
    {{0x20, kNone, "0x57", 0x80}, {0x30, 0x55, nullptr, kNone}, {0x35, kNone, nullptr, kNone}},
    {{0x80, kNone, "0x57", 0x80}, {0x90, 0x45, nullptr, kNone}, {0x90, 0x55, nullptr, kNone}},
};

// [Data pin][Clock pin] of "Synchronous RX".
constexpr DirectRow kSyncRxRows[4][3] = {
    {{0x00, 0xA5, "0x57", 0x80}, {kNone, 0xA5, nullptr, kNone}, {0x15, 0xA5, nullptr, kNone}},
    {{0x00, 0x4A, "0x57", 0x80}, {kNone, 0x5A, nullptr, kNone}, {0x15, 0x4A, nullptr, kNone}},
    {{0x00, 0x45, "0xA7", 0x80}, {0x00, 0x55, "0xA7", 0x80}, {0x05, kNone, "0xA7", 0x80}},
    {{0x0A, kNone, "0x57", 0x80}, {0x1A, 0x45, nullptr, kNone}, {0x1A, 0x55, nullptr, kNone}},
};

// Each flag is set from whether the entry holds a value, and cleared when it does not. This way an
// entry without a row also unmarks that row, even if an earlier call marked it.
void ApplyDirectRow(const DirectRow& row, S_RegisterTexts& r) {
  r.row4D = row.r4D != kNone;
  if (r.row4D) Set(r, 0x4D, row.r4D);
  r.row4E = row.r4E != kNone;
  if (r.row4E) Set(r, 0x4E, row.r4E);
  r.row4F = row.r4F != nullptr;
  if (r.row4F) SetLiteral(r, 0x4F, row.r4F);
  r.row5D = row.r5D != kNone;
  if (r.row5D) Set(r, 0x5D, row.r5D);
}

// 0x58 by the TX (or Data) pin's text.
void SetPinRow58(std::string_view pin, S_RegisterTexts& r) {
  // Only the exact texts "GPIO 0" (0x08) and "GPIO 1" (0x10) set a bit, and any other pin text
  // writes 0x00.
  Set(r, 0x58, pin == "GPIO 0" ? 0x08 : pin == "GPIO 1" ? 0x10 : 0x00);
}

bool InRange(int index, std::size_t count) {
  // The sign is checked before the cast, because a no-selection index of -1 would otherwise wrap
  // to a huge size_t.
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> HexFieldBytes(std::string_view text, int width) {
  // At most two digits per byte are allowed, so with width 1 the text "123" is refused rather than
  // truncated.
  if (width < 1 || text.empty() || text.size() > static_cast<std::size_t>(2 * width)) {
    return std::nullopt;
  }
  for (char c : text) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  const std::string padded = PadHexField(text, width);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width));
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    // Byte k is read from the padded text's k-th digit pair counted from the right. "A2B" at width
    // 2 pads to "0A2B", giving k=0 from "2B" and k=1 from "0A".
    const std::size_t at = padded.size() - 2 * (k + 1);
    bytes[k] = static_cast<std::uint8_t>(HexDigit(padded[at]) * 16 + HexDigit(padded[at + 1]));
  }
  return bytes;
}

std::string PadHexField(std::string_view text, int width) {
  // A negative width counts as zero. A text longer than 2 x width is returned whole, never cut.
  const auto digits = static_cast<std::size_t>(2 * (width < 0 ? 0 : width));
  std::string out(text);
  if (out.size() < digits) out.insert(0, digits - out.size(), '0');
  return out;
}

// A length list's index plus one gives the byte count, so syncLength 3 means a 4-byte sync word.
// Two-choice lists give 1 byte for index 0 and 2 bytes otherwise.
int SyncWordBytes(const S_Kv610Settings& s) { return s.syncLength + 1; }
int PayloadValueBytes(const S_Kv610Settings& s) { return s.payloadLength != 0 ? 2 : 1; }
int AddressBytes(const S_Kv610Settings& s) { return s.addressDataLength + 1; }
int SeqnumBytes(const S_Kv610Settings& s) { return s.seqnumDataLength != 0 ? 2 : 1; }
int CrcInitBytes(const S_Kv610Settings& s) { return s.crcLength + 1; }

void CalcFrequencyRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // The double, not a float: 433.92 MHz must give 0x1B1EB851.
  const double f = kv::text::ParseDecimal(s.frequency);
  // The value is truncated, not rounded: 433.92 x 2^20 = 454998097.92, which gives 454998097.
  SetWord(r, 0x00, Scaled(f, 1048576.0));
  const char* band = "0x50";
  // Frequencies outside the three ranges, including gaps such as 251 or 400 and NaN, keep 0x50.
  if (f >= 200 && f <= 250) band = "0xD0";
  else if (f >= 267 && f <= 350) band = "0x90";
  else if (f >= 800 && f <= 1000) band = "0x10";
  SetLiteral(r, 0x20, band);
}

void CalcXtalRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // The crystal goes in 2^-24 MHz steps: 26 MHz gives 26 x 16777216 = 0x1A000000.
  SetWord(r, 0x08, Scaled(kv::text::ParseDecimal(s.xtalFrequency), 16777216.0));
}

void CalcBuckDcdcReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // The BUCK lists are hidden; whatever they hold that is not a complete
  // choice gives the converter's off value.
  static constexpr int kMin[4] = {0x0D, 0x09, 0x05, 0x01};
  static constexpr int kMax[4] = {0x7D, 0x79, 0x75, 0x71};
  int value = 0x7C;
  if (s.buckDcdc == 2) {
    value = 0x7F;
  } else if (s.buckDcdc == 1 && InRange(s.buckVol, 4) && InRange(s.buckCur, 2)) {
    // Example: buckDcdc 1 with buckVol 2 and buckCur 1 gives kMax[2] = 0x75.
    value = s.buckCur == 0 ? kMin[s.buckVol] : kMax[s.buckVol];
  }
  Set(r, 0x1B, value);
}

void CalcModulationReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // Every modulation other than GFSK, OOK included, gives 0x18.
  Set(r, 0x2D, s.modulation == kModulationGfsk ? 0x10 : 0x18);
}

void CalcAgcReg(const S_Kv610Settings& s, S_RegisterTexts& r) { Set(r, 0x28, s.agc == 0 ? 0x09 : 0x19); }

void CalcPacketModeRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // Cleared here so that only the Direct-mode builders, which set it again, mark row 0x0E.
  r.row0E = false;
  // The value is inverted: bit 4 is set when dataWhitening is 0.
  const int w = s.dataWhitening == 0 ? 1 : 0;
  const bool f = s.fifoLengthType != 0;
  const bool l = s.payloadLength != 0;
  const bool c = s.crcFunction != 0;
  const bool b = s.payloadByteOrder != 0;
  // Example for Packet1 with fifoLengthType 1, whitening 0, CRC on, payload length index 0 and
  // byte order 1: 0x01|0x08|0x10|0x20|0x80 = 0xB9.
  const int common = Bit(f, 3) | Bit(w != 0, 4);
  switch (s.packetMode) {
    case kModeDirect:
      if (s.directMode == kDirectAsynchronous) {
        CalcAsyncDirectRegs(s, r);
        Set(r, 0x11, 0x00);
      } else if (s.directMode == kDirectSynchronousTx) {
        CalcSyncDirectRegs(s, r);
        Set(r, 0x11, 0x05);
      } else if (s.directMode == kDirectSynchronousRx) {
        CalcSyncDirectRegs(s, r);
        Set(r, 0x11, 0x00);
      } else {
        Set(r, 0x11, 0x00);
      }
      break;
    case kModePacket0: Set(r, 0x0E, 0x20 | common); break;
    case kModePacket1: Set(r, 0x0E, 0x01 | common | Bit(c, 5) | Bit(l, 6) | Bit(b, 7)); break;
    case kModePacket2: Set(r, 0x0E, 0x02 | common | Bit(c, 5) | Bit(l, 6)); break;
    // Packet3 sets bit 7 only when both a payload length and a byte order are chosen. Packet2
    // never sets bit 7, and Packet0 sets only 0x20 plus the common bits.
    case kModePacket3: Set(r, 0x0E, 0x03 | common | Bit(c, 5) | Bit(l, 6) | Bit(l && b, 7)); break;
    // A packet mode of any other value writes no row.
    default: break;
  }
}

void CalcAsyncDirectRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  Set(r, 0x0E, 0x34);
  const std::string_view tx = ItemText(TxPinItems(kDirectAsynchronous), s.txPin);
  // Rows 0x0E and 0x58 are marked only when the TX pin list gives text other than empty or "NA".
  r.row0E = r.row58 = !tx.empty() && tx != "NA";
  if (r.row58) SetPinRow58(tx, r);
  // All four flags are cleared first, so a pin pair outside the 4x4 table leaves those rows
  // unwritten.
  r.row4D = r.row4E = r.row4F = r.row5D = false;
  if (InRange(s.txPin, 4) && InRange(s.rxPin, 4)) {
    // Example: txPin 1 and rxPin 0 write 0x4D=0x20, 0x4F "0xA7" and 0x5D=0x80, and row 0x4E stays
    // unmarked.
    ApplyDirectRow(kAsyncRows[s.txPin][s.rxPin], r);
  }
}

void CalcSyncDirectRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // Only row4F is cleared here. The other three flags change only when ApplyDirectRow runs, so on
  // the export's fresh S_RegisterTexts they stay false for a pin pair outside the table.
  r.row4F = false;
  const std::string_view data = ItemText(TxPinItems(s.directMode), s.txPin);
  if (s.directMode == kDirectSynchronousTx) {
    Set(r, 0x0E, 0x34);
    // Synchronous TX always marks rows 0x0E and 0x58. A data pin that is not a GPIO writes 0x58 as
    // 0x00.
    r.row0E = r.row58 = true;
    SetPinRow58(data, r);
    if (InRange(s.txPin, 3) && InRange(s.rxPin, 3)) ApplyDirectRow(kSyncTxRows[s.txPin][s.rxPin], r);
  } else {
    // Synchronous RX writes neither row 0x0E nor row 0x58, and it looks up a 4x3 table.
    r.row0E = r.row58 = false;
    if (InRange(s.txPin, 4) && InRange(s.rxPin, 3)) ApplyDirectRow(kSyncRxRows[s.txPin][s.rxPin], r);
  }
}

void CalcReg0D(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // An encoding or FEC index outside 0..3 is written as 0 rather than spill into the flag bits.
  const int e = InRange(s.pktEncType, 4) ? s.pktEncType : 0;
  const int k = InRange(s.fecType, 4) ? s.fecType : 0;
  // Example: encoding 2, FEC 1, preamble and sync word on gives 0x08|0x10|0x20|0x01 = 0x39.
  Set(r, 0x0D, e << 2 | Bit(s.preambleEnable != 0, 4) | Bit(s.syncWordEnable != 0, 5) |
                   Bit(s.manchesterInv != 0, 6) | Bit(s.payloadBitOrder != 0, 7) | k);
}

void CalcScrambleInitReg(const S_Kv610Settings& s, S_RegisterTexts& r) { SplitInto(r, 0x70, s.scrambleInit, 1); }

void CalcScrambleConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  const auto v = HexFieldBytes(s.scrambleInit, 1);
  // Bit 7 of the scramble init byte is copied into bit 0 of row 0x71, and an invalid text gives 0.
  // "A5" with order and length off gives 0x09.
  const int top = v ? ((*v)[0] >> 7) & 1 : 0;
  Set(r, 0x71, 0x08 | Bit(s.scrambleOrder != 0, 5) | Bit(s.scrambleLength != 0, 6) | top);
}

void CalcPreambleLengthReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  const std::int32_t n = kv::text::ParseInteger(s.preambleLength);
  // A number outside 0..255 leaves row 0x0C empty.
  if (n >= 0 && n <= 0xFF) Set(r, 0x0C, n);
}

void CalcPreambleValueReg(const S_Kv610Settings& s, S_RegisterTexts& r) { SplitInto(r, 0x73, s.preambleValue, 1); }

void CalcMatchLengthReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  const std::int32_t n = kv::text::ParseInteger(s.rxMatchLength);
  // The length is stored doubled: 32 gives 0x40.
  if (n >= 0 && n <= 127) Set(r, 0x37, 2 * n);
}

void CalcInterruptReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // Each interrupt bit needs both settings exactly 1. With everything on the row is 0x47.
  Set(r, 0x10, 0x40 | Bit(s.preambleEnable == 1 && s.preambleIrq == 1, 2) |
                   Bit(s.syncWordEnable == 1 && s.syncIrq == 1, 1) | Bit(s.interruptSignal == 1, 0));
}

void CalcSyncwordConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  if (s.packetMode == kModeDirect) return;
  // syncLength is masked to three bits, and only Packet3 adds the ACK bits 6 and 7.
  int value = (s.syncLength & 0x07) | Bit(s.syncBitOrder != 0, 3) | Bit(s.syncManchester != 0, 4);
  if (s.packetMode == kModePacket3) value |= Bit(s.autoAck != 0, 7) | Bit(s.ackPayload != 0, 6);
  Set(r, 0x74, value);
}

void SplitSyncwordBytes(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // An eight-byte sync word fills 0x75..0x7C, which ends just below the payload value at 0x7D.
  if (s.syncLength >= 0 && s.syncLength < 8) SplitInto(r, 0x75, s.syncValue, SyncWordBytes(s));
}

void SplitPayloadLengthBytes(const S_Kv610Settings& s, S_RegisterTexts& r) {
  SplitInto(r, 0x7D, s.payloadValue, PayloadValueBytes(s));
}

void CalcReg80(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // With FCS2 off all four node bits are set. Otherwise ackNode[0] goes to bit 3 down to
  // ackNode[3] at bit 0, so {1,0,1,0} gives 0x0A.
  int nodes = 0x0F;
  if (s.fcs2Field != 0) {
    nodes = Bit(s.ackNode[0], 3) | Bit(s.ackNode[1], 2) | Bit(s.ackNode[2], 1) | Bit(s.ackNode[3], 0);
  }
  Set(r, 0x80, Bit(s.lengthEn != 0, 5) | Bit(s.crcRange != 0, 4) | nodes);
}

void CalcAddressRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // Only the two low bits of addressDataLength reach bits 4 and 5.
  Set(r, 0x81, 0x08 | Bit(s.addressField != 0, 0) | Bit(s.addressPosition != 0, 1) |
                   Bit(s.addressExchange != 0, 2) | (s.addressDataLength & 0x03) << 4);
  if (s.addressDataLength >= 0 && s.addressDataLength < 4) {
    // The address takes 0x82..0x85 at most, which leaves 0x86..0x89 for the mask.
    SplitInto(r, 0x82, s.addressValue, AddressBytes(s));
  }
}

void SplitAddressMaskBytes(const S_Kv610Settings& s, S_RegisterTexts& r) { SplitInto(r, 0x86, s.addressMask, 4); }

void CalcSeqnumRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  int value = s.seqnumField != 0 ? 0x17 : 0x07;
  // Auto increase replaces the length bit with 0x20. With the field on, it gives 0x37. Without it,
  // a 2-byte length gives 0x1F.
  value |= s.seqnumAutoIncrease == 1 ? 0x20 : Bit(s.seqnumDataLength != 0, 3);
  Set(r, 0x8A, value);
  SplitInto(r, 0x8B, s.seqnumValue, SeqnumBytes(s));
}

void CalcFcs2FieldReg(const S_Kv610Settings& s, S_RegisterTexts& r) { Set(r, 0x8D, s.fcs2Field == 1 ? 0x0F : 0x0E); }

void CalcAckRequestReg(const S_Kv610Settings& s, S_RegisterTexts& r) { Set(r, 0x8E, s.ackRequest == 1 ? 0x80 : 0x00); }

void CalcCrcConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // A CRC length outside 0..3 leaves row 0x94 empty.
  if (!InRange(s.crcLength, 4)) return;
  Set(r, 0x94, s.crcLength | Bit(s.crcInv != 0, 3) | Bit(s.crcBitOrder != 0, 4));
}

void CalcCrcPolyRegs(const S_Kv610Settings& s, S_RegisterTexts& r) {
  static constexpr int kPoly[9][4] = {
      {0x03, 0x00, 0x00, 0x00}, {0x31, 0x00, 0x00, 0x00}, {0x07, 0x00, 0x00, 0x00},
      {0x5E, 0x00, 0x00, 0x00}, {0x0F, 0x08, 0x00, 0x00}, {0x41, 0x6F, 0xDC, 0x1E},
      {0x05, 0x80, 0x00, 0x00}, {0x21, 0x10, 0x00, 0x00}, {0xB7, 0x1D, 0xC1, 0x04},
  };
  if (!InRange(s.crcPolynomial, 9)) return;
  // The table row is written as it stands to rows 0x95..0x98, and an index outside 0..8 writes
  // nothing.
  for (int k = 0; k < 4; ++k) Set(r, 0x95 + k, kPoly[s.crcPolynomial][k]);
}

void SplitCrcInitBytes(const S_Kv610Settings& s, S_RegisterTexts& r) {
  if (InRange(s.crcLength, 4)) SplitInto(r, 0x99, s.crcInit, CrcInitBytes(s));
}

void CalcAckWaitTimeReg(const S_Kv610Settings& s, S_RegisterTexts& r) {
  // The field has no length limit: zeros in front of its two digits are the same value.
  std::string_view text = s.ackWaitTime;
  while (text.size() > 2 && text.front() == '0') text.remove_prefix(1);
  // After the leading zeros are stripped, "0003F" becomes "3F" and "000" becomes "00", so a padded
  // field still fits one byte.
  SplitInto(r, 0xA3, text, 1);
}

std::optional<std::string> PaTableValue(std::string_view line) {
  std::string value;
  for (char c : line) {
    // CR, spaces and tabs are removed anywhere in the line, so " 0x 3F\r" becomes "0x3F".
    if (c != '\r' && c != ' ' && c != '\t') value.push_back(c);
  }
  // The prefix must be a lower-case "0x" followed by one or two digits, so "0X3F" and "0x" are
  // refused.
  if (value.size() < 3 || value.size() > 4 || value[0] != '0' || value[1] != 'x') return std::nullopt;
  for (std::size_t k = 2; k < value.size(); ++k) {
    if (HexDigit(value[k]) < 0) return std::nullopt;
  }
  return value;
}

std::optional<S_ExportError> LoadPaRegisters(const S_Kv610Settings& s, const std::string& txPowerFolder,
                                             S_RegisterTexts& r) {
  const int top = TopTxPower(s.matchingNetwork == 0 ? 0 : 1);
  const std::string folder = txPowerFolder + (top == 13 ? "/13dBm/" : "/18dBm/");
  // Lines are indexed down from the top power. If top is 18 and txPower is 15, k is 3, which
  // selects the fourth line.
  const int k = top - s.txPower;
  std::string values[2];
  const char* names[2] = {"pa_reg21.txt", "pa_reg27.txt"};
  for (int f = 0; f < 2; ++f) {
    const std::string path = folder + names[f];
    // errno is cleared so that a nonzero value after a failed read belongs to this read.
    errno = 0;
    kv::files::HeaderReadStatus status = kv::files::HeaderReadStatus::kCannotOpen;
    const std::optional<std::string> bytes = kv::files::ReadHeaderFile(path, &status);
    if (!bytes) {
      const int error = errno;
      std::string message = path;
      message += "\n";
      if (status == kv::files::HeaderReadStatus::kRefused) message += "不是普通文件, 或文件过大";
      else message += error != 0 ? std::strerror(error) : "无法打开文件";
      return S_ExportError{message, std::string(kOpenFileCaption)};
    }
    // Every line must be a value, so a damaged table is found whatever power is chosen.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no line, since `start` then reaches the size. An empty line in the
    // middle fails PaTableValue because it is shorter than three characters.
    while (start < bytes->size()) {
      std::size_t end = bytes->find('\n', start);
      if (end == std::string::npos) end = bytes->size();
      const std::string_view line(bytes->data() + start, end - start);
      const auto value = PaTableValue(line);
      if (!value) {
        // The line number in the message is one-based: the first bad line reports lines.size() +
        // 1.
        return S_ExportError{path + ": 第 " + std::to_string(lines.size() + 1) +
                                 " 行不是 0x 加一到两位十六进制数",
                             std::string(kErrorCaption)};
      }
      lines.push_back(*value);
      start = end + 1;
    }
    // A negative k means a TX power above the table's top, and it is refused the same way as a
    // table that is too short.
    if (k < 0 || static_cast<std::size_t>(k) >= lines.size()) {
      return S_ExportError{path + ": 行数不足, 所选 TX Power 需要第 " + std::to_string(k + 1) + " 行",
                           std::string(kErrorCaption)};
    }
    values[f] = lines[static_cast<std::size_t>(k)];
  }
  // Row 0x21 keeps the table value's low six bits and takes bit 6 from paRamp: "0x7F" with the
  // ramp on gives 0x7F.
  const int v21 = static_cast<int>(kv::text::ScanHex(values[0]).value_or(0u) & 0x3Fu);
  Set(r, 0x21, v21 | (s.paRamp != 0 ? 0x40 : 0));
  // Row 0x27 gets the stripped table text as it is, for example "0x5", without Set's formatting.
  r.text[0x27] = values[1];
  return std::nullopt;
}

}  // namespace kv::kv610
