/*
 * Replays import steps on the live windows through a private StepReplay subclass. The subclass
 * handles the replay's calls for mode checks, the clock-pin message, list selections, edit texts
 * and handler runs. ApplyImportStepsToWindows builds one for the given dialog and hands it the
 * steps. A fixed table sends each setting list and text field to the main dialog, the Direct panel
 * or one packet page of the tab host. A step whose window is missing at that moment is skipped,
 * not treated as an error. Only the dialog reference is kept, because the Packet and Direct
 * handlers can replace the tab host and the panel mid-replay.
 */
#include "ImportWindows.h"

#include "modeltool/core/SettingLists.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui::headerfile {
namespace {

using core::SettingList;
using header::ImportHandler;
using header::TextField;

// Tab indexes of the packet pages.
enum Page { kBasic = 0, kPreamble = 1, kSync = 2, kAddr = 3, kKey = 4, kLbd = 5, kStopBit = 6 };

// Holds nothing but the main dialog, so every override finds its target windows afresh from it.
class WindowReplay final : public header::StepReplay {
 public:
  explicit WindowReplay(ModelMainDialog& dlg) : dlg_(dlg) {}

 private:
  // Both mode buttons are set as a pair so that exactly one is checked. Only the check marks
  // change here; running the mode's click handler is Run's ClickedDirect or ClickedPacket case.
  void CheckMode(bool direct) override {
    dlg_.SetCheck(logic::id::kDirect, direct);
    dlg_.SetCheck(logic::id::kPacket, !direct);
  }
  // The step's two values go unchanged into the WM_CLOCK_PIN message's parameters, widened to the
  // platform parameter types.
  void ClockPin(int wParam, int lParam) override {
    dlg_.SendMessage(logic::WM_CLOCK_PIN, static_cast<platform::WParam>(wParam), static_cast<platform::LParam>(lParam));
  }

  // The page windows are looked up at every step: the Packet and Direct
  // handlers replace the tab host and the panel.
  platform::Dialog* PageWindow(int page) const {
    // There is no tab host here when packetPages() returns null; every caller then drops its step.
    pages::CDIALOGTAB* host = dlg_.packetPages();
    if (host == nullptr) return nullptr;
    // page must be one of the Page indexes below kPageCount. The slot stays null until the host's
    // OnInitDialog has made that page, and callers treat null as "skip".
    return host->pages[static_cast<std::size_t>(page)];
  }

  // The control id comes separately from SettingListControlId, so the window chosen here must be
  // the one that holds a control of that id.
  platform::Dialog* ListWindow(SettingList list) const {
    switch (list) {
      case SettingList::Modulation:
      case SettingList::PaRamp:
      case SettingList::PaCompensation:
      case SettingList::TrxMatchingNetwork:
      case SettingList::TxPower:
      case SettingList::LbdVolt:
      case SettingList::LedEnable:
      case SettingList::LedOutputLevel:
      case SettingList::LedFlickerFrequency:
      case SettingList::LedCurrentSelection:
      case SettingList::Gpio0:
      case SettingList::Gpio1:
      case SettingList::Power1:
      case SettingList::Power2:
      case SettingList::Power3:
        return &dlg_;
      case SettingList::DirectModeSync:
      case SettingList::TimeToSleep:
      case SettingList::WayToEnterSleep:
      case SettingList::WakeUpEdge:
      case SettingList::ClockPin:
        // Null when the Direct panel does not exist; Select then drops the step.
        return dlg_.directWindow();
      case SettingList::AutoFreqHop:
      case SettingList::KeyDataFlush:
      case SettingList::PacketSendingRules:
      case SettingList::TimeOutToSleep:
      case SettingList::PaInTxGap:
      case SettingList::CodeLength:
      case SettingList::StartupWaitTime:
        return PageWindow(kBasic);
      case SettingList::LbdEnable:
      case SettingList::LbdDataSelector:
        return PageWindow(kLbd);
      case SettingList::PreambleEnable:
      case SettingList::PreambleValue:
      case SettingList::PreambleMode:
        return PageWindow(kPreamble);
      case SettingList::SyncEnable:
        return PageWindow(kSync);
      case SettingList::StopBitEnable:
        return PageWindow(kStopBit);
      case SettingList::ButtonMode:
      case SettingList::DataSize:
      case SettingList::OnOffButtons:
      case SettingList::DataInv:
      case SettingList::KeyInv:
      case SettingList::ScanWaitTime:
        return PageWindow(kKey);
    }
    // Reached only for a value outside the enumerators; the caller then drops the step.
    return nullptr;
  }

  // Looks up the window and the list's control, then selects the index.
  void Select(SettingList list, int index) override {
    platform::Dialog* window = ListWindow(list);
    if (window == nullptr) return;
    const int control = core::SettingListControlId(list);
    // An index the list does not hold leaves it without selection.
    const bool inList = index >= 0 && index < window->Count(control);
    // Example: with 4 items, index 3 is selected, while index 4 or -2 selects -1.
    window->SetCurSel(control, inList ? index : -1);
  }

  void SetText(const header::S_ApplyStep& step) override {
    // Stays null for any field the switch does not name, and also when a page window is absent, so
    // the text is not set.
    platform::Dialog* window = nullptr;
    int control = 0;
    switch (step.field) {
      case TextField::Frequency: window = &dlg_; control = logic::id::kFrequency; break;
      case TextField::XtalFrequency: window = &dlg_; control = logic::id::kXtal; break;
      case TextField::DataRate: window = &dlg_; control = logic::id::kDataRate; break;
      case TextField::Deviation: window = &dlg_; control = logic::id::kDeviation; break;
      case TextField::ChannelStep: window = &dlg_; control = logic::id::kChannelStep; break;
      case TextField::GroupNumber: window = PageWindow(kBasic); control = logic::pages::id::kGroupNumber; break;
      case TextField::HoppingNumber: window = PageWindow(kBasic); control = logic::pages::id::kHoppingNumber; break;
      case TextField::PacketNumber: window = PageWindow(kBasic); control = logic::pages::id::kPacketNumber; break;
      case TextField::GroupInterval: window = PageWindow(kBasic); control = logic::pages::id::kGroupInterval; break;
      case TextField::Code0: window = PageWindow(kBasic); control = logic::pages::id::kCode0; break;
      case TextField::Code1: window = PageWindow(kBasic); control = logic::pages::id::kCode1; break;
      case TextField::PreambleLength: window = PageWindow(kPreamble); control = logic::pages::id::kPreambleLength; break;
      case TextField::SyncLength: window = PageWindow(kSync); control = logic::pages::id::kSyncLength; break;
      case TextField::SyncValue: window = PageWindow(kSync); control = logic::pages::id::kSyncValue; break;
      case TextField::IdLength: window = PageWindow(kAddr); control = logic::pages::id::kAddrLength; break;
      case TextField::IdValue: window = PageWindow(kAddr); control = logic::pages::id::kAddrValue; break;
      case TextField::KeyCode:
        // The key index picks the edit from kKeyCodeEdit. One outside 0..kKeyCount-1 returns here,
        // so it never reaches that table.
        if (step.keyIndex < 0 || static_cast<std::size_t>(step.keyIndex) >= core::kKeyCount) return;
        window = PageWindow(kKey);
        control = logic::pages::id::kKeyCodeEdit[step.keyIndex];
        break;
    }
    // Setting an edit's text runs its change handler, as the import expects.
    if (window != nullptr) window->SetText(control, step.text);
  }

  // Handlers that belong to the main dialog or the Direct panel are dispatched first and return.
  // Every other handler belongs to a packet page and needs the tab host.
  void Run(ImportHandler handler) override {
    using platform::Notify;
    // Both are fetched once per call. A handler run here may replace them, but each case returns
    // straight after its one call, so the stale pointers are not used again.
    pages::CDIALOGTAB* host = dlg_.packetPages();
    direct::DirectPanelWindow* panel = dlg_.directWindow();
    // The main dialog's own handlers run as its controls' notifications.
    switch (handler) {
      // Command acts as a click on the mode button, so the main dialog switches mode through its
      // usual handler.
      case ImportHandler::ClickedDirect: dlg_.Command(logic::id::kDirect); return;
      case ImportHandler::ClickedPacket: dlg_.Command(logic::id::kPacket); return;
      case ImportHandler::ModulationChanged: dlg_.Fire(logic::id::kModulation, Notify::SelChange); return;
      case ImportHandler::MatchingNetworkChanged: dlg_.Fire(logic::id::kNetwork, Notify::SelChange); return;
      // The TX power choice fills the PA level lists for the network and step now selected.
      case ImportHandler::FillPaLevelLists: dlg_.Fire(logic::id::kTxPower, Notify::SelChange); return;
      case ImportHandler::LedEnableChanged: dlg_.Fire(logic::id::kLedEnable, Notify::SelChange); return;
      // The PA power controls are refreshed through the GPIO0 list's selection-change
      // notification.
      case ImportHandler::UpdatePaPowerControls: dlg_.Fire(logic::id::kGpio0, Notify::SelChange); return;
      case ImportHandler::DirectModeChanged:
        // The panel's direct-mode handler is called on its logic; with no panel the step is
        // dropped.
        if (panel != nullptr) panel->Panel().OnCbnSelchangeDirectMode();
        return;
      case ImportHandler::DirectPanelRepaint:
        if (panel != nullptr) panel->Redraw();
        return;
      default:
        break;
    }
    // Only basicPage is tested, because the host's OnInitDialog sets all seven page pointers in
    // the same run, one after another.
    if (host == nullptr || host->basicPage == nullptr) return;
    switch (handler) {
      case ImportHandler::AutoFreqHopChanged: host->basicPage->OnCbnSelchangeAutoFreqHop(); break;
      case ImportHandler::PacketRulesChanged: host->basicPage->OnCbnSelchangePacketRules(); break;
      case ImportHandler::CodeLengthChanged: host->basicPage->OnCbnSelchangeCodeLength(); break;
      // The kill-focus handlers are called directly, so the code fields' checks run without any
      // real focus change.
      case ImportHandler::Code0KillFocus: host->basicPage->OnEnKillfocusCode0(); break;
      case ImportHandler::Code1KillFocus: host->basicPage->OnEnKillfocusCode1(); break;
      case ImportHandler::PreambleEnableChanged: host->preamblePage->OnCbnSelchangePreambleEnable(); break;
      case ImportHandler::PreambleLengthChanged: host->preamblePage->OnEnChangePreambleLength(); break;
      case ImportHandler::PreambleValueChanged: host->preamblePage->OnCbnSelchangePreambleValue(); break;
      case ImportHandler::SyncEnableChanged: host->syncPage->OnCbnSelchangeSyncEnable(); break;
      case ImportHandler::StopBitEnableChanged: host->stopBitPage->OnCbnSelchangeStopBitEnable(); break;
      case ImportHandler::AddrLengthChanged: host->addrPage->OnEnChangeAddrLength(); break;
      case ImportHandler::ButtonModeChanged: host->keyPage->OnCbnSelchangeButtonMode(); break;
      case ImportHandler::DataSizeChanged: host->keyPage->OnCbnSelchangeDataSize(); break;
      case ImportHandler::LbdEnableChanged: host->lbdPage->OnCbnSelchangeLbdEnable(); break;
      case ImportHandler::LbdDataSelectorChanged: host->lbdPage->OnCbnSelchangeDataSelector(); break;
      default: break;
    }
  }

  ModelMainDialog& dlg_;
};

}  // namespace

// Builds a replay bound to this dialog for this one call; no state is carried from one import to
// the next.
void ApplyImportStepsToWindows(ModelMainDialog& dlg, const std::vector<header::S_ApplyStep>& steps) {
  WindowReplay(dlg).ReplayAll(steps);
}

}  // namespace kv::ui::headerfile
