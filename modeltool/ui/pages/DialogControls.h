#pragma once
// The page logic's window surface over a platform dialog.
#include "modeltool/logic/pages/WindowControls.h"
#include "platform/Types.h"

namespace kv::platform {
class Dialog;
}

namespace kv::ui::pages {

// The platform notification of a page event.
platform::Notify ToNotify(logic::pages::Event event);

// True while a message box of a page (or of the Direct panel) is open. The
// box takes the focus from the edit that had it; the focus-loss checks must
// not run for that, or each would open a box of its own.
bool PageBoxOpen();

class DialogControls : public logic::pages::WindowControls {
 public:
  explicit DialogControls(platform::Dialog& dialog) : dialog_(dialog) {}

  std::string Text(int id) const override;
  void SetText(int id, std::string_view text) override;
  void Show(int id, bool show) override;
  void Enable(int id, bool enable) override;
  void SetLimitText(int id, int maxChars) override;
  int CurSel(int id) const override;
  void SetCurSel(int id, int index) override;
  bool IsChecked(int id) const override;
  void SetCheck(int id, bool checked) override;
  void SetRange(int id, int low, int high) override;
  void SetPos(int id, int pos) override;
  std::pair<int, int> ClientSize() const override;
  logic::pages::PixelRect ControlRect(int id) const override;
  void Redraw() override;
  void ShowMessage(const logic::pages::PageMessage& message) override;
  std::optional<std::string> ChooseOpenFile(const std::string& filter) override;
  std::intptr_t Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  platform::Dialog& dialog_;
};

}  // namespace kv::ui::pages
