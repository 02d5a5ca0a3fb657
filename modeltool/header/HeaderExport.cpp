/*
 * Builds the text of the exported rfconfig.h header. A fixed banner comes first, followed by a
 * summary comment of " * key = value" lines written through Summary. The content of that summary
 * depends on the model's rules and the current settings, and list values are the full selected
 * entry texts. A CRC line over the register texts, an optional key-code grid and the rf_config row
 * table follow. The overload taking a model context refreshes the register texts from the settings
 * before writing, so the table and the CRC match the summary.
 */
#include "HeaderExport.h"

#include <algorithm>
#include <cstdio>

#include "modeltool/core/Crc16.h"
#include "modeltool/core/SettingLists.h"

namespace kv::header {
namespace {

using core::SettingList;
namespace sel = core::sel;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// One summary line: " * key", blanks up to `width`, "\t= ", value, unit.
class Summary {
 public:
  // Appends to the caller's string, which must outlive this object.
  explicit Summary(std::string& out) : out_(out) {}

  void Line(std::string_view key, const std::string& value, std::string_view unit = {},
            std::size_t width = 46) {
    // Example: key "Name" gives " * Name" (7 characters), padded with 39 blanks to width 46. A
    // head already as long as the width gets no blanks, so "\t= " follows it directly.
    std::string head = " * ";
    head += key;
    if (head.size() < width) head += Blanks(width - head.size());
    out_ += head;
    out_ += "\t= ";
    out_ += value;
    out_ += unit;
    out_ += '\n';
  }

 private:
  std::string& out_;
};

// Produces four uppercase hex digits with leading zeros; for example, 0x00AB gives "00AB".
std::string Hex4(std::uint16_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(value));
  return buffer;
}

// Address 5 gives "  {0x05,"; the caller appends the value text and "},".
std::string RowPrefix(std::size_t address) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "  {0x%02X,", static_cast<unsigned>(address));
  return buffer;
}

// The banner layout, including its trailing blanks and tabs, is fixed text. Only the date line
// varies, formatted by FormatHeaderDate.
void Banner(std::string& out, const std::tm& when, const std::string& separator) {
  out += "/**" + Blanks(73) + "\n";
  out += " * @file     \trfconfig.h\n";
  out += " * @author  \tTarnel" + std::string(14, '\t') + " \n";
  out += " * @version \tV2.3" + Blanks(55) + "\n";
  out += " * @date    \t" + kv::files::FormatHeaderDate(when) + Blanks(11) + "\n";
  out += " * @brief   \tTarnel Configuration Tools\n";
  out += " * @attention" + Blanks(62) + "\n";
  out += " */" + Blanks(72) + "\n";
  out += separator + "\n";
  out += "#ifndef __RFCONFIG__" + Blanks(55) + "\n";
  out += "#define __RFCONFIG__" + Blanks(55) + "\n";
  out += separator + "\n";
  out += "/" + std::string(72, '*') + "\t\n";
}

void MainDialogLines(Summary& sum, const core::ModelProfile& p, const core::S_RadioSettings& s) {
  // Each list line prints the selected entry's full text, which is empty when nothing is selected.
  auto text = [&](SettingList list) { return core::SelectedText(list, s, p); };
  sum.Line("Name", p.name);
  sum.Line("Frequency", s.frequency, "MHz");
  sum.Line("XTAL Frequency", s.xtalFrequency, "MHz");
  // An OOK-only model has no list to read and no deviation.
  const bool choice = p.rules.modulationChoice;
  sum.Line("Modulation", choice ? text(SettingList::Modulation) : std::string("OOK"));
  sum.Line("Data Rate", s.dataRate, "Kbps");
  // Deviation is written only for a model with a modulation choice whose modulation is not OOK.
  if (choice && s.modulation != sel::kOok) sum.Line("Deviation", s.deviation, "KHz");
  sum.Line("PA Ramp", text(SettingList::PaRamp));
  sum.Line(p.header.paCompensationKey, text(SettingList::PaCompensation));
  sum.Line("TRx Matching Network", text(SettingList::TrxMatchingNetwork), "dBm");
  sum.Line("TX Power", text(SettingList::TxPower), "dBm");
  // Settings the tool hides keep their start values and get no line.
  if (!p.header.hiddenSettingLines) return;
  sum.Line("LBD Volt", text(SettingList::LbdVolt), "V");
  sum.Line("LED Enable", text(SettingList::LedEnable));
  // The three LED lines appear only while the LED is enabled.
  if (s.ledEnable == 1) {
    sum.Line("Output Level", text(SettingList::LedOutputLevel));
    sum.Line("Flicker Frequency", text(SettingList::LedFlickerFrequency));
    sum.Line("Current Selection", text(SettingList::LedCurrentSelection), "mA");
  }
  if (p.rules.gpioPins) {
    sum.Line("GPIO0", text(SettingList::Gpio0));
    sum.Line("GPIO1", text(SettingList::Gpio1));
    // "PA" is looked up by text: a GPIO holding the clock has no "PA" entry.
    const bool pa0 = text(SettingList::Gpio0) == "PA";
    const bool pa1 = text(SettingList::Gpio1) == "PA";
    // PA1 appears when either GPIO is set to PA; PA2 and PA3 appear only when both are.
    if (pa0 || pa1) sum.Line("PA1", text(SettingList::Power1), "dBm");
    if (pa0 && pa1) {
      sum.Line("PA2", text(SettingList::Power2), "dBm");
      sum.Line("PA3", text(SettingList::Power3), "dBm");
    }
  }
  sum.Line("Channel Step", s.channelStep, "MHz");
}

void DirectLines(Summary& sum, const core::ModelProfile& p, const core::S_RadioSettings& s) {
  auto text = [&](SettingList list) { return core::SelectedText(list, s, p); };
  // The sync-mode and clock lines need both the model's synchronous Direct rule and its
  // hidden-setting lines.
  const bool synchronous = p.rules.synchronousDirect && p.header.hiddenSettingLines;
  if (synchronous) sum.Line("Direct Mode", text(SettingList::DirectModeSync));
  sum.Line("Time to Sleep", text(SettingList::TimeToSleep), "symbols");
  sum.Line("Way to Enter Sleep", text(SettingList::WayToEnterSleep));
  sum.Line("Edge for Wake-up", text(SettingList::WakeUpEdge));
  // The clock pin is written unless the Direct list is at "Asynchronous ", compared as the exact
  // entry text.
  if (synchronous && text(SettingList::DirectModeSync) != "Asynchronous ") {
    sum.Line("Clock", text(SettingList::ClockPin));
  }
}

void PacketLines(Summary& sum, const core::ModelProfile& p, const core::S_RadioSettings& s,
                 const S_ExportState& state) {
  auto text = [&](SettingList list) { return core::SelectedText(list, s, p); };
  // Widths 47 and 45 differ from the default of 46 for some keys; changing them shifts the columns
  // of those lines.
  sum.Line("Auto Freq Hop", text(SettingList::AutoFreqHop), {}, 47);
  sum.Line("Group Number", s.groupNumber, {}, 47);
  sum.Line("Hopping Number", s.hoppingNumber, {}, 47);
  sum.Line("Packet Number", s.packetNumber, {}, 47);
  sum.Line("Key Data Flush", text(SettingList::KeyDataFlush), {}, 47);
  sum.Line("Group Interval", s.groupInterval, "symbols");
  sum.Line("Packet Sending Rules", text(SettingList::PacketSendingRules), {}, 47);
  // Comparisons use exact entry texts with trailing blanks included, so "Keep " must match the
  // list entry character for character.
  if (text(SettingList::PacketSendingRules) == "Keep ") {
    sum.Line("Time-Out to Sleep", text(SettingList::TimeOutToSleep), {}, 47);
  }
  sum.Line("PA in TX gap", text(SettingList::PaInTxGap), {}, 47);
  sum.Line("Code Length", text(SettingList::CodeLength), "bit");
  sum.Line("Code0", "0x" + s.code0);
  sum.Line("Code1", "0x" + s.code1);
  sum.Line("Startup Wait Time", text(SettingList::StartupWaitTime), "ms", 47);

  const bool preamble = text(SettingList::PreambleEnable) == "Enable ";
  sum.Line("Preamble Enable", text(SettingList::PreambleEnable));
  if (preamble) {
    sum.Line("Preamble Length", s.preambleLength, "byte");
    sum.Line("Preamble Value", text(SettingList::PreambleValue));
    sum.Line("Preamble Mode", text(SettingList::PreambleMode));
  }
  const bool sync = text(SettingList::SyncEnable) == "Enable ";
  sum.Line("Head/Sync Enable", text(SettingList::SyncEnable));
  if (sync) {
    sum.Line("Head/Sync Length", s.syncLength, "bit");
    sum.Line("Head/Sync Value", "0x" + s.syncValue);
  }

  sum.Line("ID/ADDR Length", s.idLength, "bit");
  sum.Line("ID/ADDR Value", "0x" + s.idValue, {}, 45);
  // The step-mode lines appear only in the Offline working mode, and an unknown id mode writes an
  // empty value.
  if (state.workingMode == core::kWorkingModeOffline) {
    const char* mode = state.idMode == core::IDMODE_NO_CHANGE ? "No Change"
                       : state.idMode == core::IDMODE_STEP    ? "Step"
                       : state.idMode == core::IDMODE_CUSTOM  ? "Custom"
                                                              : "";
    sum.Line("ID/ADDR Step Mode", mode, {}, 45);
    if (state.idMode == core::IDMODE_STEP) {
      sum.Line("ID/ADDR Step Value", state.idStepValueText, {}, 45);
    }
  }

  sum.Line("Key Button Mode", text(SettingList::ButtonMode));
  sum.Line("Key Data Size", text(SettingList::DataSize));
  // When no key mode exists at the selected index, none of the rule-dependent key lines are
  // written.
  if (const core::KeyMode* mode = p.KeyModeAt(s.buttonMode)) {
    const core::KeyRule rule = mode->rule;
    // Scan keys get a wait-time line instead of the data-inversion line, and only Toggle and Pwm
    // write the on/off button line.
    if (rule != core::KeyRule::Scan) sum.Line("Key Data Inv", text(SettingList::DataInv));
    if (rule == core::KeyRule::Toggle || rule == core::KeyRule::Pwm) {
      sum.Line("Key On/Off Button", text(SettingList::OnOffButtons));
    }
    if (rule == core::KeyRule::Scan) sum.Line("Scan Wait Time", text(SettingList::ScanWaitTime));
  }

  sum.Line("LBD Status", text(SettingList::LbdEnable));
  if (text(SettingList::LbdEnable) == "Enable") {
    sum.Line("LBD Data Selector", text(SettingList::LbdDataSelector));
  }
  sum.Line("Stop Bit Enable", text(SettingList::StopBitEnable));
  // The stop-bit lines reuse the sync length and value fields. They are written only when stop
  // bits are enabled and Head/Sync is disabled.
  if (text(SettingList::StopBitEnable) == "Enable " && !sync) {
    sum.Line("Stop Bit Length", s.syncLength, "bit", 45);
    sum.Line("Stop Bit Value", "0x" + s.syncValue, {}, 45);
  }
}

// Three keys to a row, a rule above each row and below the last.
void KeyGrid(std::string& out, const core::S_RadioSettings& s, std::size_t keys) {
  const std::string rule = " * " + std::string(58, '-') + "\n";
  // Example: 7 keys give rows starting at keys 0, 3 and 6, the last holding only S7, with four
  // rule lines in all.
  for (std::size_t row = 0; row * 3 < keys; ++row) {
    out += rule;
    out += " * ";
    for (std::size_t col = 0; col < 3 && row * 3 + col < keys; ++col) {
      const std::size_t k = row * 3 + col;  // key S(k+1)
      // S10 and above take one blank less, so every cell keeps the same width.
      const bool twoDigits = k + 1 >= 10;
      out += "|S" + std::to_string(k + 1) + " = 0x" + s.keyCode[k] + Blanks(twoDigits ? 8 : 9);
    }
    out += "|\n";
  }
  out += rule;
}

}  // namespace

// The CRC is computed over the bytes the register texts encode, so it matches the rf_config table
// written from the same texts.
std::uint16_t CrcOfRegisterTexts(const std::array<std::string, core::kRegisterCount>& hexText) {
  const auto bytes = core::RegisterBytesFromTexts(hexText);
  return core::Crc16Registers(bytes);
}

std::string ExportConfigHeader(const core::ModelProfile& profile,
                               const core::S_RadioSettings& settings,
                               const S_ExportState& state,
                               const std::array<std::string, core::kRegisterCount>& hexText,
                               const std::tm& when) {
  std::string out;
  out.reserve(8192);
  Banner(out, when, profile.header.separator);

  Summary sum(out);
  MainDialogLines(sum, profile, settings);
  // A Direct-only model writes its Direct lines without a Mode line.
  const bool packet = profile.rules.packetMode && !settings.directMode;
  if (profile.rules.packetMode) sum.Line("Mode", packet ? "Packet" : "Direct");
  if (packet) PacketLines(sum, profile, settings, state);
  else DirectLines(sum, profile, settings);
  // The CRC line closes the summary, after the mode-specific lines.
  sum.Line("CRC Value", "0x" + Hex4(CrcOfRegisterTexts(hexText)));

  const core::KeyMode* mode = profile.KeyModeAt(settings.buttonMode);
  // The key grid needs Packet mode, a key mode at the selected index and a rule whose key codes
  // are typed. Its key count is capped by both the model's key registers and kKeyCount.
  if (packet && mode != nullptr && core::KeyCodesTyped(mode->rule)) {
    KeyGrid(out, settings, std::min(profile.keys.keyRegisters.size(), core::kKeyCount));
  }

  out += " " + std::string(72, '*') + "/\n";
  out += Blanks(11) + "\n";
  out += "const unsigned char rf_config[][2] = \n";
  out += "{\n";
  // Rows follow the order of the model's row list. Indexes outside the register range are skipped,
  // so hexText is never read out of bounds.
  for (const int r : profile.header.rows) {
    if (r < 0 || r >= static_cast<int>(core::kRegisterCount)) continue;
    out += RowPrefix(static_cast<std::size_t>(r)) + hexText[static_cast<std::size_t>(r)] + "},\n";
  }
  out += "}; \n\n#endif\n";
  return out;
}

std::string ExportConfigHeader(core::ModelContext& context, const core::S_RadioSettings& settings,
                               const S_ExportState& state, const std::tm& when) {
  // Refreshing first makes the store's register texts reflect these settings before they are
  // written and hashed.
  core::RefreshRegisters(context, settings);
  return ExportConfigHeader(context.profile(), settings, state, context.store().hexText, when);
}

}  // namespace kv::header
