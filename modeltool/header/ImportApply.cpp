// Replays import steps on a settings record: what each control change and
// handler does to the values the register computation reads.
#include "ImportSteps.h"
#include "modeltool/core/SettingChecks.h"
#include "modeltool/core/SettingDefaults.h"
#include "shared/text/TextNumbers.h"

namespace kv::header {
namespace {

using core::SettingList;
namespace sel = core::sel;

// Applies the replayed steps to one settings record, held by reference, so the caller's record
// changes in place. previousNetwork_ starts at the record's matching network, so the first
// MatchingNetworkChanged shifts the TX power only when the network really changed.
class SettingsReplay final : public StepReplay {
 public:
  SettingsReplay(const core::ModelProfile& profile, core::S_RadioSettings& settings)
      : profile_(profile), s_(settings), previousNetwork_(settings.trxMatchingNetwork) {}

 private:
  void CheckMode(bool direct) override { s_.directMode = direct; }
  void Select(SettingList list, int index) override { core::SelectListIndex(list, index, s_, profile_); }
  // The pin arguments play no part here; both GPIO lists are reset.
  void ClockPin(int, int) override { ResetGpioLists(); }

  // Texts are stored exactly as given, with no checks; a key code whose index is outside the key
  // array is dropped.
  void SetText(const S_ApplyStep& step) override {
    switch (step.field) {
      case TextField::Frequency: s_.frequency = step.text; break;
      case TextField::XtalFrequency: s_.xtalFrequency = step.text; break;
      case TextField::DataRate: s_.dataRate = step.text; break;
      case TextField::Deviation: s_.deviation = step.text; break;
      case TextField::ChannelStep: s_.channelStep = step.text; break;
      case TextField::GroupNumber: s_.groupNumber = step.text; break;
      case TextField::HoppingNumber: s_.hoppingNumber = step.text; break;
      case TextField::PacketNumber: s_.packetNumber = step.text; break;
      case TextField::GroupInterval: s_.groupInterval = step.text; break;
      case TextField::Code0: s_.code0 = step.text; break;
      case TextField::Code1: s_.code1 = step.text; break;
      case TextField::PreambleLength: s_.preambleLength = step.text; break;
      // Setting a length clears its value, so a value step has to come after its length step.
      case TextField::SyncLength:
        s_.syncLength = step.text;
        s_.syncValue = "0";  // the length's text change resets the value
        break;
      case TextField::SyncValue: s_.syncValue = step.text; break;
      case TextField::IdLength:
        s_.idLength = step.text;
        s_.idValue = "0";  // likewise on the ID/ADDR page
        break;
      case TextField::IdValue: s_.idValue = step.text; break;
      case TextField::KeyCode:
        if (step.keyIndex >= 0 && static_cast<std::size_t>(step.keyIndex) < core::kKeyCount) {
          s_.keyCode[static_cast<std::size_t>(step.keyIndex)] = step.text;
        }
        break;
    }
  }

  // WM_CLOCK_PIN refills both GPIO lists and selects entry 0 in each.
  void ResetGpioLists() {
    s_.gpio0 = sel::kGpioNa;
    s_.gpio1 = sel::kGpioNa;
  }

  // The selections stay as they are when there is no matching network or the profile gives no
  // entries for it and the TX power. Otherwise all three power lists select entry 0, or
  // kNoSelection when the list is empty.
  void FillPaLevelLists() {
    if (s_.trxMatchingNetwork < 0) return;
    const auto entries =
        core::PaLevelListEntries(profile_.paLevelTexts, s_.trxMatchingNetwork, s_.txPower);
    if (!entries) return;
    const int first = entries->empty() ? core::kNoSelection : 0;
    s_.power1 = s_.power2 = s_.power3 = first;
  }

  // A change to kNetworkPlus13 moves the TX power index down by five, floored at 0 (7 becomes 2, 3
  // becomes 0). A change to kNetworkPlus18 moves it up by five (2 becomes 7). On every call,
  // changed or not, the previous network is updated and the PA level lists are refilled.
  void MatchingNetworkChanged() {
    const int network = s_.trxMatchingNetwork;
    if (network != previousNetwork_) {
      const int b = s_.txPower;
      if (network == core::kNetworkPlus13) {
        core::SelectListIndex(SettingList::TxPower, b > 4 ? b - 5 : 0, s_, profile_);
      } else if (network == core::kNetworkPlus18) {
        core::SelectListIndex(SettingList::TxPower, b + 5, s_, profile_);
      }
    }
    previousNetwork_ = network;
    FillPaLevelLists();
  }

  // The page reads its integer fields from their edits.
  void ReadBasicIntegers() {
    const std::string& text = s_.groupNumber;
    // The validated group number is updated only when the text holds nothing but signs, digits and
    // blanks; otherwise it keeps its earlier value.
    const bool integer = !text.empty() && text.find_first_not_of("+-0123456789 ") == std::string::npos;
    if (integer) s_.groupNumberValidated = kv::text::ParseInteger(text);
  }

  // A code is checked only for code lengths 0 to 7; a code that does not fit the length becomes
  // "00".
  void CheckCode(std::string& code) {
    ReadBasicIntegers();
    const int length = s_.codeLength;
    if (length < 0 || length > 7) return;
    if (!core::CodeFits(length, code)) code = "00";
  }

  // Each handler makes the changes its window would make to the values the register computation
  // reads. ModulationChanged and AutoFreqHopChanged leave the texts alone for any selection they
  // do not name.
  void Run(ImportHandler handler) override {
    switch (handler) {
      case ImportHandler::ClickedDirect:
        core::SetDirectPanelDefaults(s_);
        s_.directMode = true;
        ResetGpioLists();
        break;
      case ImportHandler::ClickedPacket:
        core::SetPacketPageDefaults(profile_, s_);
        s_.directMode = false;
        ResetGpioLists();
        break;
      case ImportHandler::ModulationChanged:
        if (s_.modulation == sel::kOok) {
          s_.dataRate = "1.00";
          s_.deviation = "NA";
        } else if (s_.modulation == sel::kGfsk || s_.modulation == sel::kFsk) {
          s_.dataRate = "10.00";
          s_.deviation = "20.00";
        }
        break;
      case ImportHandler::MatchingNetworkChanged:
        MatchingNetworkChanged();
        break;
      case ImportHandler::FillPaLevelLists:
        FillPaLevelLists();
        break;
      case ImportHandler::AutoFreqHopChanged:
        if (s_.autoFreqHop == sel::kEnableFirst) {
          s_.groupNumber = "2";
          s_.hoppingNumber = "2";
          s_.groupNumberValidated = 2;
        } else if (s_.autoFreqHop == sel::kDisableSecond) {
          s_.groupNumber = "1";
          s_.hoppingNumber = "4";
          s_.groupNumberValidated = 1;
        }
        break;
      case ImportHandler::CodeLengthChanged:
        s_.code0 = "00";
        s_.code1 = "01";
        break;
      case ImportHandler::Code0KillFocus:
        CheckCode(s_.code0);
        break;
      case ImportHandler::Code1KillFocus:
        CheckCode(s_.code1);
        break;
      case ImportHandler::SyncEnableChanged:
        if (s_.syncEnable == sel::kEnableSecond) s_.syncValue = "0";
        break;
      case ImportHandler::AddrLengthChanged:
        s_.idValue = "0";
        break;
      case ImportHandler::ButtonModeChanged:
        // The data size is taken from the profile only when the selected button mode exists there.
        if (const core::KeyMode* mode = profile_.KeyModeAt(s_.buttonMode)) s_.dataSize = mode->dataSize;
        break;
      case ImportHandler::DirectModeChanged:
        ResetGpioLists();  // both directions send WM_CLOCK_PIN
        break;
      case ImportHandler::LedEnableChanged:
      case ImportHandler::UpdatePaPowerControls:
      case ImportHandler::PacketRulesChanged:
      case ImportHandler::PreambleEnableChanged:
      case ImportHandler::PreambleLengthChanged:
      case ImportHandler::PreambleValueChanged:
      case ImportHandler::StopBitEnableChanged:
      case ImportHandler::DataSizeChanged:
      case ImportHandler::LbdEnableChanged:
      case ImportHandler::LbdDataSelectorChanged:
      case ImportHandler::DirectPanelRepaint:
        break;  // labels, enabling and pictures only
    }
  }

  const core::ModelProfile& profile_;
  core::S_RadioSettings& s_;
  int previousNetwork_;
};

}  // namespace

void ApplyImportSteps(const std::vector<S_ApplyStep>& steps, const core::ModelProfile& profile,
                      core::S_RadioSettings& settings) {
  // A temporary replay applies the steps to the caller's record.
  SettingsReplay(profile, settings).ReplayAll(steps);
}

}  // namespace kv::header
