/*
 * Each view query is one OnView call whose lambda captures by reference, so a result written
 * inside it reaches the caller only because Call runs the lambda before returning. When the view
 * is gone, a query returns its default: false, or the values last read.
 */
#include "ViewBridge.h"

namespace kv::ui {

bool ViewBridge::OnView(const std::function<void(CPermission&)>& fn) {
  const bool alive = view_.Call([&](platform::Dialog& dlg) { fn(static_cast<CPermission&>(dlg)); });
  // Zeroing the shared flag is how the worker's operation learns to stop; nothing here sets it
  // back.
  if (!alive) opOk_.store(0);
  return alive;
}

void ViewBridge::ReadListBack() {
  OnView([&](CPermission& view) {
    view.ReadListBack();
    values_ = view.Values();
  });
}

std::array<std::string, core::kRegisterCount> ViewBridge::Values() {
  OnView([&](CPermission& view) { values_ = view.Values(); });
  // values_ keeps the last values read, so a vanished view yields those rather than empty strings.
  return values_;
}

bool ViewBridge::ModeListShowsBurn() {
  bool burn = false;
  OnView([&](CPermission& view) { burn = view.ModeListShowsBurn(); });
  return burn;
}

bool ViewBridge::BurnFlag() {
  bool flag = false;
  OnView([&](CPermission& view) { flag = view.BurnFlag(); });
  return flag;
}

void ViewBridge::SetRegisterCell(int row, int column, const std::string& text) {
  OnView([&](CPermission& view) { view.SetRegisterCell(row, column, text); });
}

void ViewBridge::ShowCrc(const std::string& text) {
  OnView([&](CPermission& view) { view.ShowCrc(text); });
}

}  // namespace kv::ui
