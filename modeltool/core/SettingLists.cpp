/*
 * Serves the texts and selected positions of the tool's drop-down lists. Fixed lists are constant
 * string_view tables, while the TX power, GPIO, PA level and button-mode lists are built per call
 * by ListEntries from the current settings and the model profile, so their length can change with
 * other selections. IndexField maps each list to the int in S_RadioSettings that holds its
 * selected position. SelectedText and SelectListIndex check that position against the entries
 * ListEntries yields at that moment, and SettingListControlId gives each list's dialog control
 * number.
 */
#include "SettingLists.h"

#include <array>
#include <cstddef>

namespace kv::core {
namespace {

using namespace std::string_view_literals;

// The position of an entry in a table is the index the settings store for it, so a table's order
// decides what each stored number means.
constexpr std::array kModulation = {"GFSK"sv, "FSK"sv, "OOK"sv};
// Enable first: PaRamp and AutoFreqHop use this order, so 0 means Enable for them.
constexpr std::array kEnableDisable = {"Enable "sv, "Disable "sv};
// Disable first: PaCompensation, PreambleEnable, SyncEnable and StopBitEnable use this order, so 0
// means Disable for them.
constexpr std::array kDisableEnable = {"Disable "sv, "Enable "sv};
// The selected network also decides which TX power list TxPowerEntries builds.
constexpr std::array kNetworks = {"+13 "sv, "+18 "sv};
constexpr std::array kLbdVolt = {"2.0 "sv, "2.1 "sv, "2.2 "sv, "2.3 "sv, "2.4 "sv, "2.5 "sv,
                                 "2.6 "sv, "2.7 "sv, "2.8 "sv, "2.9 "sv, "3.0 "sv, "3.1"sv};
// The LED and LBD page lists carry no trailing blank.
constexpr std::array kDisableEnableBare = {"Disable"sv, "Enable"sv};
constexpr std::array kLedOutputLevel = {"Low"sv, "High"sv};
constexpr std::array kLedFlicker = {"80ms"sv, "40ms"sv, "20ms"sv, "Keep On"sv};
constexpr std::array kLedCurrent = {"5 "sv, "10 "sv, "15 "sv, "20 "sv};
constexpr std::array kGpio = {"NA"sv, "Frequency"sv, "PA"sv};
// The sole entry of a GPIO list while that pin carries the Direct-mode clock.
constexpr std::string_view kGpioClock = "clock";

constexpr std::array kDirectMode = {"Asynchronous "sv, "Synchronous "sv};
constexpr std::array kTimeToSleep = {"4 "sv,  "8 "sv,  "12 "sv, "16 "sv,
                                     "20 "sv, "24 "sv, "28 "sv, "32 "sv};
constexpr std::array kWayToEnterSleep = {"Ts low level "sv, "High level after Ts low level "sv};
constexpr std::array kWakeUpEdge = {"Falling edge "sv, "Rising edge/Falling edge "sv};
constexpr std::array kClockPin = {"GPIO0 "sv, "GPIO1 "sv};

constexpr std::array kKeyDataFlush = {"Once only "sv, "Every time "sv};
constexpr std::array kPacketSendingRules = {"Keep "sv, "packet number "sv};
constexpr std::array kTimeOutToSleep = {"Off"sv, "8s"sv,  "16s"sv, "24s"sv,
                                        "32s"sv, "40s"sv, "48s"sv, "56s"sv};
constexpr std::array kPaInTxGap = {"On "sv, "Off "sv};
constexpr std::array kCodeLength = {"1 "sv, "2 "sv, "3 "sv, "4 "sv, "5 "sv, "6 "sv, "7 "sv, "8 "sv};
constexpr std::array kStartupWaitTime = {"0 "sv, "5 "sv, "10 "sv, "15 "sv};

constexpr std::array kLbdDataSelector = {"1 bit LBD status"sv, "4 bit volt value"sv};

constexpr std::array kPreambleValue = {"0x55 "sv, "0xAA "sv};
constexpr std::array kPreambleMode = {"Each package"sv, "Each group"sv};

constexpr std::array kDataSize = {"0 "sv, "1 "sv, "2 "sv, "3 "sv, "4 "sv,
                                  "5 "sv, "6 "sv, "7 "sv, "8 "sv};
constexpr std::array kOnOffButtons = {"Single "sv, "Separated "sv};
constexpr std::array kDataInv = {"No Reverse "sv, "Reverse "sv};
// Unlike kDataInv, position 0 here is "Reverse ", so a keyInv of 0 shows "Reverse ".
constexpr std::array kKeyInv = {"Reverse "sv, "No Reverse "sv};
constexpr std::array kScanWaitTime = {"2 "sv, "4 "sv, "8 "sv, "16 "sv};

// Served only by WorkingModeEntries: it is not in kAllLists, and IndexField has no case for it.
constexpr std::array kWorkingMode = {"Online "sv, "Burn "sv, "Offline "sv};

// Every list that IndexField handles, one entry each (40 in all), for callers that walk all lists.
constexpr std::array kAllLists = {
    SettingList::Modulation,      SettingList::PaRamp,
    SettingList::PaCompensation,  SettingList::TrxMatchingNetwork,
    SettingList::TxPower,         SettingList::LbdVolt,
    SettingList::LedEnable,       SettingList::LedOutputLevel,
    SettingList::LedFlickerFrequency, SettingList::LedCurrentSelection,
    SettingList::Gpio0,           SettingList::Gpio1,
    SettingList::Power1,          SettingList::Power2,
    SettingList::Power3,          SettingList::DirectModeSync,
    SettingList::TimeToSleep,     SettingList::WayToEnterSleep,
    SettingList::WakeUpEdge,      SettingList::ClockPin,
    SettingList::AutoFreqHop,     SettingList::KeyDataFlush,
    SettingList::PacketSendingRules, SettingList::TimeOutToSleep,
    SettingList::PaInTxGap,       SettingList::CodeLength,
    SettingList::StartupWaitTime, SettingList::LbdEnable,
    SettingList::LbdDataSelector, SettingList::PreambleEnable,
    SettingList::PreambleValue,   SettingList::PreambleMode,
    SettingList::SyncEnable,      SettingList::StopBitEnable,
    SettingList::ButtonMode,      SettingList::DataSize,
    SettingList::OnOffButtons,    SettingList::DataInv,
    SettingList::KeyInv,          SettingList::ScanWaitTime,
};

// The tables have static storage at namespace scope, so the returned span stays valid after the
// call.
template <std::size_t N>
std::span<const std::string_view> Span(const std::array<std::string_view, N>& a) {
  return {a.data(), a.size()};
}

// Copies each view into an owning std::string.
std::vector<std::string> ToStrings(std::span<const std::string_view> entries) {
  return {entries.begin(), entries.end()};
}

}  // namespace

std::span<const SettingList> AllSettingLists() { return {kAllLists.data(), kAllLists.size()}; }

// The dialog control number of each list; 0 for a value that is no enumerator.
int SettingListControlId(SettingList list) {
  switch (list) {
    case SettingList::Modulation: return 1039;
    case SettingList::PaRamp: return 1042;
    case SettingList::PaCompensation: return 1128;
    case SettingList::TrxMatchingNetwork: return 1017;
    case SettingList::TxPower: return 1074;
    case SettingList::LbdVolt: return 1045;
    case SettingList::LedEnable: return 1046;
    case SettingList::LedOutputLevel: return 1047;
    case SettingList::LedFlickerFrequency: return 1048;
    case SettingList::LedCurrentSelection: return 1049;
    case SettingList::Gpio0: return 1050;
    case SettingList::Gpio1: return 1051;
    case SettingList::Power1: return 1076;
    case SettingList::Power2: return 1077;
    case SettingList::Power3: return 1078;
    case SettingList::DirectModeSync: return 1250;
    case SettingList::TimeToSleep: return 1213;
    case SettingList::WayToEnterSleep: return 1214;
    case SettingList::WakeUpEdge: return 1215;
    case SettingList::ClockPin: return 1251;
    case SettingList::AutoFreqHop: return 1096;
    case SettingList::KeyDataFlush: return 1217;
    case SettingList::PacketSendingRules: return 1220;
    case SettingList::TimeOutToSleep: return 1218;
    case SettingList::PaInTxGap: return 1216;
    case SettingList::CodeLength: return 1055;
    case SettingList::StartupWaitTime: return 1079;
    case SettingList::LbdEnable: return 1030;
    case SettingList::LbdDataSelector: return 1031;
    case SettingList::PreambleEnable: return 1001;
    case SettingList::PreambleValue: return 1124;
    case SettingList::PreambleMode: return 1003;
    case SettingList::SyncEnable: return 1005;
    case SettingList::StopBitEnable: return 1033;
    case SettingList::ButtonMode: return 1115;
    case SettingList::DataSize: return 1088;
    case SettingList::OnOffButtons: return 1087;
    case SettingList::DataInv: return 1089;
    case SettingList::KeyInv: return 1090;
    case SettingList::ScanWaitTime: return 1086;
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

// Empty for the seven lists whose entries depend on the settings or the profile; ListEntries
// builds those.
std::span<const std::string_view> FixedListEntries(SettingList list) {
  switch (list) {
    case SettingList::Modulation: return Span(kModulation);
    case SettingList::PaRamp: return Span(kEnableDisable);
    case SettingList::PaCompensation: return Span(kDisableEnable);
    case SettingList::TrxMatchingNetwork: return Span(kNetworks);
    case SettingList::LbdVolt: return Span(kLbdVolt);
    case SettingList::LedEnable: return Span(kDisableEnableBare);
    case SettingList::LedOutputLevel: return Span(kLedOutputLevel);
    case SettingList::LedFlickerFrequency: return Span(kLedFlicker);
    case SettingList::LedCurrentSelection: return Span(kLedCurrent);
    case SettingList::DirectModeSync: return Span(kDirectMode);
    case SettingList::TimeToSleep: return Span(kTimeToSleep);
    case SettingList::WayToEnterSleep: return Span(kWayToEnterSleep);
    case SettingList::WakeUpEdge: return Span(kWakeUpEdge);
    case SettingList::ClockPin: return Span(kClockPin);
    case SettingList::AutoFreqHop: return Span(kEnableDisable);
    case SettingList::KeyDataFlush: return Span(kKeyDataFlush);
    case SettingList::PacketSendingRules: return Span(kPacketSendingRules);
    case SettingList::TimeOutToSleep: return Span(kTimeOutToSleep);
    case SettingList::PaInTxGap: return Span(kPaInTxGap);
    case SettingList::CodeLength: return Span(kCodeLength);
    case SettingList::StartupWaitTime: return Span(kStartupWaitTime);
    case SettingList::LbdEnable: return Span(kDisableEnableBare);
    case SettingList::LbdDataSelector: return Span(kLbdDataSelector);
    case SettingList::PreambleEnable: return Span(kDisableEnable);
    case SettingList::PreambleValue: return Span(kPreambleValue);
    case SettingList::PreambleMode: return Span(kPreambleMode);
    case SettingList::SyncEnable: return Span(kDisableEnable);
    case SettingList::StopBitEnable: return Span(kDisableEnable);
    case SettingList::DataSize: return Span(kDataSize);
    case SettingList::OnOffButtons: return Span(kOnOffButtons);
    case SettingList::DataInv: return Span(kDataInv);
    case SettingList::KeyInv: return Span(kKeyInv);
    case SettingList::ScanWaitTime: return Span(kScanWaitTime);
    case SettingList::TxPower:
    case SettingList::Gpio0:
    case SettingList::Gpio1:
    case SettingList::Power1:
    case SettingList::Power2:
    case SettingList::Power3:
    case SettingList::ButtonMode:
      return {};
  }
  return {};
}

// Builds the power steps from the network's highest down to 0, one dB each, each text with a
// trailing blank. For +13 this gives "+13 ", "+12 ", ..., "+1 ", "0 ", which is 14 entries, so
// index 0 is the highest power. Any other network value gives an empty list.
std::vector<std::string> TxPowerEntries(int network) {
  int highest = 0;
  if (network == kNetworkPlus13) {
    highest = 13;
  } else if (network == kNetworkPlus18) {
    highest = 18;
  } else {
    return {};
  }
  std::vector<std::string> entries;
  // The highest steps plus the "0 " entry.
  entries.reserve(static_cast<std::size_t>(highest) + 1);
  for (int dbm = highest; dbm >= 1; --dbm) entries.push_back("+" + std::to_string(dbm) + " ");
  entries.emplace_back("0 ");
  return entries;
}

// A clock-carrying pin offers only "clock", so its only valid index is 0; otherwise the pin offers
// NA, Frequency and PA.
std::vector<std::string> GpioEntries(bool carriesClock) {
  if (carriesClock) return {std::string(kGpioClock)};
  return ToStrings(Span(kGpio));
}

// True only in Direct mode with synchronous data and the clock routed to this pin. gpio is
// compared with clockPin, so pass sel::kClockGpio0 or sel::kClockGpio1.
bool GpioCarriesClock(const S_RadioSettings& settings, int gpio) {
  return settings.directMode && settings.directModeSync == sel::kSynchronous &&
         settings.clockPin == gpio;
}

// Entries as the lists show them now, in a fresh vector on each call: built from the settings and
// profile for the dependent lists, and copied from the fixed tables otherwise.
std::vector<std::string> ListEntries(SettingList list, const S_RadioSettings& settings,
                                     const ModelProfile& profile) {
  switch (list) {
    case SettingList::TxPower:
      return TxPowerEntries(settings.trxMatchingNetwork);
    case SettingList::Gpio0:
      return GpioEntries(GpioCarriesClock(settings, sel::kClockGpio0));
    case SettingList::Gpio1:
      return GpioEntries(GpioCarriesClock(settings, sel::kClockGpio1));
    case SettingList::Power1:
    case SettingList::Power2:
    case SettingList::Power3: {
      // An out-of-range network gives an empty list before PaLevelListEntries is asked; an empty
      // optional from that lookup also gives an empty list.
      if (settings.trxMatchingNetwork < 0 || settings.trxMatchingNetwork >= kNetworkCount) {
        return {};
      }
      auto entries = PaLevelListEntries(profile.paLevelTexts, settings.trxMatchingNetwork,
                                        settings.txPower);
      return entries ? *entries : std::vector<std::string>{};
    }
    case SettingList::ButtonMode: {
      std::vector<std::string> entries;
      // One entry per key mode of the profile, in its order, so a buttonMode index is a position
      // in profile.keys.modes.
      for (const KeyMode& mode : profile.keys.modes) entries.push_back(mode.text);
      return entries;
    }
    default:
      return ToStrings(FixedListEntries(list));
  }
}

namespace {

// One switch for both the const and the mutable access.
template <typename Settings>
auto& IndexField(SettingList list, Settings& s) {
  // Returns a reference into s. With a const record this is a const int&, which SelectedIndex
  // copies.
  switch (list) {
    case SettingList::Modulation: return s.modulation;
    case SettingList::PaRamp: return s.paRamp;
    case SettingList::PaCompensation: return s.paCompensation;
    case SettingList::TrxMatchingNetwork: return s.trxMatchingNetwork;
    case SettingList::TxPower: return s.txPower;
    case SettingList::LbdVolt: return s.lbdVolt;
    case SettingList::LedEnable: return s.ledEnable;
    case SettingList::LedOutputLevel: return s.ledOutputLevel;
    case SettingList::LedFlickerFrequency: return s.ledFlickerFrequency;
    case SettingList::LedCurrentSelection: return s.ledCurrentSelection;
    case SettingList::Gpio0: return s.gpio0;
    case SettingList::Gpio1: return s.gpio1;
    case SettingList::Power1: return s.power1;
    case SettingList::Power2: return s.power2;
    case SettingList::Power3: return s.power3;
    case SettingList::DirectModeSync: return s.directModeSync;
    case SettingList::TimeToSleep: return s.timeToSleep;
    case SettingList::WayToEnterSleep: return s.wayToEnterSleep;
    case SettingList::WakeUpEdge: return s.wakeUpEdge;
    case SettingList::ClockPin: return s.clockPin;
    case SettingList::AutoFreqHop: return s.autoFreqHop;
    case SettingList::KeyDataFlush: return s.keyDataFlush;
    case SettingList::PacketSendingRules: return s.packetSendingRules;
    case SettingList::TimeOutToSleep: return s.timeOutToSleep;
    case SettingList::PaInTxGap: return s.paInTxGap;
    case SettingList::CodeLength: return s.codeLength;
    case SettingList::StartupWaitTime: return s.startupWaitTime;
    case SettingList::LbdEnable: return s.lbdEnable;
    case SettingList::LbdDataSelector: return s.lbdDataSelector;
    case SettingList::PreambleEnable: return s.preambleEnable;
    case SettingList::PreambleValue: return s.preambleValue;
    case SettingList::PreambleMode: return s.preambleMode;
    case SettingList::SyncEnable: return s.syncEnable;
    case SettingList::StopBitEnable: return s.stopBitEnable;
    case SettingList::ButtonMode: return s.buttonMode;
    case SettingList::DataSize: return s.dataSize;
    case SettingList::OnOffButtons: return s.onOffButtons;
    case SettingList::DataInv: return s.dataInv;
    case SettingList::KeyInv: return s.keyInv;
    case SettingList::ScanWaitTime: return s.scanWaitTime;
  }
  return s.modulation;  // not reached: every enumerator is handled above
}

}  // namespace

// A writable reference for storing a selection; SelectListIndex writes through it only after
// checking the index.
int& SelectedIndexField(SettingList list, S_RadioSettings& settings) {
  return IndexField(list, settings);
}

int SelectedIndex(SettingList list, const S_RadioSettings& settings) {
  return IndexField(list, settings);
}

// Empty when the stored index is negative or past the entries the list has for the current
// settings. For example, TX power index 15 is valid under +18 (19 entries) but gives no text under
// +13 (14 entries).
std::string SelectedText(SettingList list, const S_RadioSettings& settings,
                         const ModelProfile& profile) {
  const int index = SelectedIndex(list, settings);
  if (index < 0) return {};
  const std::vector<std::string> entries = ListEntries(list, settings, profile);
  if (static_cast<std::size_t>(index) >= entries.size()) return {};
  return entries[static_cast<std::size_t>(index)];
}

// Stores index only when it is a position in the list as the current settings build it, and
// kNoSelection otherwise. Set TrxMatchingNetwork before TxPower, and both before Power1..3, or a
// valid index is refused; for example, index 15 under the +13 network (14 entries) stores
// kNoSelection.
void SelectListIndex(SettingList list, int index, S_RadioSettings& settings,
                     const ModelProfile& profile) {
  const std::size_t count = ListEntries(list, settings, profile).size();
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < count;
  SelectedIndexField(list, settings) = inside ? index : kNoSelection;
}

// The working-mode texts Online, Burn and Offline, at positions 0 to 2.
std::span<const std::string_view> WorkingModeEntries() { return Span(kWorkingMode); }

}  // namespace kv::core
