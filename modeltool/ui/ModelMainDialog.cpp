/*
 * Runs the model tool's main dialog for any model, with the profile's rules deciding which
 * handlers, lists and windows exist. The constructor builds the window from the profile and look;
 * OnInitDialog then sets the scroll range, attaches the strip buttons, wires the handlers, and
 * gives the connection controller the MayStartOperation and HoldSettings guards. It also creates
 * the tab host and/or Direct panel before setting the start values. ReadSettings gathers every
 * window's fields into one settings record, which RefreshRegisters, SettingsReadyToSend and the
 * operation guards build on. OnSize and the scroll handlers keep scroll_ in step with the bars and
 * shift the client by pixel deltas.
 */
#include "ModelMainDialog.h"

#include <QPainter>

#include "AboutDlg.h"
#include "COwerButton.h"
#include "CatalogueLauncher.h"
#include "modeltool/logic/MainDialogIds.h"
#include "MainDialogTemplate.h"
#include "modeltool/logic/ModelMessages.h"
#include "ToolIcon.h"
#include "connect/ConnectTexts.h"
#include "connect/ConnectionController.h"
#include "connect/IdPageWiring.h"
#include "customburn/CustomBurnCommand.h"
#include "headerfile/HeaderCommands.h"
#include "connect/OperationRows.h"
#include "modeltool/core/SettingChecks.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "toolui/ExitQuestion.h"
#include "toolui/TypoWarning.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/WindowFocus.h"

namespace kv::ui {

// WM_UPDATE_SLEEP_TIME and WM_CLOCK_PIN are numbered from kPrivateMessageBase, so a base that
// differs from the platform's first private message stops the build.
static_assert(logic::kPrivateMessageBase == platform::kWmUser, "private messages start at the platform's first");

namespace {

// Passed as the first colour to SetColours for every strip button, beside each entry's own normal
// fill.
constexpr ColourRef kStripPressed = 0xFFFFFF;

// Index i here is also index i of strip_: AttachStripButtons stores the button for entry i there,
// and ShowPacketSummary reads its fill back by the same index.
struct StripColour {
  int id;
  ColourRef normal;
};
// Fills of the packet strip while not pressed.
constexpr std::array<StripColour, 6> kStripColours = {{
    {logic::id::kStripPreamble, 0xFAED76},
    {logic::id::kStripHeadSync, 0xC6F4FB},
    {logic::id::kStripIdAddr, 0xC09AAB},
    {logic::id::kStripKeyValue, 0x61BB9D},
    {logic::id::kStripLbd, 0xDADCF2},
    {logic::id::kStripStopBit, 0x79A5EC},
}};

// The main dialog's own setting controls (a model lacks some of them).
constexpr int kSettingControls[] = {
    logic::id::kFrequency,   logic::id::kXtal,     logic::id::kModulation, logic::id::kDataRate,       logic::id::kDeviation,
    logic::id::kPaRamp,      logic::id::kPaCompensation, logic::id::kNetwork, logic::id::kTxPower,     logic::id::kChannelStep,
    logic::id::kLbdVolt,     logic::id::kLedEnable, logic::id::kLedOutputLevel, logic::id::kLedFlicker, logic::id::kLedCurrent,
    logic::id::kGpio0,       logic::id::kGpio1,    logic::id::kPower1,     logic::id::kPower2,         logic::id::kPower3,
    logic::id::kDirect,      logic::id::kPacket,
};

// Turns a main-settings refusal into the control that takes the focus; any value outside the
// listed enumerators falls through to the frequency edit.
int FieldControl(core::MainField field) {
  switch (field) {
    case core::MainField::kFrequency: return logic::id::kFrequency;
    case core::MainField::kXtal: return logic::id::kXtal;
    case core::MainField::kDataRate: return logic::id::kDataRate;
    case core::MainField::kDeviation: return logic::id::kDeviation;
    case core::MainField::kChannelStep: return logic::id::kChannelStep;
  }
  return logic::id::kFrequency;
}

// Shown by StepValueReadyToSend when the ID/ADDR page reports a Step Value that is not whole.
constexpr std::string_view kStepValueText = "ID Step Value must be a whole number from -2147483648 to 4294967295!";

// Each row is {list, label, unit}, so column 0 is the list that SetItems and SetCurSel act on;
// rows 1 and 2 are always shown or hidden together.
constexpr int kPowerRows[3][3] = {
    {logic::id::kPower1, logic::id::kPower1Label, logic::id::kPower1Unit},
    {logic::id::kPower2, logic::id::kPower2Label, logic::id::kPower2Unit},
    {logic::id::kPower3, logic::id::kPower3Label, logic::id::kPower3Unit},
};
// Shown and hidden with the strip by ShowPacketSummary; the bare numbers are used as they stand.
constexpr int kSummaryControls[] = {
    logic::id::kSumPreambleLength, logic::id::kSumPreambleValue, logic::id::kSumSyncLength, logic::id::kSumSyncValue,
    logic::id::kSumIdLength,       logic::id::kSumIdValue,       logic::id::kSumLbdBits,    logic::id::kSumButtonMode,
    logic::id::kSumDataSize,       logic::id::kSumStopDisable,   logic::id::kSumStopLength, logic::id::kSumStopValue,
    1194, 1195, 1197, 1198, 1199, 1200, 1207, 1208, 1209, 1210, 1211, 1212,
};

// Clears first, so each item's index equals its place in `items`; the old selection is lost and
// callers set one afterwards.
void SetItems(platform::Dialog& dlg, int listId, const std::vector<std::string>& items) {
  dlg.ResetContent(listId);
  for (const std::string& item : items) dlg.AddString(listId, item);
}

// `known` is false for Top, Bottom, EndScroll and any unlisted code; the returned move is then
// meaningless and callers skip their own step.
ScrollMove ToAction(platform::ScrollCode code, bool& known) {
  known = true;
  switch (code) {
    case platform::ScrollCode::LineUp: return ScrollMove::LineUp;
    case platform::ScrollCode::LineDown: return ScrollMove::LineDown;
    case platform::ScrollCode::PageUp: return ScrollMove::PageUp;
    case platform::ScrollCode::PageDown: return ScrollMove::PageDown;
    case platform::ScrollCode::ThumbTrack: return ScrollMove::ThumbTrack;
    case platform::ScrollCode::ThumbPosition: return ScrollMove::ThumbPosition;
    case platform::ScrollCode::Top:
    case platform::ScrollCode::Bottom:
    case platform::ScrollCode::EndScroll: break;
  }
  known = false;
  return ScrollMove::ThumbPosition;
}

// All four fields must match; OnSize uses this to skip SetScrollInfo calls, because setting the
// information shows the bar.
bool SameScroll(const platform::Dialog::ScrollInfo& info, const ScrollState& state) {
  return info.min == state.minimum && info.max == state.maximum && info.page == state.page &&
         info.pos == state.position;
}

}  // namespace

// The template is built before the base class runs. `look`, `context` and `link` are held by
// reference, so they must outlive the dialog. connection_ is constructed after header_ and
// customBurn_, matching the declaration order, and its callback rebuilds the registers from the
// current settings.
ModelMainDialog::ModelMainDialog(core::ModelContext& context, const ModelLook& look,
                                 serial::CSerialLink& link, QWidget* owner)
    : platform::Dialog(MainDialogTemplate(context.profile(), look), owner),
      context_(context),
      look_(look),
      link_(link),
      header_(std::make_unique<headerfile::HeaderCommands>(*this)),
      customBurn_(std::make_unique<customburn::CustomBurnCommand>(*this)),
      connection_(std::make_unique<ConnectionController>(*this, context_, link_,
                                                         [this] { RefreshRegisters(); })) {
  // On a screen lower than the dialog its client scrolls.
  SetFitToScreen(true);
}

ModelMainDialog::~ModelMainDialog() = default;

void ModelMainDialog::OnInitDialog() {
  const core::CalcRules& rules = profile().rules;
  // The scroll range waits hidden until a size change sets its own.
  ShowScrollBar(false);
  ScrollInfo info = GetScrollInfo();
  info.max = look_.scrollMaximum;
  info.page = look_.scrollPage;
  SetScrollInfo(info);
  ShowScrollBar(false);
  // scroll_ and widthScroll_ start equal; OnSize later replaces both from the width.
  scroll_ = {info.min, info.max, info.page, info.pos};
  widthScroll_ = scroll_;
  setMaximumSize(kMaxTrackWidth, kMaxTrackHeight);
  setWindowIcon(ToolIcon());

  // The strip controls are replaced by owner-drawn buttons before any handler or window uses them.
  if (rules.packetMode) AttachStripButtons();
  WireHandlers();

  connection_->OnInitDialog();
  // The page is reached through a getter, not a stored pointer, because tabHost_ is created below
  // and destroyed and recreated by OnBnClickedPacket.
  WireIdPage(*connection_, [this] { return tabHost_.get(); });
  // The controller asks MayStartOperation before an operation starts and calls HoldSettings around
  // it.
  connection_->guards().mayStart = [this](OperationKind kind) { return MayStartOperation(kind); };
  connection_->guards().holdSettings = [this](bool hold) { HoldSettings(hold); };
  header_->Attach();
  customBurn_->Attach();
  // Created only if absent, so a second OnInitDialog keeps the existing host.
  if (rules.packetMode && !tabHost_) tabHost_ = CreateTabHost();
  // Without packet mode the one Direct panel lives as long as the dialog.
  if (!rules.packetMode && !directPanel_) {
    directPanel_ = CreateDirectPanel();
    directPanel_->show();
  }

  // Runs after the windows exist, so list handlers called from here, such as
  // UpdatePaPowerControls, act on controls that are in place.
  SetStartValues();
  // The one panel opened before the start values: its sleep time follows them.
  if (!rules.packetMode) directPanel_->SendMessage(logic::WM_UPDATE_SLEEP_TIME);

  // With GPIO pins, rows 2 and 3 start hidden, list, label and unit alike, and every power list
  // loses its selection before being set to 0 further down.
  if (rules.gpioPins) {
    Show(logic::id::kPower2, false);
    Show(logic::id::kPower3, false);
    for (const auto& row : kPowerRows) SetCurSel(row[0], -1);
    for (int i = 1; i < 3; ++i) {
      Show(kPowerRows[i][1], false);
      Show(kPowerRows[i][2], false);
    }
  }

  // The Packet/Direct radios mirror the profile; a model without packet mode hides them and the
  // whole strip.
  packetMode_ = rules.packetMode ? 1 : 0;
  SetCheck(logic::id::kPacket, rules.packetMode);
  SetCheck(logic::id::kDirect, !rules.packetMode);
  if (!rules.packetMode) {
    Show(logic::id::kPacket, false);
    Show(logic::id::kDirect, false);
    HideStripWithoutPacketMode();
  }
  // The handler is called directly so the controller and workingMode_ follow the online selection.
  SetCurSel(logic::id::kWorkingMode, core::kWorkingModeOnline);
  OnCbnSelchangeOpMode();

  // The operation buttons start disabled.
  for (int op : logic::id::kOperationButtons) Enable(op, false);
  if (rules.gpioPins) {
    for (const auto& row : kPowerRows) SetCurSel(row[0], 0);
  }
  // Done after the start values and the GPIO rows, so nothing above can show these controls again.
  for (int control : look_.hiddenControls) Show(control, false);

  const std::vector<std::string> ports = PresentPorts(connection_->portSources());
  for (const std::string& port : ports) AddString(logic::id::kPort, port);
  // With no port found, the list keeps no selection.
  if (!ports.empty()) SetCurSel(logic::id::kPort, 0);

  // In packet mode the Direct panel is still created, hidden by CreateDirectPanel, so ReadSettings
  // can read its fields.
  if (rules.packetMode) {
    SetText(logic::id::kSumPreambleLength, "16 byte");
    directPanel_ = CreateDirectPanel();
  }
  // Reset after the start values, so the first network change rebuilds the TX power list whenever
  // its new selection is not 0.
  network_ = 0;
  previousNetwork_ = 0;
}

// Only called in packet mode; strip_[i] keeps a plain pointer to each button for
// ShowPacketSummary, and the entries stay null otherwise.
void ModelMainDialog::AttachStripButtons() {
  for (std::size_t i = 0; i < kStripColours.size(); ++i) {
    auto* button = new COwerButton();
    ReplaceControl(kStripColours[i].id, button);
    button->SetColours(kStripPressed, kStripColours[i].normal);
    strip_[i] = button;
  }
}

// Handlers for controls a model lacks are not registered: modulation needs modulationChoice, the
// GPIO lists and the clock-pin message need gpioPins, the Packet/Direct radios need packet mode.
void ModelMainDialog::WireHandlers() {
  using platform::Notify;
  const core::CalcRules& rules = profile().rules;
  if (rules.modulationChoice) {
    On(logic::id::kModulation, Notify::SelChange, [this] { OnCbnSelchangeModulation(); });
  }
  On(logic::id::kLedEnable, Notify::SelChange, [this] { OnCbnSelchangeLedEnable(); });
  On(logic::id::kNetwork, Notify::SelChange, [this] { OnCbnSelchangeMatchingNetwork(); });
  On(logic::id::kTxPower, Notify::SelChange, [this] { OnCbnSelchangeTxPower(); });
  if (rules.gpioPins) {
    On(logic::id::kGpio0, Notify::SelChange, [this] { UpdatePaPowerControls(); });
    On(logic::id::kGpio1, Notify::SelChange, [this] { UpdatePaPowerControls(); });
    OnMessage(logic::WM_CLOCK_PIN,
              [this](platform::WParam w, platform::LParam l) { return OnClockPin(w, l); });
  }
  On(logic::id::kWorkingMode, Notify::SelChange, [this] { OnCbnSelchangeOpMode(); });
  On(logic::id::kDataRate, Notify::KillFocus, [this] { OnDataRateKillFocus(); });
  if (rules.packetMode) {
    OnCommand(logic::id::kPacket, [this] { OnBnClickedPacket(); });
    OnCommand(logic::id::kDirect, [this] { OnBnClickedDirect(); });
  }
  OnCommand(logic::id::kMenuClose, [this] { AskExit(); });
  OnCommand(logic::id::kMenuCatalogue, [this] { OnMenuCatalogue(); });
  OnCommand(logic::id::kMenuAbout, [this] { ShowAbout(); });
}

namespace {

// The edits and lists every model has, with the settings field each holds.
struct TextField {
  int id;
  std::string core::S_RadioSettings::*field;
};
// SetStartValues writes each field into its control and ReadSettings reads the same control back
// into the same field, so one table keeps both directions in step.
constexpr TextField kTextFields[] = {
    {logic::id::kFrequency, &core::S_RadioSettings::frequency},
    {logic::id::kXtal, &core::S_RadioSettings::xtalFrequency},
    {logic::id::kDataRate, &core::S_RadioSettings::dataRate},
    {logic::id::kChannelStep, &core::S_RadioSettings::channelStep},
};
// The field holds the list's selected index, not its text.
struct ListField {
  int id;
  int core::S_RadioSettings::*field;
};
// In the order the start values are set: the network before its TX power list.
constexpr ListField kListFields[] = {
    {logic::id::kPaRamp, &core::S_RadioSettings::paRamp},
    {logic::id::kPaCompensation, &core::S_RadioSettings::paCompensation},
    {logic::id::kNetwork, &core::S_RadioSettings::trxMatchingNetwork},
    {logic::id::kTxPower, &core::S_RadioSettings::txPower},
    {logic::id::kLbdVolt, &core::S_RadioSettings::lbdVolt},
    {logic::id::kLedCurrent, &core::S_RadioSettings::ledCurrentSelection},
    {logic::id::kLedEnable, &core::S_RadioSettings::ledEnable},
    {logic::id::kLedOutputLevel, &core::S_RadioSettings::ledOutputLevel},
    {logic::id::kLedFlicker, &core::S_RadioSettings::ledFlickerFrequency},
};
// Only with GPIO pins.
constexpr ListField kGpioFields[] = {
    {logic::id::kGpio0, &core::S_RadioSettings::gpio0}, {logic::id::kGpio1, &core::S_RadioSettings::gpio1},
    {logic::id::kPower1, &core::S_RadioSettings::power1}, {logic::id::kPower2, &core::S_RadioSettings::power2},
    {logic::id::kPower3, &core::S_RadioSettings::power3},
};

}  // namespace

// The values come from the profile's defaults. The LED handler runs afterwards so the LED
// controls' enabled state follows the start selection, and the GPIO lists are set before
// UpdatePaPowerControls decides which power rows show.
void ModelMainDialog::SetStartValues() {
  const core::CalcRules& rules = profile().rules;
  const core::S_RadioSettings start = core::DefaultSettings(profile());
  for (const TextField& f : kTextFields) SetText(f.id, start.*f.field);
  if (rules.deviationWord) SetText(logic::id::kDeviation, start.deviation);
  if (rules.modulationChoice) SetCurSel(logic::id::kModulation, start.modulation);
  for (const ListField& f : kListFields) SetCurSel(f.id, start.*f.field);
  OnCbnSelchangeLedEnable();
  if (rules.gpioPins) {
    SetCurSel(logic::id::kGpio0, start.gpio0);
    SetCurSel(logic::id::kGpio1, start.gpio1);
    UpdatePaPowerControls();
  }
}

// Later writes win: defaults first, then the tab host, then the Direct panel, then the main
// dialog's own controls. Without packet mode directMode is always true.
core::S_RadioSettings ModelMainDialog::ReadSettings() const {
  // Fields of windows that do not exist (yet), and of settings the model has
  // no control for, keep their start values.
  const core::CalcRules& rules = context_.profile().rules;
  core::S_RadioSettings s = core::DefaultSettings(context_.profile());
  if (tabHost_) tabHost_->ReadSettings(s);
  if (directPanel_) directPanel_->Panel().ReadSettings(s);
  for (const TextField& f : kTextFields) s.*f.field = Text(f.id);
  if (rules.deviationWord) s.deviation = Text(logic::id::kDeviation);
  if (rules.modulationChoice) s.modulation = CurSel(logic::id::kModulation);
  for (const ListField& f : kListFields) s.*f.field = CurSel(f.id);
  if (rules.gpioPins) {
    for (const ListField& f : kGpioFields) s.*f.field = CurSel(f.id);
  }
  s.directMode = rules.packetMode ? IsChecked(logic::id::kDirect) : true;
  return s;
}

platform::Dialog* ModelMainDialog::tabHost() const { return tabHost_.get(); }
platform::Dialog* ModelMainDialog::directPanel() const { return directPanel_.get(); }

void ModelMainDialog::RefreshRegisters() { core::RefreshRegisters(context_, ReadSettings()); }

// The main dialog's fields are checked before the pages', so only the first refusal is reported: a
// warning box, then the focus on its field.
bool ModelMainDialog::SettingsReadyToSend() {
  const core::S_RadioSettings settings = ReadSettings();
  if (const std::optional<core::SettingRefusal> refusal = core::CheckMainSettings(profile(), settings)) {
    toolui::WarnTypedText(*this, refusal->message);
    SetFocusTo(FieldControl(refusal->field));
    return false;
  }
  if (const std::optional<core::PageFieldRefusal> refusal = core::CheckPageSettings(profile(), settings)) {
    toolui::WarnTypedText(*this, refusal->message);
    // Only packet mode reads the pages, so the host is there.
    if (tabHost_) tabHost_->FocusField(refusal->field, refusal->key);
    return false;
  }
  return true;
}

// Returns the result of the platform's leaving check on whichever field holds the keyboard.
bool ModelMainDialog::FocusedFieldChecked() { return platform::FocusedFieldLeftQuietly(this); }

// Every kind first passes the focused-field check. Only Set, Burn OTP and Download with IDs also
// check the settings, and only a download in step ID mode checks the step value as well.
bool ModelMainDialog::MayStartOperation(OperationKind kind) {
  if (!FocusedFieldChecked()) return false;
  // Only the operations that send the image; READ and SEND ONCE send none.
  if (kind != OperationKind::kSet && kind != OperationKind::kBurnOtp &&
      kind != OperationKind::kDownloadWithIds) {
    return true;
  }
  if (!SettingsReadyToSend()) return false;
  // A stepped download takes the step from its field when it starts.
  if (kind == OperationKind::kDownloadWithIds && context_.store().idMode == core::IDMODE_STEP) {
    return StepValueReadyToSend();
  }
  return true;
}

// Passes when there is no host, no ID/ADDR page, or a whole step value; the focus moves to the
// field only while the host is visible.
bool ModelMainDialog::StepValueReadyToSend() {
  if (!tabHost_ || tabHost_->addrPage == nullptr || tabHost_->addrPage->StepValueIsWhole()) return true;
  toolui::WarnTypedText(*this, std::string(kStepValueText));
  if (tabHost_->isVisible()) tabHost_->FocusField(core::PageField::kIdStepValue, 0);
  return false;
}

// Holding records only controls that exist and are enabled, so releasing re-enables exactly those.
// For example, the deviation edit disabled under OOK is skipped on hold and stays disabled on
// release.
void ModelMainDialog::HoldSettings(bool hold) {
  if (hold) {
    heldSettings_.clear();
    for (int control : kSettingControls) {
      if (Control(control) == nullptr || !IsEnabled(control)) continue;
      heldSettings_.push_back(control);
      Enable(control, false);
    }
  } else {
    // Only what the operation disabled: a list the settings keep disabled
    // (the deviation under OOK, a clock pin) stays so.
    for (int control : heldSettings_) Enable(control, true);
    heldSettings_.clear();
  }
  // The pages and the panel keep their controls' own states underneath.
  if (tabHost_) tabHost_->setEnabled(!hold);
  if (directPanel_) directPanel_->setEnabled(!hold);
}

// Row 1 follows power1; rows 2 and 3 follow power2and3 together, as decided by PowerRowsFor from
// the two GPIO selections.
void ModelMainDialog::UpdatePaPowerControls() {
  const PowerRowsShown shown = PowerRowsFor(CurSel(logic::id::kGpio0), CurSel(logic::id::kGpio1));
  for (int part : kPowerRows[0]) Show(part, shown.power1);
  for (int row = 1; row < 3; ++row) {
    for (int part : kPowerRows[row]) Show(part, shown.power2and3);
  }
}

// The preset sets the data-rate label, the data rate and the deviation texts, and whether the
// deviation may be edited.
void ModelMainDialog::OnCbnSelchangeModulation() {
  const ModulationPreset preset = ModulationPresetFor(CurSel(logic::id::kModulation));
  SetText(logic::id::kDataRateLabel, preset.dataRateLabel);
  SetText(logic::id::kDataRate, preset.dataRate);
  SetText(logic::id::kDeviation, preset.deviation);
  Enable(logic::id::kDeviation, preset.deviationEnabled);
}

// The LED output, flicker and current controls, with their labels and unit, are enabled only while
// the LED list selects kEnableSecond.
void ModelMainDialog::OnCbnSelchangeLedEnable() {
  const bool enable = CurSel(logic::id::kLedEnable) == core::sel::kEnableSecond;
  for (int control : {logic::id::kLedOutputLevel, logic::id::kLedFlicker, logic::id::kLedCurrent,
                      logic::id::kLedOutputLevelLabel, logic::id::kLedCurrentLabel, logic::id::kLedFlickerLabel,
                      logic::id::kLedCurrentUnit}) {
    Enable(control, enable);
  }
}

// The TX power list is rebuilt only when the network differs from the last one seen, with the old
// index mapped onto the new list. The PA level lists are refilled on every call.
void ModelMainDialog::OnCbnSelchangeMatchingNetwork() {
  network_ = CurSel(logic::id::kNetwork);
  if (network_ != previousNetwork_) {
    const int oldTxPower = CurSel(logic::id::kTxPower);
    SetItems(*this, logic::id::kTxPower, core::TxPowerEntries(network_));
    SetCurSel(logic::id::kTxPower, TxPowerIndexAfterNetworkChange(oldTxPower, network_));
  }
  previousNetwork_ = network_;
  FillPaLevelLists(network_, CurSel(logic::id::kTxPower));
}

void ModelMainDialog::OnCbnSelchangeTxPower() { FillPaLevelLists(network_, CurSel(logic::id::kTxPower)); }

// Does nothing without GPIO pins or when no entries exist for this network and power; otherwise
// all three power lists get the same entries with the first selected.
void ModelMainDialog::FillPaLevelLists(int network, int txPower) {
  // Without GPIO pins there are no power-level lists.
  if (!profile().rules.gpioPins) return;
  const auto entries = core::PaLevelListEntries(context_.profile().paLevelTexts, network, txPower);
  if (!entries) return;
  for (const auto& row : kPowerRows) {
    SetItems(*this, row[0], *entries);
    SetCurSel(row[0], 0);
  }
}

// The controller owns the working mode; workingMode_ only copies it for workingMode().
void ModelMainDialog::OnCbnSelchangeOpMode() {
  connection_->OnCbnSelchangeOpMode();
  workingMode_ = connection_->workingMode();
}

// A clock-only list is filled and left disabled, so the user cannot change it.
void ModelMainDialog::SetGpioList(int listId, bool clockOnly) {
  SetItems(*this, listId, core::GpioEntries(clockOnly));
  SetCurSel(listId, 0);
  Enable(listId, !clockOnly);
}

// When ClockPinChangeFor finds no change, the GPIO lists keep their entries, but the power rows
// are recomputed either way. The Packet/Direct switches send this message with 0, 0.
platform::LResult ModelMainDialog::OnClockPin(platform::WParam wParam, platform::LParam lParam) {
  const auto change =
      ClockPinChangeFor(static_cast<long>(wParam), static_cast<long>(lParam));
  if (change) {
    SetGpioList(logic::id::kGpio0, change->gpio0.clockOnly);
    SetGpioList(logic::id::kGpio1, change->gpio1.clockOnly);
  }
  UpdatePaPowerControls();
  return 0;
}

// The Direct panel recomputes its sleep time from the new data rate, if the panel exists.
void ModelMainDialog::OnDataRateKillFocus() {
  if (directPanel_) directPanel_->SendMessage(logic::WM_UPDATE_SLEEP_TIME);
}

// Parented to the client area and laid over the rectangle of the kTabHostPlace control.
std::unique_ptr<pages::CDIALOGTAB> ModelMainDialog::CreateTabHost() {
  auto host = std::make_unique<pages::CDIALOGTAB>(Client(), this, context_.store(),
                                                  context_.profile(), look_.pages);
  host->Create();
  host->PlaceOver(ControlRect(logic::id::kTabHostPlace));
  host->show();
  return host;
}

// Created hidden; callers decide whether to show it.
std::unique_ptr<direct::DirectPanelWindow> ModelMainDialog::CreateDirectPanel() {
  auto panel = std::make_unique<direct::DirectPanelWindow>(Client(), this, look_.pages);
  panel->Create();
  panel->PlaceAt(ControlRect(logic::id::kDirectPlace));
  panel->hide();
  return panel;
}

// The old host is destroyed before the new one is built, so the pages start fresh. The Direct
// panel is only hidden, so ReadSettings still reads it.
void ModelMainDialog::OnBnClickedPacket() {
  tabHost_.reset();
  ShowPacketSummary(true);
  tabHost_ = CreateTabHost();
  if (directPanel_) directPanel_->hide();
  packetMode_ = 1;
  if (profile().rules.gpioPins) SendMessage(logic::WM_CLOCK_PIN, 0, 0);
  Redraw();
}

// Mirror of OnBnClickedPacket: the panel is recreated and shown, while the tab host is only
// hidden.
void ModelMainDialog::OnBnClickedDirect() {
  directPanel_.reset();
  ShowPacketSummary(false);
  directPanel_ = CreateDirectPanel();
  directPanel_->show();
  if (tabHost_) tabHost_->hide();
  packetMode_ = 0;
  if (profile().rules.gpioPins) SendMessage(logic::WM_CLOCK_PIN, 0, 0);
  Redraw();
}

// On showing, each attached strip button gets owner-draw and its colours set again; null entries,
// never attached, are skipped.
void ModelMainDialog::ShowPacketSummary(bool show) {
  for (const StripColour& strip : kStripColours) Show(strip.id, show);
  for (int control : kSummaryControls) Show(control, show);
  if (show) {
    for (std::size_t i = 0; i < strip_.size(); ++i) {
      if (strip_[i] == nullptr) continue;
      strip_[i]->SetOwnerDraw(true);
      strip_[i]->SetColours(kStripPressed, kStripColours[i].normal);
    }
  }
}

// Called at start and on every paint.
void ModelMainDialog::HideStripWithoutPacketMode() {
  ShowPacketSummary(false);
  Show(logic::id::kSumLbdStatus, false);
}

// Return and Enter are swallowed, so they never trigger a default button. F8 is swallowed too and
// opens the register view only with both Ctrl and Shift held.
bool ModelMainDialog::PreTranslateKey(int key, Qt::KeyboardModifiers mods) {
  switch (key) {
    case Qt::Key_Escape:
      // Esc never closes the tool: it only takes the focus back to the dialog.
      setFocus();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    case Qt::Key_F8:
      if ((mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier)) OnRegisterViewKey();
      return true;
    default:
      return platform::Dialog::PreTranslateKey(key, mods);
  }
}

void ModelMainDialog::OnRegisterViewKey() {
  // The view shows the image of the settings as they are and sends what its
  // table shows: it opens only from settings that may leave the tool.
  if (!FocusedFieldChecked() || !SettingsReadyToSend()) return;
  connection_->OpenRegisterView();
}

void ModelMainDialog::OnClose() { AskExit(); }

// The exit question is asked with its box placed under the cursor.
void ModelMainDialog::AskExit() { toolui::ConfirmExit(*this, platform::BoxOwner::UnderCursor, true); }

// When RunCatalogue succeeds the dialog stays hidden; otherwise a message box owned by the dialog
// is shown before it reappears.
void ModelMainDialog::OnMenuCatalogue() {
  hide();
  // The buttons must not offer a link that is closed when the dialog comes back.
  connection_->Disconnect();
  if (RunCatalogue()) return;
  platform::MessageBoxRequest request;
  request.text = "DLL加载失败";
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = this;
  platform::ShowMessageBox(request);
  // Without the catalogue the hidden dialog would leave no way out.
  show();
}

// Runs modally, so the main dialog waits until the About box closes.
void ModelMainDialog::ShowAbout() {
  CAboutDlg about(this);
  about.DoModal();
}

// The kPaintHiddenFrame control is hidden again on every paint.
void ModelMainDialog::OnPaint(QPainter& painter) {
  platform::Dialog::OnPaint(painter);
  Show(logic::id::kPaintHiddenFrame, false);
  // Without packet mode no size change or scroll may bring the strip back.
  if (!profile().rules.packetMode) HideStripWithoutPacketMode();
}

// Minimized sizes change nothing. When ScrollStateForWidth gives a range, the content moves to
// that range's position. For example, a bar at 3 with a new position of 0 scrolls the client by 3
// × kScrollUnitPixels. Otherwise the width's range is kept with the bar's current position.
void ModelMainDialog::OnSize(int width, int height) {
  platform::Dialog::OnSize(width, height);
  if (isMinimized()) return;
  clientWidth_ = width;
  clientHeight_ = height;
  const ScrollInfo now = GetScrollInfo();
  if (const auto state = ScrollStateForWidth(width)) {
    // The new range starts at the top: so does the content.
    if (now.pos != state->position) ScrollClient(0, (now.pos - state->position) * kScrollUnitPixels);
    widthScroll_ = *state;
    scroll_ = *state;
  } else {
    scroll_ = {widthScroll_.minimum, widthScroll_.maximum, widthScroll_.page, now.pos};
  }
  // The bar shows while the client is lower than the template, with a range
  // that reaches its bottom; back at full height the content returns to its
  // place. Sideways likewise. Whether a bar is needed is judged on the room
  // without bars, so that bars shown before do not keep each other up.
  const platform::ClientFit fit = FitClient(QSize(DluX(Template().cx), DluY(Template().cy)));
  const int hiddenHeight = DluY(Template().cy) - fit.client.height();
  const bool clipped = fit.vertical;
  if (clipped) {
    scroll_ = CoverHiddenHeight(scroll_, hiddenHeight);
  } else if (scroll_.position != scroll_.minimum) {
    ScrollClient(0, (scroll_.position - scroll_.minimum) * kScrollUnitPixels);
    scroll_.position = scroll_.minimum;
  }
  // Setting the information shows the bar: only a change is set, so that a
  // size change that hides it does not bring it back.
  if (!SameScroll(now, scroll_)) SetScrollInfo({scroll_.minimum, scroll_.maximum, scroll_.page, scroll_.position});
  ShowScrollBar(clipped);

  // Without a needed horizontal bar, or without a range from HorizontalScrollFor, the target is
  // all zeros, so the content shifts back to position 0.
  const ScrollInfo side = GetHScrollInfo();
  const ScrollState across = fit.horizontal ? HorizontalScrollFor(fit.client.width(), DluX(Template().cx))
                                                  .value_or(ScrollState{0, 0, 0, 0})
                                            : ScrollState{0, 0, 0, 0};
  if (side.pos != across.position) ScrollClient((side.pos - across.position) * kHScrollUnitPixels, 0);
  if (!SameScroll(side, across)) SetHScrollInfo({across.minimum, across.maximum, across.page, across.position});
}

// The state comes fresh from the bar, and ApplyScroll returns the pixel shift in
// kHScrollUnitPixels. The base handler runs after every code, known or not.
void ModelMainDialog::OnHScroll(platform::ScrollCode code, int thumbPos) {
  bool known = false;
  const ScrollMove action = ToAction(code, known);
  if (known) {
    const ScrollInfo info = GetHScrollInfo();
    ScrollState state{info.min, info.max, info.page, info.pos};
    const int delta = ApplyScroll(state, action, thumbPos, kHScrollUnitPixels);
    if (state.position != info.pos) SetHScrollPos(state.position);
    if (delta != 0) ScrollClient(delta, 0);
  }
  platform::Dialog::OnHScroll(code, thumbPos);
}

// scroll_ is reloaded from the bar first so it follows any change made elsewhere; the delta uses
// ApplyScroll's default unit.
void ModelMainDialog::OnVScroll(platform::ScrollCode code, int thumbPos) {
  bool known = false;
  const ScrollMove action = ToAction(code, known);
  if (known) {
    const ScrollInfo info = GetScrollInfo();
    scroll_ = {info.min, info.max, info.page, info.pos};
    const int delta = ApplyScroll(scroll_, action, thumbPos);
    if (scroll_.position != info.pos) SetScrollPos(scroll_.position);
    if (delta != 0) ScrollClient(0, delta);
  }
  platform::Dialog::OnVScroll(code, thumbPos);
}

}  // namespace kv::ui
