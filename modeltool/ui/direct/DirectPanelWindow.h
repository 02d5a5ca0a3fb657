#pragma once
// The window of the Direct-mode panel: a child of the main dialog, with the
// package picture drawn beside its settings.
#include <memory>

#include "modeltool/logic/direct/CModeDirect.h"
#include "modeltool/ui/pages/DialogControls.h"
#include "platform/Dialog.h"

namespace kv::ui::direct {

class DirectPanelWindow : public platform::Dialog {
 public:
  // parent: the widget the panel lives in (the main dialog's client area);
  // mainDialog: whose data rate it reads and to which it sends WM_CLOCK_PIN
  // (may be null).
  // look: the model's panel template edits, sleep label and picture place.
  DirectPanelWindow(QWidget* parent, platform::Dialog* mainDialog,
                    const logic::pages::PageLook& look = logic::pages::StandardPageLook());
  ~DirectPanelWindow() override;

  logic::direct::CModeDirect& Panel() const { return *panel_; }

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;

 private:
  pages::DialogControls self_;
  std::unique_ptr<pages::DialogControls> owner_;
  std::unique_ptr<logic::direct::CModeDirect> panel_;
  const logic::pages::PageLook& look_;
};

}  // namespace kv::ui::direct
