#include "CPelcor_Burn.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "BurnIds.h"
#include "BurnTemplate.h"
#include "kv610/link/BurnItems.h"
#include "platform/MessageBox.h"
#include "platform/ReportListControl.h"
#include "platform/WindowFocus.h"
#include "platform/WindowRef.h"
#include "toolui/TypoWarning.h"

namespace kv::kv610 {

namespace {

namespace id = burn_id;
namespace text = burn_text;

constexpr int kRowHeight = 18;
constexpr int kRateColumn = 1;
constexpr int kDeviationColumn = 2;
constexpr int kModulationColumn = 3;

struct ColumnSpec {
  const char* header;
  int width;  // 0: the rest of the table's width
};
constexpr ColumnSpec kColumns[] = {
    {" Number", 80}, {" Rate  / Kbps", 120}, {" Deviation  / KHz", 120}, {" Modulation", 0}};
constexpr const char* kStartRows[][4] = {{"1", "100", "200", "300"}, {"2", "100", "200", "300"}, {}, {}};

// A box of the burn dialog: owned by it, OK only. From a worker too.
void ShowBox(const platform::WindowRef& owner, std::string_view message, std::string_view caption) {
  platform::MessageBoxRequest box;
  box.text = std::string(message);
  box.caption = std::string(caption);
  box.ownerChoice = platform::BoxOwner::Given;
  owner.Call([&](platform::Dialog& dlg) { box.owner = &dlg; });
  platform::ShowMessageBox(box);
}

// Whether a failed exchange was cut short by a disconnect (the dialog
// closed, the port went away): whoever disconnected has said what happened.
// A port that failed under the exchange is looked for first, so that its
// removal is reported as such.
bool CutShort(const platform::WindowRef& dlg, const Kv610Link& link, kv::frames::ExchangeResult result) {
  if (result != kv::frames::ExchangeResult::kPortLost) return false;
  dlg.Send(platform::kWmDeviceChange);
  return !link.IsConnected();
}

// The exchange of READ and BURN and what its reply means to the dialog.
// Shows the receive message when nothing came back; true when an item failed.
bool ExchangeBurnFrame(const platform::WindowRef& dlg, Kv610Link& link, const kv::frames::S_ProtocolFrame& request) {
  kv::frames::S_ProtocolFrame reply;
  const kv::frames::ExchangeResult result = link.ExchangeFrame(request, reply);
  if (result != kv::frames::ExchangeResult::kReply) {
    if (!CutShort(dlg, link, result)) ShowBox(dlg, text::kNoReply, text::kError);
    return false;
  }
  const ReplyJudgement judgement = JudgeReply(request, reply);
  dlg.Call([&](platform::Dialog& d) {
    if (judgement.frequencyMhz) d.SetText(id::kFrequency, std::to_string(*judgement.frequencyMhz));
    if (judgement.xtalMhz) d.SetText(id::kXtal, std::to_string(*judgement.xtalMhz));
  });
  return judgement.failed;
}

void BurnProbeThreadProc(const platform::WindowRef& dlg, Kv610Link& link) {
  kv::frames::S_ProtocolFrame reply;
  const kv::frames::ExchangeResult result = link.ExchangeFrame(ProbeRequest(), reply);
  // A probe cut short by a disconnect reports the closed link, not a missing device.
  const bool cutShort = CutShort(dlg, link, result);
  dlg.Send(id::WM_PROBE_RESULT, cutShort ? 0 : static_cast<platform::WParam>(ProbeResult(result, reply)));
}

void ReadThreadProc(const platform::WindowRef& dlg, Kv610Link& link) {
  if (ExchangeBurnFrame(dlg, link, ReadRequest())) ShowBox(dlg, text::kReadFailed, text::kError);
}

void BurnThreadProc(const platform::WindowRef& dlg, Kv610Link& link, const BurnTexts& texts) {
  if (ExchangeBurnFrame(dlg, link, WriteRequest(texts))) ShowBox(dlg, text::kWriteFailed, text::kError);
}

}  // namespace

Kv610Link& GetSerialLink() {
  static Kv610Link link;
  return link;
}

CPelcor_Burn::CPelcor_Burn(Kv610Link& link, QWidget* mainDialog)
    : platform::Dialog(BurnTemplate(), nullptr),
      link_(link),
      mainDialog_(mainDialog),
      portWatch_([this] { return ListPorts(portSources_); }, [this] { OnDeviceChange(); }) {
  using platform::Notify;
  // Owned by the main window: kept above it and centred over it at its first
  // showing, yet not disabled with it (it is no child of it).
  if (mainDialog_) SetOwnerWindow(mainDialog_->window());
  // Fixed in size (no sizing border, no maximise box) and wholly on the screen.
  SetFitToScreen(true);
  OnCommand(id::kConnect, [this] { OnBnClickedConnect(); });
  OnCommand(id::kRead, [this] { OnBnClickedRead(); });
  OnCommand(id::kBurn, [this] { OnBnClickedBurn(); });
  On(id::kRateList, Notify::DoubleClick, [this] { OnNMDblclkRateList(); });
  On(id::kCellEdit, Notify::KillFocus, [this] { OnEnKillfocusCellEdit(); });
  OnMessage(id::WM_PROBE_RESULT, [this](platform::WParam w, platform::LParam) { return OnProbeResult(w); });
  OnMessage(platform::kWmDeviceChange, [this](platform::WParam, platform::LParam) -> platform::LResult {
    portWatch_.Poll();
    return 1;
  });
}

CPelcor_Burn::~CPelcor_Burn() {
  portWatch_.Stop();
  // An exchange still running is cut short; its worker must end before the
  // windows it writes to go.
  workers_.EndAll([this] { link_.DisconnectPort(); });
  if (mainDialog_ && isVisible()) mainDialog_->setEnabled(true);
}

void CPelcor_Burn::OnInitDialog() {
  if (mainDialog_) {
    // Owned as a window stays above its owner, not as a child widget: the
    // owner is disabled while this dialog shows, and a child would be too.
    (void)winId();
    (void)mainDialog_->window()->winId();
    if (windowHandle() != nullptr) windowHandle()->setTransientParent(mainDialog_->window()->windowHandle());
    mainDialog_->setEnabled(false);
  }
  const std::vector<std::string> ports = portWatch_.Start();
  RefillPorts(ports);
  if (link_.IsConnected()) {
    // The link outlives the dialog that connected it: a new dialog takes
    // the connection over as it stands.
    SetCurSel(id::kPort, FindExact(id::kPort, link_.PortName()));
    SetText(id::kConnect, text::kDisconnect);
    Enable(id::kPort, false);
  } else if (!ports.empty()) {
    SetCurSel(id::kPort, 0);
  }
  SetUpRateList();
  Show(id::kCellEdit, false);
}

void CPelcor_Burn::SetUpRateList() {
  auto* table = ControlAs<platform::ReportListControl>(id::kRateList);
  int used = 0;
  for (int c = 0; c < 4; ++c) {
    const int width = kColumns[c].width > 0 ? kColumns[c].width
                                            : std::max(0, table->viewport()->width() - used);
    table->InsertColumn(c, kColumns[c].header, width, false);
    used += width;
  }
  table->horizontalHeader()->setEnabled(false);
  table->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < 4; ++r) {
    table->InsertItem(r, kStartRows[r][0] != nullptr ? kStartRows[r][0] : "");
    table->setRowHeight(r, kRowHeight);
    for (int c = 1; c < 4; ++c) {
      if (kStartRows[r][c] != nullptr) table->SetItemText(r, c, kStartRows[r][c]);
    }
  }
  // The cell editor lives over the table's cells.
  if (QWidget* editor = Control(id::kCellEdit)) {
    editor->setParent(table->viewport());
    editor->hide();
  }
}

void CPelcor_Burn::RefillPorts(const std::vector<std::string>& ports) {
  ResetContent(id::kPort);
  for (const std::string& port : ports) AddString(id::kPort, port);
  SetCurSel(id::kPort, -1);
}

void CPelcor_Burn::ShowNote(std::string_view message) { ShowBox(platform::WindowRef(this), message, text::kNote); }

// ---- connection ----

void CPelcor_Burn::OnBnClickedConnect() {
  if (CurSel(id::kPort) < 0) {
    Enable(id::kPort, true);
    ShowNote(text::kSelectPort);
    return;
  }
  if (link_.IsConnected()) {
    link_.DisconnectPort();
    SendMessage(id::WM_PROBE_RESULT, 0);
    SetText(id::kConnect, text::kConnect);
    Enable(id::kPort, true);
    return;
  }
  const std::string port = Text(id::kPort);
  if (!link_.ConnectPort(port)) {
    Enable(id::kConnect, true);
    Enable(id::kPort, true);
    ShowNote(std::string(text::kOpenFailedHead) + port + std::string(text::kOpenFailedTail));
    return;
  }
  SetText(id::kConnect, text::kConnecting);
  Enable(id::kPort, false);
  platform::WindowRef self(this);
  Kv610Link* link = &link_;
  StartExchange(id::kConnect, [self, link] { BurnProbeThreadProc(self, *link); });
}

platform::LResult CPelcor_Burn::OnProbeResult(platform::WParam result) {
  // The probe's worker unlocks the button when it has ended.
  if (!ExchangeRunning()) Enable(id::kConnect, true);
  if (result == kProbeTransmitter || result == kProbeReceiver) {
    SetText(id::kConnect, text::kDisconnect);
  } else if (result == 0) {
    SetText(id::kConnect, text::kConnect);
  } else {
    link_.DisconnectPort();
    SetText(id::kConnect, text::kConnect);
    Enable(id::kPort, true);
    ShowNote(text::kNoKv610Device);
  }
  return 0;
}

void CPelcor_Burn::OnDeviceChange() {
  const std::vector<std::string> ports = ListPorts(portSources_);
  if (!link_.IsConnected()) {
    RefillPorts(ports);
    return;
  }
  if (std::find(ports.begin(), ports.end(), link_.PortName()) != ports.end()) return;
  RefillPorts(ports);
  link_.DisconnectPort();
  SetText(id::kConnect, text::kConnect);
  Enable(id::kPort, true);
  SendMessage(id::WM_PROBE_RESULT, 0);
  ShowNote(text::kPortRemoved);
}

// ---- READ and BURN ----

void CPelcor_Burn::StartExchange(int button, std::function<void()> work) {
  exchangeFocus_.Started(Control(button));
  for (int locked : {id::kConnect, id::kRead, id::kBurn}) Enable(locked, false);
  workers_.Start(std::move(work), [this] {
    for (int locked : {id::kConnect, id::kRead, id::kBurn}) Enable(locked, true);
    exchangeFocus_.Ended();
  });
}

void CPelcor_Burn::OnBnClickedRead() {
  if (ExchangeRunning()) return;
  platform::WindowRef self(this);
  Kv610Link* link = &link_;
  StartExchange(id::kRead, [self, link] { ReadThreadProc(self, *link); });
}

void CPelcor_Burn::OnBnClickedBurn() {
  if (ExchangeRunning()) return;
  // A cell being edited is left first: its text goes into the table, as
  // leaving the editor would put it there.
  if (!platform::FocusedFieldLeftQuietly(this)) return;
  // The texts as they are at the press; the worker reads no control.
  auto* table = ControlAs<platform::ReportListControl>(id::kRateList);
  const BurnTexts texts{Text(id::kFrequency), Text(id::kXtal), table->ItemText(0, kDeviationColumn),
                        table->ItemText(0, kModulationColumn)};
  // A typo goes nowhere: it is named, kept, and given the keyboard.
  if (const std::optional<BurnRefusal> refusal = CheckBurnTexts(texts)) {
    toolui::WarnTypedText(*this, refusal->message);
    switch (refusal->field) {
      case BurnField::kFrequency: SetFocusTo(id::kFrequency); break;
      case BurnField::kXtal: SetFocusTo(id::kXtal); break;
      case BurnField::kDeviation: EditCell(0, kDeviationColumn); break;
    }
    return;
  }
  platform::WindowRef self(this);
  Kv610Link* link = &link_;
  StartExchange(id::kBurn, [self, link, texts] { BurnThreadProc(self, *link, texts); });
}

// ---- the rate table's cell editor ----

void CPelcor_Burn::OnNMDblclkRateList() {
  auto* table = ControlAs<platform::ReportListControl>(id::kRateList);
  const platform::ReportListControl::Cell hit = table->LastHit();
  if (hit.row < 0 || hit.row >= table->ItemCount()) return;
  QWidget* editor = Control(id::kCellEdit);
  if (hit.column == kModulationColumn) {
    // Hidden without taking its text into the cell.
    editRow_ = -1;
    editColumn_ = -1;
    editor->hide();
    return;
  }
  if (hit.column != kRateColumn && hit.column != kDeviationColumn) return;
  EditCell(hit.row, hit.column);
}

void CPelcor_Burn::EditCell(int row, int column) {
  auto* table = ControlAs<platform::ReportListControl>(id::kRateList);
  QWidget* editor = Control(id::kCellEdit);
  editRow_ = row;
  editColumn_ = column;
  editor->setGeometry(table->CellRect(row, column));
  SetText(id::kCellEdit, table->ItemText(row, column));
  editor->show();
  editor->setFocus(Qt::MouseFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->end(false);
}

void CPelcor_Burn::OnEnKillfocusCellEdit() {
  if (editRow_ < 0) return;
  ControlAs<platform::ReportListControl>(id::kRateList)->SetItemText(editRow_, editColumn_, Text(id::kCellEdit));
  editRow_ = -1;
  editColumn_ = -1;
  Show(id::kCellEdit, false);
}

// ---- closing ----

void CPelcor_Burn::Closing() {
  // No exchange goes on for a window nobody sees.
  if (ExchangeRunning()) link_.DisconnectPort();
  if (mainDialog_) mainDialog_->setEnabled(true);
}

void CPelcor_Burn::OnClose() {
  EndDialog(platform::kIdCancel);
  link_.DisconnectPort();
  Closing();
}

void CPelcor_Burn::OnOK() {
  EndDialog(platform::kIdOk);
  Closing();
}

void CPelcor_Burn::OnCancel() {
  EndDialog(platform::kIdCancel);
  Closing();
}

}  // namespace kv::kv610
