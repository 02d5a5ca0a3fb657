/*
 * Runs the register view: a dialog whose report table shows each register as a name cell and a
 * value cell, five pairs to a row. The table's texts are copied into names_ and values_ for the
 * board operations. A timer keeps the CRC label current, first from the main dialog's settings
 * and, after a double-click on the table, from the edited values. Connect opens the port and
 * starts a probe on a worker, and connection results reach OnProbeResult through WM_PROBE_RESULT,
 * which mirrors the state on the main dialog. Each operation button runs on a worker, and
 * workerRunning_ and busy are set by StartWorker and cleared by EndWorker.
 */
#include "CPermission.h"

#include <QLineEdit>
#include <cstdio>

#include "PermissionIds.h"
#include "PermissionTemplate.h"
#include "ViewBridge.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/protocol/Operations.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "modeltool/ui/ToolIcon.h"
#include "modeltool/ui/connect/ConnectTexts.h"
#include "modeltool/ui/connect/OperationWorker.h"
#include "modeltool/ui/connect/WindowOperationUi.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/ReportListControl.h"

namespace kv::ui {

namespace {

namespace pid = permission_id;

// Kept in the same order as kMainOperationButtons below; EnableOperations switches all six of the
// view's buttons at once.
constexpr int kOperationButtons[] = {pid::kSet,     pid::kRead,    pid::kSendOnce,
                                     pid::kBurnOtp, pid::kReadOtp, pid::kDownload};
constexpr int kMainOperationButtons[] = {logic::id::kSet,     logic::id::kRead,    logic::id::kSendOnce,
                                         logic::id::kBurnOtp, logic::id::kReadOtp, logic::id::kDownload};
constexpr int kNameWidth = 60;
constexpr int kValueWidth = 90;
// Indexes in the mode list, whose items are Online, Burn and Offline in that order; index 0 is
// online.
constexpr int kModeBurn = 1;
constexpr int kModeOffline = 2;
constexpr std::size_t kAddresses = core::kRegisterCount;

// Writes two upper-case hex digits after "reg": address 17 gives "reg11", and the 8-byte buffer
// holds that with its terminator.
std::string NameText(std::size_t address) {
  char text[8];
  std::snprintf(text, sizeof text, "reg%02X", static_cast<unsigned>(address));
  return text;
}

// The value text of a cell: what follows its first "x" (all of it without one).
std::string ValueOfCell(const std::string& cell) {
  // "0x3F" gives "3F", while "3F", which has no x, is returned whole.
  const std::size_t x = cell.find('x');
  return x == std::string::npos ? cell : cell.substr(x + 1);
}

}  // namespace

CPermission::CPermission(ToolSession& session, QWidget* owner)
    : platform::Dialog(PermissionTemplate(session.context.profile().name), owner), session_(session) {
  SwallowEnterEsc(true);
  // Fixed in size (no sizing border, no maximise box) and wholly on the screen.
  SetFitToScreen(true);
  using platform::Notify;
  On(pid::kTable, Notify::DoubleClick, [this] { OnDoubleClickTable(); });
  On(pid::kEditor, Notify::KillFocus, [this] { OnEditorKillFocus(); });
  On(pid::kMode, Notify::SelChange, [this] { ShowModeButtons(); });
  OnCommand(pid::kConnect, [this] { OnConnect(); });
  for (int button : kOperationButtons) OnCommand(button, [this, button] { OnOperationButton(button); });
  // WParam carries a pointer to the mode. burnFlag_ becomes 1 only when it points at kModeBurn,
  // and 0 for a null pointer or any other mode.
  OnMessage(logic::WM_SET_OPMODE, [this](platform::WParam w, platform::LParam) -> platform::LResult {
    const auto* mode = reinterpret_cast<const int*>(w);
    burnFlag_ = mode != nullptr && *mode == kModeBurn ? 1 : 0;
    return 0;
  });
  OnMessage(logic::WM_PROBE_RESULT, [this](platform::WParam w, platform::LParam) { return OnProbeResult(w); });
}

CPermission::~CPermission() = default;

void CPermission::OnInitDialog() {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowIcon(ToolIcon());

  // Operations stay disabled unless a connected link is found below; with no ports, neither branch
  // runs.
  EnableOperations(false);
  const std::vector<std::string> ports = PresentPorts(session_.portSources);
  RefillPortList(*this, pid::kPort, ports);
  if (!ports.empty()) {
    // A link that is already connected is shown as it is: the port list is locked on its port name
    // and Connect offers to disconnect.
    if (session_.link.IsConnected()) {
      EnableOperations(true);
      Enable(pid::kConnect, true);
      Enable(pid::kPort, false);
      SetCurSel(pid::kPort, FindExact(pid::kPort, session_.link.PortName()));
      SetText(pid::kConnect, kDisconnectText);
    } else {
      Enable(pid::kConnect, true);
      Enable(pid::kPort, true);
      SetCurSel(pid::kPort, 0);
    }
  }

  SetUpTable();

  Show(pid::kEditor, false);
  SetCurSel(pid::kMode, 0);
  ShowModeButtons();
  // This timer drives the CRC label every 100 ms until a double-click switches over to the values
  // timer.
  SetTimer(pid::kSettingsCrcTimer, 100);
}

void CPermission::SetUpTable() {
  auto* table = ControlAs<platform::ReportListControl>(pid::kTable);
  // Even columns hold names (60 wide) and odd ones hold values (90 wide), so ten columns give five
  // pairs per row.
  for (int c = 0; c < kColumns; ++c) {
    const bool name = c % 2 == 0;
    table->InsertColumn(c, name ? " Reg " : " Value ", name ? kNameWidth : kValueWidth, true);
  }
  for (int r = 0; r < kRows; ++r) table->InsertItem(r, "");
  const auto& texts = session_.context.store().hexText;
  // Register a goes to row a / 5 and name column (a % 5) * 2, so a = 17 lands in row 3, columns 4
  // and 5.
  for (std::size_t a = 0; a < kAddresses; ++a) {
    const int row = static_cast<int>(a / 5);
    const int column = static_cast<int>(a % 5) * 2;
    table->SetItemText(row, column, NameText(a));
    table->SetItemText(row, column + 1, texts[a]);
    names_[a] = NameText(a);
    values_[a] = ValueOfCell(texts[a]);
  }
  // The in-place editor lives over the table's cells.
  if (QWidget* editor = Control(pid::kEditor)) {
    editor->setParent(table->viewport());
    editor->hide();
  }
}

void CPermission::ShowModeButtons() {
  const int mode = CurSel(pid::kMode);
  // With no selection, the buttons are left as they are.
  if (mode < 0) return;
  const bool online = mode == 0;
  Show(pid::kSet, online);
  Show(pid::kRead, online);
  Show(pid::kSendOnce, online);
  // Set, Burn OTP and Download share one place in the template, as do Read and Read OTP, so at
  // most one button of each stack shows; offline shows only Download.
  Show(pid::kBurnOtp, mode == kModeBurn);
  Show(pid::kReadOtp, mode == kModeBurn);
  Show(pid::kDownload, mode == kModeOffline);
}

bool CPermission::ModeListShowsBurn() const { return CurSel(pid::kMode) == kModeBurn; }

void CPermission::ReadListBack() {
  auto* table = ControlAs<platform::ReportListControl>(pid::kTable);
  for (std::size_t a = 0; a < kAddresses; ++a) {
    const int row = static_cast<int>(a / 5);
    const int pair = static_cast<int>(a % 5);
    // Reads back the same cell layout SetUpTable wrote, and value cells drop everything up to
    // their first x.
    names_[a] = table->ItemText(row, 2 * pair);
    values_[a] = ValueOfCell(table->ItemText(row, 2 * pair + 1));
  }
}

void CPermission::SetRegisterCell(int row, int column, const std::string& text) {
  ControlAs<platform::ReportListControl>(pid::kTable)->SetItemText(row, column, text);
}

void CPermission::ShowCrc(const std::string& text) {
  crcText_ = text;
  SetText(pid::kCrc, text);
}

void CPermission::ShowRegisterCrc(const std::array<std::uint8_t, core::kRegisterCount>& bytes) {
  crcBytes_ = bytes;
  // crcBytes_ keeps the bytes the shown CRC was computed from, and crcText_ keeps its text for
  // CrcText and the main dialog.
  ShowCrc(CrcLabelText(core::Crc16Registers(crcBytes_)));
}

void CPermission::OnTimer(int timerId) {
  if (timerId == pid::kSettingsCrcTimer) {
    // The main dialog's register texts are refreshed first when the hook is set; their CRC is then
    // shown here and copied to the main dialog's CRC label.
    if (session_.refreshRegisters) session_.refreshRegisters();
    ShowRegisterCrc(core::RegisterBytesFromTexts(session_.context.store().hexText));
    session_.mainDialog.SetText(logic::id::kCrc, crcText_);
  } else if (timerId == pid::kValuesCrcTimer) {
    // The CRC follows the table's value texts as edited.
    ShowRegisterCrc(protocol::ValueTextBytes(values_));
  }
}

// ---- in-place editing ----

void CPermission::OnDoubleClickTable() {
  // Any double-click, even on a name cell, switches the CRC to the table's values from then on,
  // every 500 ms.
  KillTimer(pid::kSettingsCrcTimer);
  SetTimer(pid::kValuesCrcTimer, 500);
  auto* table = ControlAs<platform::ReportListControl>(pid::kTable);
  const platform::ReportListControl::Cell hit = table->LastHit();
  // Only value cells (odd columns) can be edited; a miss leaves the editor as it was.
  if (hit.row < 0 || hit.column % 2 == 0) return;
  QWidget* editor = Control(pid::kEditor);
  // The last row's pairs 3 and 4 would be indexes 12 * 5 + 3 = 63 and 64, so those cells get no
  // editor.
  if (hit.row == kRows - 1 && (hit.column == 7 || hit.column == 9)) {
    editor->hide();
    return;
  }
  editRow_ = hit.row;
  editColumn_ = hit.column;
  editor->setGeometry(table->CellRect(hit.row, hit.column));
  SetText(pid::kEditor, table->ItemText(hit.row, hit.column));
  editor->show();
  editor->setFocus(Qt::MouseFocusReason);
  // Puts the cursor at the end of the text without selecting it.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->end(false);
}

void CPermission::OnEditorKillFocus() {
  // Nothing is written until a value cell has been opened; column 0 never is one.
  if (editRow_ < 0 || editColumn_ < 1) return;
  const std::string text = Text(pid::kEditor);
  SetRegisterCell(editRow_, editColumn_, text);
  Show(pid::kEditor, false);
  // Value column c belongs to pair (c - 1) / 2, so row 2, column 5 gives 2 * 5 + 2 = 12. An index
  // past the registers is shown in the table but not stored.
  const auto index = static_cast<std::size_t>(editRow_ * 5 + (editColumn_ - 1) / 2);
  if (index < kAddresses) values_[index] = text;
}

// ---- connection ----

void CPermission::EnableOperations(bool enable) {
  for (int button : kOperationButtons) Enable(button, enable);
}

void CPermission::MirrorMainDisconnected() {
  platform::Dialog& main = session_.mainDialog;
  main.SetText(logic::id::kConnect, kConnectText);
  main.Enable(logic::id::kPort, true);
  for (int button : kMainOperationButtons) main.Enable(button, false);
}

void CPermission::OnConnect() {
  // Warnings open over whichever window is under the cursor, which is found before any state
  // changes.
  QWidget* owner = platform::WindowUnderCursor();
  if (CurSel(pid::kPort) < 0) {
    Enable(pid::kPort, true);
    ShowWarning(kSelectPortText, owner);
    return;
  }
  // Disconnecting sends WM_PROBE_RESULT 0 to this view, which runs OnProbeResult's disconnected
  // branch and releases connectFocus_.
  if (session_.link.IsConnected()) {
    session_.link.DisconnectPort();
    SendMessage(logic::WM_PROBE_RESULT, 0);
    SetText(pid::kConnect, kConnectText);
    Enable(pid::kPort, true);
    EnableOperations(false);
    MirrorMainDisconnected();
    return;
  }
  const std::string port = Text(pid::kPort);
  if (!session_.link.ConnectPort(port)) {
    Enable(pid::kConnect, true);
    Enable(pid::kPort, true);
    ShowWarning(ViewOpenFailedText(port), owner);
    return;
  }
  // Port and Connect stay disabled until OnProbeResult. The worker gets copies of a window
  // reference and raw pointers, not `this`.
  connectFocus_.Started(Control(pid::kConnect));
  SetText(pid::kConnect, kConnectingText);
  Enable(pid::kPort, false);
  Enable(pid::kConnect, false);
  platform::WindowRef self(this);
  serial::CSerialLink* link = &session_.link;
  const core::ModelProfile* profile = &session_.context.profile();
  session_.workers.Start([self, link, profile] { ProbeThreadProc(self, *link, *profile); });
}

platform::LResult CPermission::OnProbeResult(platform::WParam result) {
  platform::Dialog& main = session_.mainDialog;
  // There are three answers: kProbeBoardFound means connected, 0 means disconnected, and any other
  // value is a failed probe, which closes the port.
  if (result == protocol::kProbeBoardFound) {
    SetText(pid::kConnect, kDisconnectText);
    // While an operation runs, Connect and the operation buttons stay locked, and EndWorker
    // re-enables them.
    if (!workerRunning_) {
      Enable(pid::kConnect, true);
      EnableOperations(true);
    }
    main.SetText(logic::id::kConnect, kDisconnectText);
    main.Enable(logic::id::kPort, false);
    for (int button : kMainOperationButtons) main.Enable(button, true);
    const std::string port = session_.link.PortName();
    // The main dialog is told the port's name through WM_SELECT_PORT, with the address of the
    // string.
    main.SendMessage(logic::WM_SELECT_PORT, reinterpret_cast<platform::WParam>(&port));
  } else if (result == 0) {
    SetText(pid::kConnect, kConnectText);
    MirrorMainDisconnected();
  } else {
    QWidget* owner = platform::WindowUnderCursor();
    session_.link.DisconnectPort();
    SetText(pid::kConnect, kConnectText);
    MirrorMainDisconnected();
    Enable(pid::kPort, true);
    Enable(pid::kConnect, true);
    ShowWarning(kBurnerNotFoundText, owner);
  }
  // The probe has answered (its box closed): the keyboard back on Connect.
  connectFocus_.Ended();
  return 0;
}

// Only the loss of the connected port changes state; if that port is still listed, even the port
// list is left alone.
void CPermission::OnDeviceChange() {
  const std::vector<std::string> ports = PresentPorts(session_.portSources);
  if (!session_.link.IsConnected()) {
    RefillPortList(*this, pid::kPort, ports);
    return;
  }
  const std::string current = session_.link.PortName();
  for (const std::string& port : ports) {
    if (port == current) return;
  }
  QWidget* owner = platform::WindowUnderCursor();
  RefillPortList(*this, pid::kPort, ports);
  session_.link.DisconnectPort();
  SetText(pid::kConnect, kConnectText);
  Enable(pid::kPort, true);
  SendMessage(logic::WM_PROBE_RESULT, 0);
  EnableOperations(false);
  ShowWarning(kPortRemovedText, owner);
}

// ---- operations ----

void CPermission::OnOperationButton(int button) {
  // Unknown buttons are ignored, and so is any press while a worker runs.
  const OperationRow* row = FindRow(RegisterViewRows(), button);
  if (row == nullptr || workerRunning_) return;
  if (row->kind == OperationKind::kSet) Redraw();
  // Burning asks first, and any answer but Yes cancels before a worker starts.
  if (row->kind == OperationKind::kBurnOtp) {
    platform::MessageBoxRequest question;
    question.text = std::string(kBurnQuestionView);
    question.caption = std::string(kWarning);
    question.buttons = platform::BoxButtons::YesNo;
    question.icon = platform::BoxIcon::Warning;
    if (platform::ShowMessageBox(question) != platform::kIdYes) return;
  }
  StartWorker(*row);
}

void CPermission::StartWorker(const OperationRow& row) {
  // Locked here, before the worker exists, so that a second press cannot
  // slip in before the worker has started.
  workerRunning_ = true;
  ++busy;
  operationFocus_.Started(Control(row.button));
  for (int lock : row.locks) Enable(lock, false);
  Enable(pid::kMode, false);
  Enable(pid::kConnect, false);
  Enable(row.button, false);
  SetText(row.button, row.runningText);

  auto& store = session_.context.store();
  auto ui = std::make_shared<WindowOperationUi>(platform::WindowRef(&session_.mainDialog));
  platform::WindowRef self(this);
  // The job joins the store, profile, link and main-dialog UI with a ViewBridge to this view, and
  // starts with a zero wait.
  auto job = std::make_shared<OperationJob>(OperationJob{
      row.kind,
      protocol::OperationContext{store, session_.context.profile(), session_.link, *ui, session_.timings.waits},
      std::make_shared<ViewBridge>(this, store.opOk), ui, std::chrono::milliseconds{0}, {}});
  // The view's own presses add no wait; the CRC label follows the values at once.
  job->beforeRun = [self] {
    self.Call([](platform::Dialog& dlg) {
      dlg.SetTimer(pid::kValuesCrcTimer, platform::Dialog::kShortestTimerPeriodMs);
    });
  };
  // The completion callback runs EndWorker only when self.Get() still yields the view.
  session_.workers.Start([job] { OperationWorker(*job); },
                         [self, &row] {
                           if (auto* view = static_cast<CPermission*>(self.Get())) view->EndWorker(row);
                         });
}

void CPermission::EndWorker(const OperationRow& row) {
  workerRunning_ = false;
  // busy counts down here, matching the increment in StartWorker.
  --busy;
  SetText(row.button, row.idleText);
  // The buttons come back as the connection now is: a port lost during the
  // operation leaves them disabled.
  if (session_.link.IsConnected()) {
    Enable(row.button, true);
    for (int lock : row.locks) Enable(lock, true);
  } else {
    EnableOperations(false);
    Enable(pid::kPort, true);
    SetText(pid::kConnect, kConnectText);
  }
  Enable(pid::kMode, true);
  Enable(pid::kConnect, true);
  // The keyboard back on the button pressed, unless the engineer moved it.
  operationFocus_.Ended();
  // The session's workerEnded hook, when set, runs after the view's controls are restored.
  if (session_.workerEnded) session_.workerEnded();
}

void CPermission::OnClose() {
  platform::MessageBoxRequest question;
  question.text = "Are you sure to exit?";
  question.caption = std::string(kWarning);
  question.buttons = platform::BoxButtons::OkCancel;
  question.icon = platform::BoxIcon::Warning;
  question.systemModal = true;
  // Any answer but OK keeps the dialog open; OK ends it and posts a quit message with code 0.
  if (platform::ShowMessageBox(question) != platform::kIdOk) return;
  EndDialog(platform::kIdCancel);
  platform::PostQuitMessage(0);
}

}  // namespace kv::ui
