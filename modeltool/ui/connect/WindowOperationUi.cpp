/*
 * Adapts the protocol layer's user-interface calls to the windowing layer. The window under the
 * cursor is noted with its token so a later message box can take it as owner, box answers are
 * mapped back to protocol values, and the CRC label and ID progress go to the main dialog.
 */
#include "WindowOperationUi.h"

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "platform/MessageBox.h"
#include "platform/UiThread.h"

namespace kv::ui {

protocol::WindowToken WindowOperationUi::WindowUnderCursor() {
  QPointer<QWidget> window;
  // The lookup runs on the UI thread. The QPointer then clears itself if that window is destroyed.
  platform::RunOnUiThread([&] { window = platform::WindowUnderCursor(); });
  const auto token = reinterpret_cast<protocol::WindowToken>(window.data());
  std::lock_guard lock(mutex_);
  lastToken_ = token;
  lastOwner_ = window;
  return token;
}

protocol::BoxAnswer WindowOperationUi::ShowMessageBox(const protocol::MessageBoxRequest& request) {
  platform::MessageBoxRequest box;
  box.text = request.text;
  if (!request.caption.empty()) box.caption = request.caption;
  box.buttons = request.buttons == protocol::BoxButtons::kYesNo ? platform::BoxButtons::YesNo
                                                                : platform::BoxButtons::Ok;
  box.icon = request.icon == protocol::BoxIcon::kWarning ? platform::BoxIcon::Warning
                                                         : platform::BoxIcon::None;
  box.systemModal = request.systemModal;
  box.ownerChoice = platform::BoxOwner::None;
  if (request.owner != 0) {
    std::lock_guard lock(mutex_);
    // Any token other than the last one noted gets no owner, since only that window is kept.
    if (request.owner == lastToken_) {
      box.ownerChoice = platform::BoxOwner::Given;
      box.owner = lastOwner_;
    }
  }
  switch (platform::ShowMessageBox(box)) {
    case platform::kIdYes: return protocol::BoxAnswer::kYes;
    case platform::kIdNo: return protocol::BoxAnswer::kNo;
    // Any other result counts as No for a Yes/No box and as OK otherwise.
    default: return request.buttons == protocol::BoxButtons::kYesNo ? protocol::BoxAnswer::kNo
                                                                     : protocol::BoxAnswer::kOk;
  }
}

void WindowOperationUi::SetMainCrcLabel(const std::string& text) {
  main_.Call([&](platform::Dialog& dlg) { dlg.SetText(logic::id::kCrc, text); });
}

void WindowOperationUi::ReportIdProgress(int percent) {
  main_.Send(logic::WM_ID_PROGRESS, static_cast<platform::WParam>(percent));
}

}  // namespace kv::ui
