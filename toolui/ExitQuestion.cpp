/*
 * Asks before the tool ends; any answer but OK, including a closed box, returns false and changes
 * nothing. On OK the window is ended with the Cancel id first, then the quit message is posted.
 */
#include "ExitQuestion.h"

#include "platform/ModalLoop.h"

namespace kv::toolui {

bool ConfirmExit(platform::Dialog& window, platform::BoxOwner owner, bool systemModal) {
  platform::MessageBoxRequest request;
  request.text = "Are you sure to exit?";
  request.caption = "Warning";
  request.buttons = platform::BoxButtons::OkCancel;
  request.icon = platform::BoxIcon::Warning;
  request.ownerChoice = owner;
  request.systemModal = systemModal;
  if (platform::ShowMessageBox(request) != platform::kIdOk) return false;
  window.EndDialog(platform::kIdCancel);
  platform::PostQuitMessage(0);
  return true;
}

}  // namespace kv::toolui
