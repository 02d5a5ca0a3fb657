/*
 * Forwards each WindowControls call of the page logic to one wrapped platform dialog, turning Qt
 * sizes and rects into plain pairs and PixelRects. Page messages become platform message boxes,
 * and a counter records that one is open so PageBoxOpen can report it. File choice opens a
 * platform open dialog owned by the same dialog.
 */
#include "DialogControls.h"

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace kv::ui::pages {

namespace {
// A function-local static, so the counter exists on first use; it is a plain int, not atomic.
int& OpenPageBoxes() {
  static int open = 0;  // user-interface thread only
  return open;
}
}  // namespace

// A count rather than a flag, so nested boxes keep it true until the last one closes.
bool PageBoxOpen() { return OpenPageBoxes() > 0; }

platform::Notify ToNotify(logic::pages::Event event) {
  switch (event) {
    case logic::pages::Event::SelChange: return platform::Notify::SelChange;
    case logic::pages::Event::Change: return platform::Notify::Change;
    case logic::pages::Event::KillFocus: return platform::Notify::KillFocus;
    case logic::pages::Event::Clicked: return platform::Notify::Clicked;
  }
  // Reached only for a value outside the enumerators.
  return platform::Notify::Clicked;
}

std::string DialogControls::Text(int id) const { return dialog_.Text(id); }
void DialogControls::SetText(int id, std::string_view text) { dialog_.SetText(id, text); }
void DialogControls::Show(int id, bool show) { dialog_.Show(id, show); }
void DialogControls::Enable(int id, bool enable) { dialog_.Enable(id, enable); }
void DialogControls::SetLimitText(int id, int maxChars) { dialog_.SetLimitText(id, maxChars); }
int DialogControls::CurSel(int id) const { return dialog_.CurSel(id); }
void DialogControls::SetCurSel(int id, int index) { dialog_.SetCurSel(id, index); }
bool DialogControls::IsChecked(int id) const { return dialog_.IsChecked(id); }
void DialogControls::SetCheck(int id, bool checked) { dialog_.SetCheck(id, checked); }
void DialogControls::SetRange(int id, int low, int high) { dialog_.SetRange(id, low, high); }
void DialogControls::SetPos(int id, int pos) { dialog_.SetPos(id, pos); }

std::pair<int, int> DialogControls::ClientSize() const {
  const QSize size = dialog_.ClientSize();
  return {size.width(), size.height()};
}

logic::pages::PixelRect DialogControls::ControlRect(int id) const {
  const QRect r = dialog_.ControlRect(id);
  return {r.x(), r.y(), r.width(), r.height()};
}

void DialogControls::Redraw() { dialog_.Redraw(); }

void DialogControls::ShowMessage(const logic::pages::PageMessage& message) {
  platform::MessageBoxRequest request;
  request.text = message.text;
  request.caption = message.caption;
  request.buttons = platform::BoxButtons::Ok;
  // Any icon other than Warning shows no icon at all.
  request.icon = message.icon == logic::pages::BoxIcon::Warning ? platform::BoxIcon::Warning : platform::BoxIcon::None;
  if (message.owner == logic::pages::BoxOwner::Self) {
    request.ownerChoice = platform::BoxOwner::Given;
    request.owner = &dialog_;
  } else {
    // A message not owned by the page is owned by the window under the cursor.
    request.ownerChoice = platform::BoxOwner::UnderCursor;
  }
  // The count stays raised for the box's whole modal run, so an edit losing focus to the box sees
  // PageBoxOpen as true.
  ++OpenPageBoxes();
  platform::ShowMessageBox(request);
  --OpenPageBoxes();
}

std::optional<std::string> DialogControls::ChooseOpenFile(const std::string& filter) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.filter = filter;
  request.owner = &dialog_;
  return platform::ShowFileDialog(request);
}

std::intptr_t DialogControls::Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  return dialog_.SendMessage(message, wParam, lParam);
}

}  // namespace kv::ui::pages
