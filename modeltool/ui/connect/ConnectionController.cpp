#include "ConnectionController.h"

#include <algorithm>

#include "ConnectTexts.h"
#include "OperationWorker.h"
#include "WindowOperationUi.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/protocol/Operations.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "modeltool/ui/permission/CPermission.h"
#include "modeltool/ui/permission/PermissionIds.h"
#include "modeltool/ui/permission/ViewBridge.h"
#include "platform/MessageBox.h"
#include "platform/WindowRef.h"

namespace kv::ui {

ConnectionController::ConnectionController(platform::Dialog& mainDialog, core::ModelContext& context,
                                           serial::CSerialLink& link,
                                           std::function<void()> refreshRegisters)
    : main_(mainDialog),
      session_{context, link, mainDialog, std::move(refreshRegisters), workers_, {}, {}, {}},
      portWatch_([this] { return PresentPorts(session_.portSources); }, [this] { OnDeviceChange(); }) {
  session_.workerEnded = [this] { DestroyIdleViews(); };
}

ConnectionController::~ConnectionController() {
  closing_ = true;
  portWatch_.Stop();
  auto quiet = [](CPermission* view) {
    if (view == nullptr) return;
    view->KillTimer(permission_id::kSettingsCrcTimer);
    view->KillTimer(permission_id::kValuesCrcTimer);
  };
  quiet(view_.get());
  for (auto& view : retired_) quiet(view.get());
  // A worker still running ends now: what its operation still has to send
  // is skipped, and the exchange it waits for is cut short (no window is
  // left to show the board's answer).
  session_.context.store().opOk.store(0);
  workers_.EndAll([this] { session_.link.DisconnectPort(); });
  // The link outlives the window (it belongs to the library): left connected,
  // the tool opened again would show Connect over a link that is still up, and
  // its first press would disconnect instead of connecting.
  session_.link.DisconnectPort();
  retired_.clear();
  view_.reset();
  // The main dialog outlives this controller by a little: its handlers here end now.
  for (unsigned msg : {logic::WM_PROBE_RESULT, logic::WM_SELECT_PORT, logic::WM_ID_PROGRESS, platform::kWmDeviceChange}) {
    main_.OnMessage(msg, nullptr);
  }
  main_.OnCommand(logic::id::kConnect, nullptr);
  for (int button : logic::id::kOperationButtons) main_.OnCommand(button, nullptr);
}

void ConnectionController::OnInitDialog() {
  main_.OnCommand(logic::id::kConnect, [this] { OnBnClickedConnect(); });
  for (int button : logic::id::kOperationButtons) {
    main_.OnCommand(button, [this, button] { OnOperationButton(button); });
  }
  main_.OnMessage(logic::WM_PROBE_RESULT, [this](platform::WParam w, platform::LParam) { return OnProbeResult(w); });
  main_.OnMessage(logic::WM_SELECT_PORT, [this](platform::WParam w, platform::LParam) { return OnSelectPort(w); });
  main_.OnMessage(logic::WM_ID_PROGRESS, [this](platform::WParam w, platform::LParam) { return OnIdProgress(w); });
  main_.OnMessage(platform::kWmDeviceChange, [this](platform::WParam, platform::LParam) -> platform::LResult {
    portWatch_.Poll();
    return 1;
  });

  auto view = std::make_unique<CPermission>(session_, &main_);
  view->Create();
  ReplaceView(std::move(view));

  (void)portWatch_.Start();
}

void ConnectionController::EnableOperations(bool enable) {
  for (int button : logic::id::kOperationButtons) main_.Enable(button, enable);
}

// ---- connection ----

void ConnectionController::OnBnClickedConnect() {
  QWidget* owner = platform::WindowUnderCursor();
  if (main_.CurSel(logic::id::kPort) < 0) {
    main_.Enable(logic::id::kPort, true);
    ShowWarning(kSelectPortText, owner);
    return;
  }
  serial::CSerialLink& link = session_.link;
  if (link.IsConnected()) {
    Disconnect();
    return;
  }
  const std::string port = main_.Text(logic::id::kPort);
  if (!link.ConnectPort(port)) {
    main_.Enable(logic::id::kConnect, true);
    main_.Enable(logic::id::kPort, true);
    ShowWarning(OpenFailedText(port), owner);
    return;
  }
  connectFocus_.Started(main_.Control(logic::id::kConnect));
  main_.SetText(logic::id::kConnect, kConnectingText);
  main_.Enable(logic::id::kPort, false);
  main_.Enable(logic::id::kConnect, false);
  platform::WindowRef self(&main_);
  const core::ModelProfile* profile = &session_.context.profile();
  serial::CSerialLink* linkPtr = &link;
  workers_.Start([self, linkPtr, profile] { ProbeThreadProc(self, *linkPtr, *profile); });
}

void ConnectionController::Disconnect() {
  session_.link.DisconnectPort();
  main_.SendMessage(logic::WM_PROBE_RESULT, 0);
  main_.SetText(logic::id::kConnect, kConnectText);
  main_.Enable(logic::id::kPort, true);
  EnableOperations(false);
}

platform::LResult ConnectionController::OnProbeResult(platform::WParam result) {
  main_.SetText(logic::id::kConnect, kDisconnectText);
  // While an operation runs its worker decides the buttons when it ends.
  if (running_ == nullptr) main_.Enable(logic::id::kConnect, true);
  if (result == protocol::kProbeBoardFound) {
    if (running_ == nullptr) EnableOperations(true);
  } else if (result == 0) {
    main_.SetText(logic::id::kConnect, kConnectText);
  } else {
    QWidget* owner = platform::WindowUnderCursor();
    session_.link.DisconnectPort();
    main_.SetText(logic::id::kConnect, kConnectText);
    main_.Enable(logic::id::kPort, true);
    EnableOperations(false);
    ShowWarning(kBurnerNotFoundText, owner);
  }
  // The probe has answered (its box closed): the keyboard back on Connect.
  connectFocus_.Ended();
  return 0;
}

platform::LResult ConnectionController::OnSelectPort(platform::WParam port) {
  const auto* name = reinterpret_cast<const std::string*>(port);
  const std::string text = name != nullptr ? *name : std::string();
  main_.SetCurSel(logic::id::kPort, main_.FindExact(logic::id::kPort, text, true));
  return 0;
}

void ConnectionController::OnDeviceChange() {
  const std::vector<std::string> ports = PresentPorts(session_.portSources);
  serial::CSerialLink& link = session_.link;
  if (!link.IsConnected()) {
    RefillPortList(main_, logic::id::kPort, ports);
  } else if (std::find(ports.begin(), ports.end(), link.PortName()) == ports.end()) {
    QWidget* owner = platform::WindowUnderCursor();
    RefillPortList(main_, logic::id::kPort, ports);
    link.DisconnectPort();
    main_.SetText(logic::id::kConnect, kConnectText);
    main_.Enable(logic::id::kPort, true);
    main_.SendMessage(logic::WM_PROBE_RESULT, 0);
    EnableOperations(false);
    ShowWarning(kPortRemovedText, owner);
  }
  // The current register view follows with its own COM group; views that
  // only wait for their worker to end are left out.
  if (view_) view_->OnDeviceChange();
}

// ---- working mode ----

void ConnectionController::OnCbnSelchangeOpMode() {
  const int mode = main_.CurSel(logic::id::kWorkingMode);
  if (idPage_.applyWorkingMode) idPage_.applyWorkingMode(mode);
  if (mode < 0) return;
  workingMode_ = mode;
  // READ and READ OTP are never shown here; reading is done from the register view.
  main_.Show(logic::id::kSet, mode == core::kWorkingModeOnline);
  main_.Show(logic::id::kSendOnce, mode == core::kWorkingModeOnline);
  main_.Show(logic::id::kBurnOtp, mode == core::kWorkingModeBurn);
  main_.Show(logic::id::kDownload, mode == core::kWorkingModeOffline);
  main_.Show(logic::id::kRead, false);
  main_.Show(logic::id::kReadOtp, false);
}

// ---- operations ----

platform::LResult ConnectionController::OnIdProgress(platform::WParam percent) {
  if (idPage_.setIdProgress) idPage_.setIdProgress(static_cast<int>(percent));
  return 0;
}

void ConnectionController::OnOperationButton(int button) {
  const OperationRow* row = FindRow(MainDialogRows(), button);
  if (row == nullptr || running_ != nullptr) return;
  if (guards_.mayStart && !guards_.mayStart(row->kind)) return;
  QWidget* owner = row->kind == OperationKind::kBurnOtp ? platform::WindowUnderCursor() : nullptr;
  if (row->newView) {
    if (session_.refreshRegisters) session_.refreshRegisters();
    auto view = std::make_unique<CPermission>(session_, &main_);
    view->Create();
    ReplaceView(std::move(view));
  }
  view_->SendMessage(logic::WM_SET_OPMODE, reinterpret_cast<platform::WParam>(&workingMode_));
  if (row->kind == OperationKind::kBurnOtp) {
    platform::MessageBoxRequest question;
    question.text = std::string(kBurnQuestionMain);
    question.caption = std::string(kWarning);
    question.buttons = platform::BoxButtons::YesNo;
    question.icon = platform::BoxIcon::Warning;
    if (owner != nullptr) {
      question.ownerChoice = platform::BoxOwner::Given;
      question.owner = owner;
    }
    if (platform::ShowMessageBox(question) != platform::kIdYes) return;
  }
  operationFocus_.Started(main_.Control(row->button));
  StartWorker(*row);
}

void ConnectionController::OpenRegisterView() {
  if (session_.refreshRegisters) session_.refreshRegisters();
  auto view = std::make_unique<CPermission>(session_, &main_);
  view->Create();
  CPermission* shown = view.get();
  ReplaceView(std::move(view));
  shown->show();
  main_.hide();
  shown->FocusControl();
}

void ConnectionController::ReplaceView(std::unique_ptr<CPermission> view) {
  std::unique_ptr<CPermission> old = std::move(view_);
  view_ = std::move(view);
  if (!old) return;
  // A view an operation still runs on waits until its worker has ended.
  if (old->busy > 0) {
    old->KillTimer(permission_id::kSettingsCrcTimer);
    retired_.push_back(std::move(old));
  }
}

void ConnectionController::DestroyIdleViews() {
  if (closing_) return;
  std::erase_if(retired_, [](const std::unique_ptr<CPermission>& view) { return view->busy == 0; });
}

void ConnectionController::StartWorker(const OperationRow& row) {
  // Locked before the worker exists, so that no second press slips in.
  running_ = &row;
  CPermission* view = view_.get();
  ++view->busy;
  for (int lock : row.locks) main_.Enable(lock, false);
  if (row.kind == OperationKind::kDownloadWithIds && idPage_.enableImportButton) {
    idPage_.enableImportButton(false);
  }
  main_.Enable(logic::id::kConnect, false);
  main_.Enable(logic::id::kWorkingMode, false);
  main_.Enable(row.button, false);
  main_.SetText(row.button, row.runningText);
  if (guards_.holdSettings) guards_.holdSettings(true);

  auto& store = session_.context.store();
  auto ui = std::make_shared<WindowOperationUi>(platform::WindowRef(&main_));
  auto job = std::make_shared<OperationJob>(OperationJob{
      row.kind,
      protocol::OperationContext{store, session_.context.profile(), session_.link, *ui, session_.timings.waits},
      std::make_shared<ViewBridge>(view, store.opOk), ui, session_.timings.workerLeadIn, {}});
  if (row.kind == OperationKind::kDownloadWithIds) {
    // On the UI thread, which writes them: the step edit is read as its losing
    // the focus would, then the download takes the ID settings as they are now.
    // Without the main dialog nothing is sent (the download stops at its ID mode).
    platform::WindowRef mainRef(&main_);
    OperationJob* ran = job.get();
    job->beforeRun = [mainRef, hook = idPage_.takeStepValue, &store, ran] {
      protocol::IdSettings ids;
      ids.mode = -1;
      mainRef.Call([&](platform::Dialog&) {
        if (store.idMode == core::IDMODE_STEP && hook) hook();
        ids = protocol::IdSettingsOf(store);
      });
      ran->ctx.ids = std::move(ids);
    };
  }
  platform::WindowRef viewRef(view);
  workers_.Start([job] { OperationWorker(*job); },
                 [this, &row, viewRef] {
                   if (auto* ran = static_cast<CPermission*>(viewRef.Get())) --ran->busy;
                   EndWorker(row);
                 });
}

void ConnectionController::EndWorker(const OperationRow& row) {
  running_ = nullptr;
  if (closing_) return;
  main_.SetText(row.button, row.idleText);
  // The buttons come back as the connection now is: a port lost during the
  // operation leaves the operations disabled and Connect ready.
  if (session_.link.IsConnected()) {
    main_.Enable(row.button, true);
    for (int lock : row.locks) main_.Enable(lock, true);
  } else {
    EnableOperations(false);
    main_.SetText(logic::id::kConnect, kConnectText);
    main_.Enable(logic::id::kPort, true);
  }
  if (row.kind == OperationKind::kDownloadWithIds && idPage_.enableImportButton) {
    idPage_.enableImportButton(true);
  }
  main_.Enable(logic::id::kConnect, true);
  main_.Enable(logic::id::kWorkingMode, true);
  if (guards_.holdSettings) guards_.holdSettings(false);
  // The keyboard goes back to the button pressed, so that an engineer at
  // the keyboard presses it again where they left it; unless they moved it.
  operationFocus_.Ended();
  DestroyIdleViews();
}

}  // namespace kv::ui
