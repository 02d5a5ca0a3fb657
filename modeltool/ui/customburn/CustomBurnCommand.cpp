#include "CustomBurnCommand.h"

#include "modeltool/protocol/Operations.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "modeltool/ui/connect/ConnectTexts.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "modeltool/ui/connect/WindowOperationUi.h"
#include "modeltool/ui/permission/CPermission.h"
#include "modeltool/ui/permission/ViewBridge.h"
#include "platform/MessageBox.h"
#include "platform/WindowRef.h"

namespace kv::ui::customburn {
namespace {

void Warn(const char* text) {
  platform::MessageBoxRequest box;
  box.text = text;
  box.caption = "Warning";
  box.icon = platform::BoxIcon::Warning;
  platform::ShowMessageBox(box);
}

}  // namespace

CustomBurnCommand::~CustomBurnCommand() { dlg_.OnMessage(logic::WM_CUSTOM_BURN, nullptr); }

void CustomBurnCommand::Attach() {
  dlg_.OnCommand(logic::id::kMenuCustomBurn, [this] { OnMenuCustomBurn(); });
  dlg_.OnMessage(logic::WM_CUSTOM_BURN, [this](platform::WParam w, platform::LParam) { return OnCustomBurn(w); });
}

void CustomBurnCommand::OnMenuCustomBurn() {
  // The field being typed in is left first, with its own check.
  if (!dlg_.FocusedFieldChecked()) return;
  if (!dialog_) {
    dialog_ = std::make_unique<CustomBurn>(dlg_, dlg_.context().profile(), dlg_.context().store(),
                                           [this] { return LinkReady(); });
    dialog_->Create();
  }
  dialog_->show();
  dlg_.setEnabled(false);
}

bool CustomBurnCommand::LinkReady() const {
  // The port list is locked and Connect offers "Disconnect" only after the
  // board answered the probe, whichever window connected.
  return dlg_.link().IsConnected() && !dlg_.IsEnabled(logic::id::kPort) &&
         dlg_.Text(logic::id::kConnect) == kDisconnectText;
}

bool CustomBurnCommand::OperationRunning() const {
  ConnectionController& connection = dlg_.connection();
  const CPermission* view = connection.currentView();
  return connection.operationRunning() || connection.retiredViews() > 0 ||
         (view != nullptr && view->busy > 0);
}

platform::LResult CustomBurnCommand::OnCustomBurn(platform::WParam variant) {
  if (variant != static_cast<platform::WParam>(protocol::DownloadVariant::kCustomBurn)) return 1;
  if (!LinkReady()) {
    Warn(kNotConnectedText);
    return 1;
  }
  if (OperationRunning()) {
    Warn(kOperationRunningText);
    return 1;
  }
  CPermission* view = dlg_.connection().currentView();
  if (view == nullptr) return 1;

  // Runs here, on the user-interface thread: nothing else can start while it
  // runs, and the view counts as busy so that it is not replaced under it.
  ++view->busy;
  platform::WindowRef viewRef(view);
  core::S_RegisterStore& store = dlg_.context().store();
  WindowOperationUi ui{platform::WindowRef(&dlg_)};
  protocol::OperationContext ctx{store, dlg_.context().profile(), dlg_.link(), ui,
                                 dlg_.connection().timings().waits};
  ViewBridge bridge(view, store.opOk);
  protocol::DoDownload(ctx, bridge, protocol::DownloadVariant::kCustomBurn);
  if (auto* ran = static_cast<CPermission*>(viewRef.Get())) --ran->busy;
  return 0;
}

}  // namespace kv::ui::customburn
