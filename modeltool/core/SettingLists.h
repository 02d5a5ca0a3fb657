#pragma once
// The entries of every drop-down list the settings record indexes, with their
// exact texts (trailing blanks included: the exported header writes the
// selected entry's full text and the import relies on the same order).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ModelProfile.h"
#include "RadioSettings.h"

namespace kv::core {

enum class SettingList {
  // Main dialog
  Modulation,            // 1039
  PaRamp,                // 1042
  PaCompensation,        // 1128
  TrxMatchingNetwork,    // 1017
  TxPower,               // 1074, entries by network
  LbdVolt,               // 1045
  LedEnable,             // 1046
  LedOutputLevel,        // 1047
  LedFlickerFrequency,   // 1048
  LedCurrentSelection,   // 1049
  Gpio0,                 // 1050, the single entry "clock" while it carries the clock
  Gpio1,                 // 1051, likewise
  Power1,                // 1076, entries from the model's PA level texts
  Power2,                // 1077
  Power3,                // 1078
  // Direct panel
  DirectModeSync,        // 1250
  TimeToSleep,           // 1213
  WayToEnterSleep,       // 1214
  WakeUpEdge,            // 1215
  ClockPin,              // 1251
  // Basic page
  AutoFreqHop,           // 1096
  KeyDataFlush,          // 1217
  PacketSendingRules,    // 1220
  TimeOutToSleep,        // 1218
  PaInTxGap,             // 1216
  CodeLength,            // 1055
  StartupWaitTime,       // 1079
  // LBD Status page
  LbdEnable,             // 1030
  LbdDataSelector,       // 1031
  // Preamble page
  PreambleEnable,        // 1001
  PreambleValue,         // 1124
  PreambleMode,          // 1003
  // Head/Sync page
  SyncEnable,            // 1005
  // Stop Bit page
  StopBitEnable,         // 1033
  // Key Value page
  ButtonMode,            // 1115
  DataSize,              // 1088
  OnOffButtons,          // 1087
  DataInv,               // 1089
  KeyInv,                // 1090
  ScanWaitTime,          // 1086
};

// Every list above, in declaration order.
std::span<const SettingList> AllSettingLists();

// The dialog control id of a list (1039 for Modulation).
int SettingListControlId(SettingList list);

// The entries of a list whose entries never change; empty for TxPower, Gpio0,
// Gpio1 and Power1..Power3, whose entries depend on other settings, and for
// ButtonMode, whose entries are the model's key modes.
std::span<const std::string_view> FixedListEntries(SettingList list);

// TX power entries of a matching network: "+13 " .. "0 " (14) for network 0,
// "+18 " .. "0 " (19) for network 1; empty for any other index.
std::vector<std::string> TxPowerEntries(int network);

// GPIO list entries: the single "clock" while the pin carries the Direct-mode
// clock, else "NA", "Frequency", "PA".
std::vector<std::string> GpioEntries(bool carriesClock);

// True when GPIO pin `gpio` (0 or 1) carries the clock: Direct mode,
// "Synchronous ", and the clock list names that pin.
bool GpioCarriesClock(const S_RadioSettings& settings, int gpio);

// The entries a list holds for these settings (state-dependent lists included;
// the power lists hold the PA level texts of the selected network and TX power,
// empty when that TX power is outside the model's table).
std::vector<std::string> ListEntries(SettingList list, const S_RadioSettings& settings,
                                     const ModelProfile& profile);

// The settings field holding the list's selected index.
int SelectedIndex(SettingList list, const S_RadioSettings& settings);
int& SelectedIndexField(SettingList list, S_RadioSettings& settings);

// The full text of the selected entry; empty when nothing is selected or the
// index is outside the list.
std::string SelectedText(SettingList list, const S_RadioSettings& settings,
                         const ModelProfile& profile);

// Selects entry `index` as a list does: an index outside the list's current
// entries leaves the list without selection (kNoSelection).
void SelectListIndex(SettingList list, int index, S_RadioSettings& settings,
                     const ModelProfile& profile);

// Working mode list 1168 of the main dialog (not part of the settings record).
inline constexpr int kWorkingModeOnline = 0, kWorkingModeBurn = 1, kWorkingModeOffline = 2;
std::span<const std::string_view> WorkingModeEntries();

}  // namespace kv::core
