// The inverse of the register computation: which control gets which value
// from an imported image, in the order the windows take them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "ImportSteps.h"
#include "shared/text/TextNumbers.h"

namespace kv::header {
namespace {

using core::SettingList;

// The frequency word is frequency / xtal * 2^22, with 0.5 added before truncating; the
// channel-step word is channel step / xtal * 2^20, truncated.
constexpr double kFrequencyScale = 4194304.0;    // 2^22
constexpr double kChannelStepScale = 1048576.0;  // 2^20

// Appends steps to the caller's vector in call order, and that is the order they are replayed in.
// Each method fills only the fields its action uses and leaves the rest at their defaults.
class StepList {
 public:
  explicit StepList(std::vector<S_ApplyStep>& steps) : steps_(steps) {}

  void Radio(bool direct) {
    S_ApplyStep s;
    s.action = StepAction::CheckModeRadio;
    s.direct = direct;
    steps_.push_back(s);
  }
  void Select(SettingList list, int index) {
    S_ApplyStep s;
    s.action = StepAction::SelectIndex;
    s.list = list;
    s.index = index;
    steps_.push_back(s);
  }
  void Text(TextField field, std::string text, int keyIndex = 0) {
    S_ApplyStep s;
    s.action = StepAction::SetText;
    s.field = field;
    s.keyIndex = keyIndex;
    s.text = std::move(text);
    steps_.push_back(s);
  }
  void Run(ImportHandler handler) {
    S_ApplyStep s;
    s.action = StepAction::RunHandler;
    s.handler = handler;
    steps_.push_back(s);
  }
  void ClockPin(int wParam, int lParam) {
    S_ApplyStep s;
    s.action = StepAction::SendClockPin;
    s.wParam = wParam;
    s.lParam = lParam;
    steps_.push_back(s);
  }

 private:
  std::vector<S_ApplyStep>& steps_;
};

// Register access by address, and which registers the file had a row for.
class Image {
 public:
  // Both references are kept, so the image and the row flags must outlive this object.
  Image(const core::RegisterImage& image, const core::RegisterRows& present)
      : image_(image), present_(present) {}
  std::int32_t operator[](int address) const { return image_[static_cast<std::size_t>(address)]; }
  // Example: Bit(0x10, 2) on a value of 0x05 gives 1.
  int Bit(int address, int bit) const { return ((*this)[address] >> bit) & 1; }
  // True when the file had a row for any of the registers.
  bool Has(std::initializer_list<int> addresses) const {
    for (int a : addresses) {
      if (present_[static_cast<std::size_t>(a)]) return true;
    }
    return false;
  }

 private:
  const core::RegisterImage& image_;
  const core::RegisterRows& present_;
};

// Fixed notation with the given number of decimals, so 433.9204 at precision 2 gives "433.92"; a
// conversion error gives "0.00".
std::string Fixed(double value, int precision) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, precision);
  if (result.ec != std::errc()) return "0.00";
  return std::string(buffer, result.ptr);
}

std::string Decimal(long long value) { return std::to_string(value); }

// Two upper-case hex digits; the value is not masked, so anything above 0xFF prints more digits.
std::string Hex2(std::int32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(value));
  return buffer;
}

// The highest register comes first: 0x21 to 0x24 holding 01, 02, 03, 04 give "04030201".
std::string HexWord(const Image& r, int firstRegister) {
  return Hex2(r[firstRegister + 3]) + Hex2(r[firstRegister + 2]) + Hex2(r[firstRegister + 1]) +
         Hex2(r[firstRegister]);
}

// Of the candidate texts, the first that the computation turns back into the
// image's registers; the first candidate when none does. Two decimals are
// tried first, so ordinary values read as they always have.
template <typename Reproduces>
std::string FirstReproducing(const std::string& plain, double exact, Reproduces reproduces) {
  if (reproduces(plain)) return plain;
  // Precisions 2 to 12 are tried on the exact value, so the fewest decimals that reproduce the
  // registers win.
  for (int precision = 2; precision <= 12; ++precision) {
    const std::string text = Fixed(exact, precision);
    if (reproduces(text)) return text;
  }
  return plain;
}

// The plain text builds the word from 0x12 to 0x15, using only the low nibble of 0x15, and
// subtracts 0.5 to undo the rounding. The check recomputes the word from the text, puts the band
// in bits 6 and 7 of 0x15 (above 800 gives 0, above 400 gives 1, above 267 gives 2, else 3) and
// compares all four registers. Example: crystal 26 and registers 0x00, 0x00, 0x40, 0xC0 give word
// 4194304 and plain "26.00", which reproduces with band 3.
std::string FrequencyText(const Image& r, double xtal) {
  const double word = static_cast<double>((r[0x15] & 0x0F) * 16777216LL + r[0x14] * 65536LL +
                                          r[0x13] * 256LL + r[0x12]);
  const std::string plain = Fixed((word - 0.5) * xtal / kFrequencyScale, 2);
  // A crystal that is not positive and finite gives the plain text without any check.
  if (!(xtal > 0.0) || !std::isfinite(xtal)) return plain;
  auto reproduces = [&](const std::string& text) {
    const double frequency = kv::text::ParseDecimal(text);
    const auto f = kv::text::TruncToInt64(frequency / xtal * kFrequencyScale + 0.5);
    if (!f) return false;
    const int band = frequency > 800 ? 0 : frequency > 400 ? 1 : frequency > 267 ? 2 : 3;
    const std::int32_t top = static_cast<std::int32_t>((*f >> 24) & 0x3F) | (band << 6);
    return (*f & 0xFF) == r[0x12] && ((*f >> 8) & 0xFF) == r[0x13] &&
           ((*f >> 16) & 0xFF) == r[0x14] && top == r[0x15];
  };
  return FirstReproducing(plain, word * xtal / kFrequencyScale, reproduces);
}

// The plain text uses only the top 12 bits of the word over 2^16, while the check divides by the
// crystal, scales by 2^20 and truncates, so the plain text can fail. Example: crystal 26, 0x17 =
// 0x01 and 0x16 = 0x00 give plain "0.01", which computes word 403. From the exact value, "0.01",
// "0.006" and "0.0064" fail, and "0.00636" gives 256 and is returned.
std::string ChannelStepText(const Image& r, double xtal) {
  const double coarse = static_cast<double>(r[0x17] * 16LL + (r[0x16] >> 4));
  const std::string plain = Fixed(coarse * xtal / 65536.0, 2);
  if (!(xtal > 0.0) || !std::isfinite(xtal)) return plain;
  const double word = static_cast<double>(r[0x17] * 256LL + r[0x16]);
  auto reproduces = [&](const std::string& text) {
    const auto s = kv::text::TruncToInt64(kv::text::ParseDecimal(text) / xtal * kChannelStepScale);
    return s && (*s & 0xFF) == r[0x16] && ((*s >> 8) & 0xFF) == r[0x17];
  };
  // The middle of the word's range survives the truncation best.
  return FirstReproducing(plain, (word + 0.5) * xtal / kChannelStepScale, reproduces);
}

// The defaults, kNetworkPlus13 and step 0, are what FindTxPower returns when no step matches.
struct PowerStep {
  int network = core::kNetworkPlus13;
  int step = 0;
};

// The first step in the network whose 0x07 and 0x08 values both match; nullopt when none does.
std::optional<int> FindStep(const Image& r, const core::TxPowerRegisterTable& table, int network) {
  const auto& steps = table.networks[static_cast<std::size_t>(network)];
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (steps[k].reg07 == r[0x07] && steps[k].reg08 == r[0x08]) return static_cast<int>(k);
  }
  return std::nullopt;
}

// The network the header's "TRx Matching Network" line names; nullopt for
// none or another text.
std::optional<int> NamedNetwork(const std::string& text) {
  const int dbm = kv::text::ParseInteger(text);
  if (dbm == 13) return core::kNetworkPlus13;
  if (dbm == 18) return core::kNetworkPlus18;
  return std::nullopt;
}

// The step whose 0x07/0x08 pair the image holds: in the network the header
// names when that network has the pair (a pair can stand in both), else the
// first "+13 " then "+18 " step; "+13 " step 0 when none does.
PowerStep FindTxPower(const Image& r, const core::TxPowerRegisterTable& table,
                      const std::string& networkText) {
  if (const auto named = NamedNetwork(networkText)) {
    if (const auto step = FindStep(r, table, *named)) return {*named, *step};
  }
  // Otherwise the networks are searched in index order.
  for (int network = 0; network < core::kNetworkCount; ++network) {
    if (const auto step = FindStep(r, table, network)) return {network, *step};
  }
  return {};
}

// The position of a PA level code among its network and step's own codes.
int PaCodeIndex(const core::PaLevelCodeTable& table, PowerStep power, int code) {
  const auto& steps = table.codes[static_cast<std::size_t>(power.network)];
  if (power.step < 0 || static_cast<std::size_t>(power.step) >= steps.size()) return core::kNoSelection;
  const auto& codes = steps[static_cast<std::size_t>(power.step)];
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] == code) return static_cast<int>(k);
  }
  return core::kNoSelection;
}

// Reads the main dialog's values from the image. Most controls get a step only when the file had a
// row for their registers, but the data-rate text is always set. Texts come after the handlers
// that overwrite them, so the file's values win.
void MainDialog(StepList& out, const Image& r, const core::ModelProfile& p,
                const core::S_RadioSettings& current, S_ImportRecord& record) {
  // A header without a positive crystal keeps the crystal shown now.
  const double headerXtal = kv::text::ParseDecimal(record.xtalText);
  const bool headerXtalUsable = headerXtal > 0.0 && std::isfinite(headerXtal);
  // Both the frequency and the channel step below use this crystal.
  const double xtal = headerXtalUsable ? headerXtal : kv::text::ParseDecimal(current.xtalFrequency);

  if (r.Has({0x12, 0x13, 0x14, 0x15})) {
    record.frequencyText = FrequencyText(r, xtal);
    out.Text(TextField::Frequency, record.frequencyText);
  }
  if (headerXtalUsable) out.Text(TextField::XtalFrequency, record.xtalText);

  // An OOK-only model has no modulation list and no deviation to set.
  const bool choice = p.rules.modulationChoice;
  const bool modulationRow = r.Has({0x10});
  // Bit 0 of 0x10 means OOK, otherwise bit 2 means GFSK, otherwise FSK; without a row the current
  // modulation stays.
  const int modulation = !choice                           ? core::sel::kOok
                         : !modulationRow                  ? current.modulation
                         : r.Bit(0x10, 0)                  ? core::sel::kOok
                         : r.Bit(0x10, 2)                  ? core::sel::kGfsk
                                                           : core::sel::kFsk;
  if (choice && modulationRow) {
    out.Select(SettingList::Modulation, modulation);
    out.Run(ImportHandler::ModulationChanged);
  }
  // This comes after ModulationChanged, which overwrites data rate and deviation with defaults for
  // the chosen modulation.
  out.Text(TextField::DataRate, record.dataRateText);
  if (choice && modulation != core::sel::kOok) out.Text(TextField::Deviation, record.deviationText);

  if (modulation != core::sel::kOok) {
    // For GFSK or FSK, a set bit 0 of 0x0C selects ramp entry 0; for OOK, the ramp is entry 1 when
    // 0x0D is 0xFF.
    if (r.Has({0x0C})) out.Select(SettingList::PaRamp, r.Bit(0x0C, 0) ? 0 : 1);
  } else if (r.Has({0x0D})) {
    out.Select(SettingList::PaRamp, r[0x0D] == 0xFF ? 1 : 0);
  }

  if (r.Has({0x0B})) out.Select(SettingList::PaCompensation, r.Bit(0x0B, 5));
  // Without a 0x07/0x08 row, the PA codes below are looked up against the current network and
  // step.
  PowerStep power{current.trxMatchingNetwork, current.txPower};
  if (r.Has({0x07, 0x08})) {
    power = FindTxPower(r, p.txPower, record.networkText);
    out.Select(SettingList::TrxMatchingNetwork, power.network);
    out.Run(ImportHandler::MatchingNetworkChanged);
    // MatchingNetworkChanged may move the TX power by five entries, so the step that was found is
    // selected again after it.
    out.Select(SettingList::TxPower, power.step);
    if (p.rules.gpioPins) out.Run(ImportHandler::FillPaLevelLists);
  }

  // The low nibble, capped so that 12 to 15 select 11.
  if (r.Has({0x05})) out.Select(SettingList::LbdVolt, std::min(r[0x05] & 0x0F, 11));
  if (r.Has({0x0F})) {
    const int led = r.Bit(0x0F, 4);
    out.Select(SettingList::LedEnable, led);
    out.Run(ImportHandler::LedEnableChanged);
    // The LED's level, flicker and current lists are set only when bit 4 enables the LED.
    if (led == 1) {
      out.Select(SettingList::LedOutputLevel, r.Bit(0x0F, 5));
      out.Select(SettingList::LedFlickerFrequency, (r[0x0F] >> 2) & 3);
      out.Select(SettingList::LedCurrentSelection, r[0x0F] & 3);
    }
  }

  if (p.rules.gpioPins && r.Has({0x10})) {
    const int gpio0 = (r[0x10] >> 4) & 3;
    const int gpio1 = (r[0x10] >> 6) & 3;
    out.Select(SettingList::Gpio0, gpio0);
    out.Select(SettingList::Gpio1, gpio1);
    out.Run(ImportHandler::UpdatePaPowerControls);

    // Every code is the low nibble of its register.
    record.paLevelCodeTexts = {};
    const SettingList lists[3] = {SettingList::Power1, SettingList::Power2, SettingList::Power3};
    const int pa = (gpio0 == core::sel::kGpioPa ? 1 : 0) + (gpio1 == core::sel::kGpioPa ? 1 : 0);
    // Two GPIOs set to PA give three codes (0x09 to 0x0B), one gives one code (0x09), none gives
    // none.
    const int count = pa == 2 ? 3 : pa == 1 ? 1 : 0;
    for (int k = 0; k < count; ++k) {
      if (!r.Has({0x09 + k})) continue;
      const int code = r[0x09 + k] & 0x0F;
      record.paLevelCodeTexts[static_cast<std::size_t>(k)] = Hex2(code);
      out.Select(lists[k], PaCodeIndex(p.paLevelCodes, power, code));
    }
  }

  if (r.Has({0x16, 0x17})) {
    record.channelStepText = ChannelStepText(r, xtal);
    out.Text(TextField::ChannelStep, record.channelStepText);
  }
}

// Every value is read from the image whether or not the file had a row for it, so missing rows
// give the base image's values. Counts are stored minus one: 0x20 holding 3 gives group number
// "4".
void BasicPage(StepList& out, const Image& r, S_ImportRecord& record) {
  // A set bit 5 of 0x1B selects entry 0. The handler runs before the texts, so the file's group
  // and hopping numbers overwrite its defaults.
  out.Select(SettingList::AutoFreqHop, r.Bit(0x1B, 5) ? 0 : 1);
  out.Run(ImportHandler::AutoFreqHopChanged);
  record.groupNumberText = Decimal(r[0x20] + 1LL);
  record.hoppingNumberText = Decimal(((r[0x1B] >> 2) & 7) + 1LL);
  record.packetNumberText = Decimal(r[0x28] + 1LL);
  out.Text(TextField::GroupNumber, record.groupNumberText);
  out.Text(TextField::HoppingNumber, record.hoppingNumberText);
  out.Text(TextField::PacketNumber, record.packetNumberText);
  out.Select(SettingList::KeyDataFlush, r.Bit(0x1F, 0));
  record.groupIntervalText = Decimal(r[0x26]);
  out.Text(TextField::GroupInterval, record.groupIntervalText);
  const int rule = r.Bit(0x27, 6);
  out.Select(SettingList::PacketSendingRules, rule);
  out.Run(ImportHandler::PacketRulesChanged);
  // The sleep timeout list is set only for the keep rule.
  if (rule == core::sel::kSendKeep) out.Select(SettingList::TimeOutToSleep, (r[0x25] >> 5) & 7);
  out.Select(SettingList::PaInTxGap, r.Bit(0x0B, 6));
  out.Select(SettingList::CodeLength, r[0x2F] & 7);
  // CodeLengthChanged resets both codes, so the file's codes follow it, and each kill-focus step
  // then checks its code against the length.
  out.Run(ImportHandler::CodeLengthChanged);
  record.code0Text = Hex2(r[0x2D]);
  out.Text(TextField::Code0, record.code0Text);
  out.Run(ImportHandler::Code0KillFocus);
  record.code1Text = Hex2(r[0x2E]);
  out.Text(TextField::Code1, record.code1Text);
  out.Run(ImportHandler::Code1KillFocus);
  out.Select(SettingList::StartupWaitTime, (r[0x09] >> 6) & 3);
}

void PreamblePage(StepList& out, const Image& r, S_ImportRecord& record) {
  const int enable = r.Bit(0x2F, 4);
  out.Select(SettingList::PreambleEnable, enable);
  out.Run(ImportHandler::PreambleEnableChanged);
  if (enable == 0) return;
  record.preambleLengthText = Decimal(r[0x04] + 1LL);
  out.Text(TextField::PreambleLength, record.preambleLengthText);
  out.Run(ImportHandler::PreambleLengthChanged);
  // Bits 6 and 7 minus one, so a field of 0 gives index -1.
  out.Select(SettingList::PreambleValue, ((r[0x2F] >> 6) & 3) - 1);
  out.Run(ImportHandler::PreambleValueChanged);
  out.Select(SettingList::PreambleMode, r.Bit(0x2F, 5));
}

void SyncPage(StepList& out, const Image& r, S_ImportRecord& record) {
  const int sync = r.Bit(0x27, 5);
  const int stop = r.Bit(0x2F, 3);
  out.Select(SettingList::SyncEnable, sync);
  out.Run(ImportHandler::SyncEnableChanged);
  out.Select(SettingList::StopBitEnable, stop);
  out.Run(ImportHandler::StopBitEnableChanged);
  // Length and value are skipped only when sync and stop bit are both off. The length comes before
  // the value because setting the length text clears the value.
  if (sync == 0 && stop == 0) return;
  // The length is the low five bits plus one; the value comes from 0x29 to 0x2C, highest register
  // first.
  record.syncLengthText = Decimal((r[0x27] & 0x1F) + 1LL);
  record.syncValueText = HexWord(r, 0x29);
  out.Text(TextField::SyncLength, record.syncLengthText);
  out.Text(TextField::SyncValue, record.syncValueText);
}

void AddrPage(StepList& out, const Image& r, S_ImportRecord& record) {
  record.idLengthText = Decimal((r[0x25] & 0x1F) + 1LL);
  record.idValueText = HexWord(r, 0x21);
  out.Text(TextField::IdLength, record.idLengthText);
  // AddrLengthChanged clears the ID value, so the value is set after it.
  out.Run(ImportHandler::AddrLengthChanged);
  out.Text(TextField::IdValue, record.idValueText);
}

// Scan by 0x1E bit 6; otherwise the mode whose code bits 3:2 of 0x1F hold, or
// the first mode that is not Scan when no mode has that code.
int ImportedKeyMode(const Image& r, const core::KeyPageTable& keys) {
  const bool scan = r.Bit(0x1E, 6) != 0;
  const int code = (r[0x1F] >> 2) & 3;
  int fallback = core::kNoSelection;
  // Without the scan bit, a mode matches when its rule's numeric value equals the code. The result
  // is kNoSelection when the scan bit is set but no Scan mode exists, or when nothing matches and
  // there is no non-Scan mode.
  for (std::size_t i = 0; i < keys.modes.size(); ++i) {
    const core::KeyRule rule = keys.modes[i].rule;
    if (scan && rule == core::KeyRule::Scan) return static_cast<int>(i);
    if (scan || rule == core::KeyRule::Scan) continue;
    if (static_cast<int>(rule) == code) return static_cast<int>(i);
    if (fallback == core::kNoSelection) fallback = static_cast<int>(i);
  }
  return fallback;
}

void KeyPage(StepList& out, const Image& r, const core::KeyPageTable& keys) {
  // A set bit 3 of 0x1E gives the low three bits plus one (1 to 8); a clear bit gives 0.
  const int dataSize = r.Bit(0x1E, 3) ? (r[0x1E] & 7) + 1 : 0;
  const int index = ImportedKeyMode(r, keys);
  // When no key mode is found, the page is treated as Normal.
  const core::KeyRule rule = index >= 0 ? keys.modes[static_cast<std::size_t>(index)].rule
                                        : core::KeyRule::Normal;
  out.Select(SettingList::ButtonMode, index);
  out.Run(ImportHandler::ButtonModeChanged);
  // Selected after ButtonModeChanged, which sets the data size from the profile's mode.
  out.Select(SettingList::DataSize, dataSize);
  if (rule == core::KeyRule::Scan) {
    out.Select(SettingList::ScanWaitTime, (r[0x1E] >> 4) & 3);
  } else {
    out.Select(SettingList::DataInv, r.Bit(0x1F, 1));
    if (rule == core::KeyRule::Toggle || rule == core::KeyRule::Pwm) {
      out.Select(SettingList::OnOffButtons, r.Bit(0x1F, 7));
    }
  }
  // Key codes are written only for rules other than Normal, and for at most kKeyCount registers.
  if (rule != core::KeyRule::Normal) {
    const std::size_t count = std::min(keys.keyRegisters.size(), core::kKeyCount);
    for (std::size_t k = 0; k < count; ++k) {
      out.Text(TextField::KeyCode, Hex2(r[keys.keyRegisters[k]]), static_cast<int>(k));
    }
  }
  out.Run(ImportHandler::DataSizeChanged);
}

void LbdPage(StepList& out, const Image& r) {
  const int enable = r.Bit(0x0B, 7);
  out.Select(SettingList::LbdEnable, enable);
  out.Run(ImportHandler::LbdEnableChanged);
  if (enable == 0) return;
  out.Select(SettingList::LbdDataSelector, r.Bit(0x0B, 4));
  out.Run(ImportHandler::LbdDataSelectorChanged);
}

// The sleep settings come from 0x11 whenever it has a row; the clock settings need a
// synchronous-capable profile and a 0x0E row. A 0x0E of 0x0A puts the clock on GPIO0 and 0xA0 puts
// it on GPIO1; any other value selects asynchronous.
void DirectPanel(StepList& out, const Image& r, bool synchronousDirect) {
  if (r.Has({0x11})) {
    out.Select(SettingList::TimeToSleep, (r[0x11] >> 5) & 7);
    out.Select(SettingList::WayToEnterSleep, r.Bit(0x11, 3));
    out.Select(SettingList::WakeUpEdge, r.Bit(0x11, 0));
  }
  if (!synchronousDirect || !r.Has({0x0E})) return;
  const bool clock0 = r[0x0E] == 0x0A;
  const bool clock1 = r[0x0E] == 0xA0;
  out.Select(SettingList::DirectModeSync,
             clock0 || clock1 ? core::sel::kSynchronous : core::sel::kAsynchronous);
  out.Run(ImportHandler::DirectModeChanged);
  if (clock0 || clock1) {
    const int pin = clock0 ? core::sel::kClockGpio0 : core::sel::kClockGpio1;
    out.Select(SettingList::ClockPin, pin);
    out.ClockPin(pin, 1);
    out.Run(ImportHandler::DirectPanelRepaint);
  }
}

}  // namespace

// A tool without packet mode keeps its one panel and mode. Otherwise bit 4 of 0x11 picks Direct or
// Packet, and the mode radio and its click handler come first because they load the defaults the
// later steps overwrite. The record collects the texts the steps carry.
std::vector<S_ApplyStep> BuildImportSteps(const core::RegisterImage& image,
                                          const core::RegisterRows& present,
                                          const core::ModelProfile& profile,
                                          const core::S_RadioSettings& current,
                                          S_ImportRecord& record) {
  std::vector<S_ApplyStep> steps;
  StepList out(steps);
  const Image r(image, present);
  const core::CalcRules& rules = profile.rules;
  if (!rules.packetMode) {
    // A Direct-only tool keeps its one panel and its mode.
    DirectPanel(out, r, rules.synchronousDirect);
    MainDialog(out, r, profile, current, record);
  } else if (r.Bit(0x11, 4)) {
    out.Radio(true);
    out.Run(ImportHandler::ClickedDirect);
    DirectPanel(out, r, rules.synchronousDirect);
    MainDialog(out, r, profile, current, record);
  } else {
    out.Radio(false);
    out.Run(ImportHandler::ClickedPacket);
    MainDialog(out, r, profile, current, record);
    BasicPage(out, r, record);
    PreamblePage(out, r, record);
    SyncPage(out, r, record);
    AddrPage(out, r, record);
    KeyPage(out, r, profile.keys);
    LbdPage(out, r);
  }
  return steps;
}

}  // namespace kv::header
