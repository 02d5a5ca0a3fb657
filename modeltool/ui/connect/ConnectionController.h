#pragma once
// The main dialog's COM group, working-mode list and operation buttons:
// connecting and probing for the programming board, following the port's
// removal, showing the buttons of the working mode, and running each
// operation in a worker on a fresh hidden register view. The main dialog
// owns one controller; the controller owns the register views.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OperationRows.h"
#include "ToolSession.h"
#include "platform/OperationFocus.h"
#include "toolui/PortWatch.h"
#include "toolui/WorkerThreads.h"

namespace kv::ui {

class CPermission;

// What the controller does to the ID/ADDR page of the packet tab host, when
// there is one. Each hook may be empty.
struct IdPageHooks {
  // Working-mode change, with the list's index (-1: none selected): in
  // Offline the ID radios are enabled and read into the store, and the step
  // edit and list button follow the ID mode; otherwise all five are disabled.
  std::function<void(int workingMode)> applyWorkingMode;
  // DOWNLOAD with the ID mode Step: the step edit into the store, as its
  // losing the focus does.
  std::function<void()> takeStepValue;
  // The list import button, locked while a DOWNLOAD runs.
  std::function<void(bool enable)> enableImportButton;
  // Progress of the custom ID list upload, in percent.
  std::function<void(int percent)> setIdProgress;
};

// What the main dialog decides around the operations. Each may be empty.
struct OperationGuards {
  // Before a press recomputes or sends anything (UI thread): false stops the
  // press; the guard has told the user why.
  std::function<bool(OperationKind kind)> mayStart;
  // While an operation of the main dialog runs, the settings it sent are
  // held: true when its worker starts, false when it has ended.
  std::function<void(bool running)> holdSettings;
};

class ConnectionController {
 public:
  // refreshRegisters rebuilds the register image from the main dialog's settings.
  ConnectionController(platform::Dialog& mainDialog, core::ModelContext& context,
                       serial::CSerialLink& link, std::function<void()> refreshRegisters);
  ~ConnectionController();
  ConnectionController(const ConnectionController&) = delete;
  ConnectionController& operator=(const ConnectionController&) = delete;

  // From the main dialog's set-up: the hidden register view, the handlers
  // and the port watch.
  void OnInitDialog();

  void OnBnClickedConnect();
  // Closes the link and puts the COM group and the operation buttons back to
  // "not connected", as Disconnect does (also when the link closes for
  // another reason, such as the way to the catalogue).
  void Disconnect();
  void OnCbnSelchangeOpMode();
  void OnOperationButton(int button);
  // Ctrl+Shift+F8: a visible register view in place of the main dialog.
  void OpenRegisterView();
  // The platform's device change: the set of ports changed.
  void OnDeviceChange();
  // Looks at the ports present; runs the device change when their set changed.
  void PollPorts() { portWatch_.Poll(); }

  int workingMode() const { return workingMode_; }
  CPermission* currentView() const { return view_.get(); }
  // Register views kept only until their workers end.
  int retiredViews() const { return static_cast<int>(retired_.size()); }
  bool operationRunning() const { return running_ != nullptr; }

  IdPageHooks& idPage() { return idPage_; }
  OperationGuards& guards() { return guards_; }
  OperationTimings& timings() { return session_.timings; }
  // Where the ports are looked for, and how often. The main dialog's list at
  // start, its refreshes and the register views' lists all read these.
  void SetPortSources(const serial::PortListSources& sources) { session_.portSources = sources; }
  const serial::PortListSources& portSources() const { return session_.portSources; }
  void SetPortPollInterval(int ms) { portWatch_.SetInterval(ms); }

 private:
  platform::LResult OnProbeResult(platform::WParam result);
  platform::LResult OnSelectPort(platform::WParam port);
  platform::LResult OnIdProgress(platform::WParam percent);
  void EnableOperations(bool enable);
  void ReplaceView(std::unique_ptr<CPermission> view);
  void StartWorker(const OperationRow& row);
  void EndWorker(const OperationRow& row);
  void DestroyIdleViews();

  platform::Dialog& main_;
  toolui::WorkerThreads workers_;
  ToolSession session_;
  IdPageHooks idPage_;
  OperationGuards guards_;
  std::unique_ptr<CPermission> view_;
  std::vector<std::unique_ptr<CPermission>> retired_;
  const OperationRow* running_ = nullptr;
  // The keyboard around Connect's probe and around an operation.
  platform::OperationFocus connectFocus_;
  platform::OperationFocus operationFocus_;
  int workingMode_ = 0;
  toolui::PortWatch portWatch_;
  bool closing_ = false;
};

}  // namespace kv::ui
