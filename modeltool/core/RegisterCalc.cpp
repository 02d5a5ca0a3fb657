/*
 * Computes the chip's register image from one settings snapshot and a model profile, writing over
 * whatever base image is already in store.regs. CalcRegisters runs fixed steps in order: LBD
 * voltage and TX power, modulation and ramp, PA codes, LED, the 0x10 bits, working mode, frequency
 * words, data-rate ratio, and, only for packet mode, the packet steps. Most steps write a field
 * only from a valid list index or a readable text, and otherwise keep the base bits. The result
 * therefore depends on the image loaded before the call.
 */
#include "RegisterCalc.h"

#include <algorithm>
#include <cstddef>

#include "shared/text/HexText.h"
#include "RateRatio.h"
#include "shared/text/TextNumbers.h"

namespace kv::core {
namespace {

constexpr double kFrequencyScale = 4194304.0;    // 2^22
constexpr double kChannelStepScale = 1048576.0;  // 2^20

// Register access by address, so steps read like the register map.
class Regs {
 public:
  // Holds a reference, so a Regs is only valid while the wrapped image lives. Each entry point
  // builds one over store.regs for the length of the call.
  explicit Regs(RegisterImage& regs) : regs_(regs) {}
  std::int32_t& operator[](int address) { return regs_[static_cast<std::size_t>(address)]; }

  void SetBit(int address, int bit, bool on) {
    const std::int32_t mask = 1 << bit;
    (*this)[address] = on ? ((*this)[address] | mask) : ((*this)[address] & ~mask);
  }
  // Puts a list index into a bit field; an index that does not fit (no
  // selection, say) leaves the field as the base image has it.
  void SetField(int address, int shift, int width, int index) {
    const int limit = 1 << width;
    // For example, with width 2 the limit is 4, and index 1 at shift 2 over 0xFF gives mask 0x0C
    // and result 0xF3 | 0x04 = 0xF7.
    if (index < 0 || index >= limit) return;
    const std::int32_t mask = (limit - 1) << shift;
    (*this)[address] = ((*this)[address] & ~mask) | (index << shift);
  }
  // Only the low byte is kept, so a negative value wraps: -1 becomes 0xFF.
  void SetByte(int address, std::int64_t value) {
    (*this)[address] = static_cast<std::int32_t>(value & 0xFF);
  }
  // A hex text read as "%X"; no digit keeps the register.
  void SetHex(int address, const std::string& text) {
    // A readable value wider than a byte keeps only its low byte through SetByte.
    if (const auto value = kv::text::ScanHex(text)) SetByte(address, *value);
  }
  void SetBytes(int first, const std::array<std::uint8_t, 4>& bytes) {
    // Writes four consecutive registers, first to first+3, in the order of the array.
    for (std::size_t k = 0; k < bytes.size(); ++k) (*this)[first + static_cast<int>(k)] = bytes[k];
  }

 private:
  RegisterImage& regs_;
};

// Index 0 gives 0 and 1 gives 1; every other index, kNoSelection included, gives 2.
int GpioFunctionCode(int index) { return index == 0 ? 0 : (index == 1 ? 1 : 2); }

// The ramp table of OOK with the ramp enabled; each bound belongs to the range above it.
void OokRamp(Regs& r, double rate) {
  // This table is called with the rate already multiplied by 16 in asynchronous Direct mode. For
  // example, 10 takes 0x11/0x11, while 9.99 takes 0x21/0x11.
  if (rate >= 40) { r[0x0C] = 0x11; r[0x0D] = 0x33; }
  else if (rate >= 10) { r[0x0C] = 0x11; r[0x0D] = 0x11; }
  else if (rate >= 6) { r[0x0C] = 0x21; r[0x0D] = 0x11; }
  else if (rate >= 2) { r[0x0C] = 0x31; r[0x0D] = 0x11; }
  else { r[0x0C] = 0x71; r[0x0D] = 0x11; }
}

// paRamp 0 is "Enable " and 1 is "Disable ". GFSK/FSK write 0x01, 0x03, 0x0A and 0x0D whatever the
// ramp is. OOK writes only for ramp index 0 or 1. Any other modulation index writes nothing.
void ModulationBlock(Regs& r, int modulation, int paRamp, double rate) {
  if (modulation == sel::kGfsk || modulation == sel::kFsk) {
    r[0x01] = 0x05;
    r[0x03] = 0x70;
    r[0x0A] = 0x70;
    if (paRamp == 0) r[0x0C] = 0x71;
    else if (paRamp == 1) r[0x0C] = 0x70;
    r[0x0D] = 0x11;
  } else if (modulation == sel::kOok) {
    if (paRamp == 1) {
      r[0x0C] = 0x31; r[0x0D] = 0xFF; r[0x0A] = 0x10;
    } else if (paRamp == 0) {
      r[0x0A] = 0x10;
      OokRamp(r, rate);
    }
  }
}

void PaCodes(Regs& r, const S_RadioSettings& s, const std::array<std::optional<int>, 3>& codes) {
  const bool pa0 = s.gpio0 == sel::kGpioPa;
  const bool pa1 = s.gpio1 == sel::kGpioPa;
  auto lowNibble = [&](int address, const std::optional<int>& code) {
    if (code) r[address] = (r[address] & 0xF0) | (*code & 0x0F);
  };
  // With both GPIOs as PA pins, each Power list fills its own nibble. With one, only 0x09 gets a
  // code and the other two nibbles are cleared. With none, all three keep their bits. A nullopt
  // code keeps its nibble.
  if (pa0 && pa1) {
    lowNibble(0x09, codes[0]);
    lowNibble(0x0A, codes[1]);
    lowNibble(0x0B, codes[2]);
  } else if (pa0 || pa1) {
    lowNibble(0x09, codes[0]);  // Power1's code, whichever GPIO is the PA pin
    r[0x0A] &= 0xF0;
    r[0x0B] &= 0xF0;
  }
}

void Led(Regs& r, const S_RadioSettings& s) {
  // Index 1 is "Enable" in list 1046. Any other value than 0 or 1 leaves 0x0F as it is.
  if (s.ledEnable == 1) {
    r.SetBit(0x0F, 4, true);
    r.SetBit(0x0F, 5, s.ledOutputLevel == 1);
    r.SetField(0x0F, 2, 2, s.ledFlickerFrequency);
    r.SetField(0x0F, 0, 2, s.ledCurrentSelection);
  } else if (s.ledEnable == 0) {
    r.SetBit(0x0F, 4, false);
  }
}

void WorkingMode(Regs& r, const S_RadioSettings& s, bool direct, bool synchronousDirect) {
  if (!direct) {
    r.SetBit(0x11, 4, false);
    if (s.preambleEnable == sel::kEnableSecond) {
      // For example, a length of 4 writes 3. A result that does not truncate to a 64-bit integer
      // leaves 0x04.
      if (const auto length = kv::text::TruncToInt64(kv::text::ParseDecimal(s.preambleLength) - 1.0)) r.SetByte(0x04, *length);
    }
    r.SetField(0x09, 6, 2, s.startupWaitTime);
    r.SetBit(0x0B, 7, s.lbdEnable == 1);
    // The data selector bit is written only while LBD is enabled; otherwise bit 4 keeps its base
    // value.
    if (s.lbdEnable == 1) r.SetBit(0x0B, 4, s.lbdDataSelector == 1);
    r.SetBit(0x0B, 6, s.paInTxGap == 1);
    return;
  }
  if (synchronousDirect && s.directModeSync == sel::kSynchronous) {
    // GPIO0 keeps bits 2 and 0 and sets bits 3 and 1. GPIO1 keeps bits 6 and 4 and sets bits 7 and
    // 5. Every other bit of 0x0E is cleared.
    if (s.clockPin == sel::kClockGpio0) r[0x0E] = (r[0x0E] & 0x05) | 0x0A;
    else if (s.clockPin == sel::kClockGpio1) r[0x0E] = (r[0x0E] & 0x50) | 0xA0;
  }
  r.SetBit(0x11, 4, true);
  // The time-to-sleep index 0..7 goes into bits 7:5; a larger index is ignored.
  r.SetField(0x11, 5, 3, s.timeToSleep);
  r.SetBit(0x11, 3, s.wayToEnterSleep == 1);
  r.SetBit(0x11, 0, s.wakeUpEdge == 1);
}

// Frequency, channel-step and deviation words. A crystal of 0 or below, or a
// result that is not a finite 64-bit number, leaves the words as they are.
void RadioWords(Regs& r, const S_RadioSettings& s, bool deviationWord) {
  const double xtal = kv::text::ParseDecimal(s.xtalFrequency);
  // Written as a negated comparison so that a NaN crystal also returns early.
  if (!(xtal > 0.0)) return;
  const double frequency = kv::text::ParseDecimal(s.frequency);
  // For example, 13 MHz on a 26 MHz crystal gives 0.5 × 2^22 = 0x200000, written little-endian as
  // 00 00 20 00 into 0x12..0x15, before the band bits.
  if (const auto f = kv::text::TruncToInt64(frequency / xtal * kFrequencyScale + 0.5)) {
    for (int k = 0; k < 4; ++k) r.SetByte(0x12 + k, *f >> (8 * k));
    // Bands are: above 800 MHz gives 0, above 400 gives 1, above 267 gives 2, else 3. They replace
    // bits 7:6 of 0x15, over the top byte of the frequency word.
    const int band = frequency > 800 ? 0 : frequency > 400 ? 1 : frequency > 267 ? 2 : 3;
    r[0x15] = (r[0x15] & 0x3F) | (band << 6);
  }
  // Truncated rather than rounded, keeping 16 bits. For example, 0.26 / 26 × 2^20 = 10485.76 gives
  // 10485 = 0x28F5, so 0x16 = 0xF5 and 0x17 = 0x28.
  if (const auto step = kv::text::TruncToInt64(kv::text::ParseDecimal(s.channelStep) / xtal * kChannelStepScale)) {
    r.SetByte(0x16, *step);
    r.SetByte(0x17, *step >> 8);
  }
  if (deviationWord) {
    // The deviation is in kHz, hence the crystal × 1000. For example, 20 / 26000 × 2^20 ≈ 806.6
    // gives 806 = 0x326, so 0x18 = 0x26 and 0x19 = 0x03.
    if (const auto d = kv::text::TruncToInt64(kv::text::ParseDecimal(s.deviation) / (xtal * 1000.0) * kChannelStepScale)) {
      r.SetByte(0x18, *d);
      r.SetByte(0x19, *d >> 8);
    }
  }
}

void RateRatio(Regs& r, const S_RadioSettings& s, double rate) {
  CRate_Deviation ratio;
  // For example, crystal 26 and rate 10: the terms are 26,000,000 and 160,000, with gcd 80,000.
  // That gives denominator 2 and numerator 325 - 2 = 323 = 0x143, so 0x1A = 0x02, 0x1C = 0x43 and
  // 0x1D = 0x01. When CalcRateRatio returns empty texts, those three registers keep the base, but
  // 0x1B bits 1:0 are still cleared.
  ratio.CalcRateRatio(kv::text::ParseDecimal(s.xtalFrequency), rate);
  // Only bits 9:8 of the denominator have a place in 0x1B.
  const std::uint32_t high = kv::text::ScanHex(ratio.denominatorHighText).value_or(0u) & 0x03u;
  r.SetHex(0x1A, ratio.denominatorLowText);
  // Adding acts as OR here, because bits 1:0 have just been cleared and high is at most 3.
  r[0x1B] = (r[0x1B] & 0xFC) + static_cast<std::int32_t>(high);
  r.SetHex(0x1C, ratio.numeratorLowText);
  r.SetHex(0x1D, ratio.numeratorHighText);
}

std::int32_t HoppingNumber(const std::string& text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return static_cast<std::int32_t>(kv::text::ScanHex(text).value_or(0u));
  }
  return kv::text::ParseInteger(text);
}

void DataSize(Regs& r, int dataSize) {
  if (dataSize == 0) {
    r.SetBit(0x1E, 3, false);
  } else if (dataSize >= 1 && dataSize <= 8) {
    r.SetBit(0x1E, 3, true);
    r.SetField(0x1E, 0, 3, dataSize - 1);
  }
}

void KeyDataBits(Regs& r, const S_RadioSettings& s) {
  r.SetBit(0x1E, 7, s.keyInv == 1);
  DataSize(r, s.dataSize);
  r.SetBit(0x1F, 1, s.dataInv == 1);
}

void ButtonMode(Regs& r, const S_RadioSettings& s, const KeyMode& mode) {
  // Scan writes only bit 6, the wait time in bits 5:4 and the data size. Key inversion in bit 7
  // and all of 0x1F are left to the base.
  if (mode.rule == KeyRule::Scan) {
    r.SetBit(0x1E, 6, true);
    r.SetField(0x1E, 4, 2, s.scanWaitTime);
    DataSize(r, s.dataSize);
    return;
  }
  r.SetBit(0x1E, 6, false);
  KeyDataBits(r, s);
  if (mode.rule == KeyRule::Toggle || mode.rule == KeyRule::Pwm) {
    r.SetBit(0x1F, 7, s.onOffButtons == 1);
  }
  // The enum value is the 2-bit code. Scan returns above, so its value 4 never reaches this field.
  r.SetField(0x1F, 2, 2, static_cast<int>(mode.rule));  // Normal 00, Matrix 01, Toggle 10, PWM 11
}

void KeyCodes(Regs& r, const S_RadioSettings& s, const KeyPageTable& keys, const KeyMode* mode) {
  const bool typed = mode != nullptr && KeyCodesTyped(mode->rule);
  // Only the first min(register count, 15) keys are written. A typed key code with no hex digit
  // keeps its register.
  const std::size_t count = std::min(keys.keyRegisters.size(), kKeyCount);
  for (std::size_t k = 0; k < count; ++k) {
    if (typed) r.SetHex(keys.keyRegisters[k], s.keyCode[k]);
    else r[keys.keyRegisters[k]] = static_cast<std::int32_t>(k) + 1;
  }
}

void PacketSteps(Regs& r, const S_RadioSettings& s, const ModelProfile& profile) {
  // Hopping: only numbers 1..8 have a place in bits 4:2.
  r.SetBit(0x1B, 5, s.autoFreqHop == sel::kEnableFirst);
  // For example, number 1 gives field 0 and 8 gives field 7 (0x1C). Number 9 wraps to 0, and 0
  // gives (-1) & 7 = 7.
  r[0x1B] = (r[0x1B] & 0xE3) + 4 * ((HoppingNumber(s.hoppingNumber) - 1) & 0x07);

  // A packet number of 0 becomes -1, which is written as 0xFF.
  r.SetByte(0x28, std::int64_t{kv::text::ParseInteger(s.packetNumber)} - 1);

  // An out-of-table Button Mode still gets the fixed key codes 1, 2, 3..., but its mode bits in
  // 0x1E/0x1F keep the base.
  const KeyMode* mode = profile.KeyModeAt(s.buttonMode);
  KeyCodes(r, s, profile.keys, mode);
  if (mode != nullptr) ButtonMode(r, s, *mode);
  r.SetBit(0x1F, 0, s.keyDataFlush == 1);

  // When the validated copy is 1, 0x20 is forced to 0 instead of the edit's value minus 1.
  if (s.groupNumberValidated == 1) r[0x20] = 0;
  else r.SetByte(0x20, std::int64_t{kv::text::ParseInteger(s.groupNumber)} - 1);

  r.SetBytes(0x21, kv::text::SplitHexBytes(s.idValue));
  if (const auto length = kv::text::TruncToInt64(kv::text::ParseDecimal(s.idLength) - 1.0)) r.SetByte(0x25, *length);
  if (const auto interval = kv::text::TruncToInt64(kv::text::ParseDecimal(s.groupInterval))) r.SetByte(0x26, *interval);

  if (s.packetSendingRules == sel::kSendKeep) {
    r.SetBit(0x27, 6, false);
    // Must follow the 0x25 write above. The ID length minus 1 stays in the low bits, and the
    // timeout index × 32 is added into bits 7:5. For example, length 16 with "16s" (index 2) gives
    // 15 + 64 = 0x4F.
    if (s.timeOutToSleep >= 0 && s.timeOutToSleep < 8) r.SetByte(0x25, r[0x25] + 32 * s.timeOutToSleep);
  } else if (s.packetSendingRules == sel::kSendPacketNumber) {
    r.SetBit(0x27, 6, true);
  }

  // For example, 32 bits gives 31 = 0x1F; the & keeps every result within bits 4:0.
  const int syncBits = (kv::text::ParseInteger(s.syncLength) - 1) & 0x1F;
  if (s.syncEnable == sel::kEnableSecond) {
    // Keeps bits 7:6, including bit 6 from the sending rule just written, replaces the length bits
    // and sets bit 5.
    r[0x27] = (r[0x27] & ~0x1F) | syncBits | 0x20;
    r.SetBytes(0x29, kv::text::SplitHexBytes(s.syncValue));
  } else if (s.syncEnable == sel::kDisableFirst) {
    r.SetBit(0x27, 5, false);
    // The stop bit uses the Head/Sync page's length and value.
    if (s.stopBitEnable == sel::kEnableSecond) {
      // Bit 5 was just cleared, so the 0xE0 mask keeps bits 7:6 and a clear bit 5.
      r[0x27] = (r[0x27] & 0xE0) | syncBits;
      r.SetBytes(0x29, kv::text::SplitHexBytes(s.syncValue));
    }
  }

  r.SetHex(0x2D, s.code0);
  r.SetHex(0x2E, s.code1);

  if (s.preambleEnable == sel::kEnableSecond) {
    r.SetBit(0x2F, 4, true);
    // "0x55 " maps to field 1 and "0xAA " to 2. Any other index passes -1, which SetField rejects,
    // so bits 7:6 keep the base.
    r.SetField(0x2F, 6, 2, s.preambleValue == 0 ? 1 : s.preambleValue == 1 ? 2 : -1);
    r.SetBit(0x2F, 5, s.preambleMode == 1);
  } else if (s.preambleEnable == sel::kDisableFirst) {
    r.SetBit(0x2F, 4, false);
  }
  r.SetBit(0x2F, 3, s.stopBitEnable == sel::kEnableSecond);
  // The list index 0..7 ("1 " to "8 ") goes straight into bits 2:0.
  r.SetField(0x2F, 0, 3, s.codeLength);
}

}  // namespace

// Rewrites only 0x1E bit 7, the data-size bits and 0x1F bit 1 over the current image, without
// reloading a base.
void CalcKeyDataBits(S_RegisterStore& store, const S_RadioSettings& settings) {
  Regs r(store.regs);
  KeyDataBits(r, settings);
}

void CalcRegisters(S_RegisterStore& store, const ModelProfile& profile,
                   const S_RadioSettings& s) {
  Regs r(store.regs);
  const CalcRules& rules = profile.rules;
  // Direct-only models always take the Direct path, whatever the radio says.
  const bool direct = s.directMode || !rules.packetMode;
  const int modulation = rules.modulationChoice ? s.modulation : sel::kOok;

  // The LBD index replaces the low nibble; an index of 16 or more, or kNoSelection, keeps it.
  if (s.lbdVolt >= 0 && s.lbdVolt < 16) r[0x05] = (r[0x05] & 0xF0) + s.lbdVolt;
  if (const auto txPair = LookupTxPower(profile.txPower, s.trxMatchingNetwork, s.txPower)) {
    r[0x07] = txPair->reg07;
    r[0x08] = txPair->reg08;
  }

  // Asynchronous Direct mode samples at 16 times the typed rate.
  const bool asynchronous = !rules.synchronousDirect || s.directModeSync == sel::kAsynchronous;
  double rate = kv::text::ParseDecimal(s.dataRate);
  // The scaled rate feeds both the OOK ramp table and the rate ratio.
  if (direct && asynchronous) rate *= 16.0;

  // Must run before PaCodes: it writes all of 0x0A, and PaCodes then replaces only the low nibble.
  ModulationBlock(r, modulation, s.paRamp, rate);
  r.SetBit(0x0B, 5, s.paCompensation == 1);
  if (rules.gpioPins) {
    PaCodes(r, s, LookupPaCodes(profile.paLevelCodes, s.trxMatchingNetwork, s.txPower, s.power1,
                                s.power2, s.power3));
  }
  Led(r, s);

  if (rules.gpioPins) {
    r.SetField(0x10, 4, 2, GpioFunctionCode(s.gpio0));
    r.SetField(0x10, 6, 2, GpioFunctionCode(s.gpio1));
  }
  // GFSK sets bit 2, OOK sets bit 0, and FSK clears both.
  r.SetBit(0x10, 2, modulation == sel::kGfsk);
  r.SetBit(0x10, 0, modulation == sel::kOok);

  WorkingMode(r, s, direct, rules.synchronousDirect);
  RadioWords(r, s, rules.deviationWord);
  RateRatio(r, s, rate);

  // Direct mode ends here, so every packet-page register keeps the base image.
  if (direct) return;
  PacketSteps(r, s, profile);
}

}  // namespace kv::core
