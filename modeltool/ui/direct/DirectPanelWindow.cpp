/*
 * Hosts the Direct-mode panel logic in a dialog built from its template. The constructor wraps
 * this window, and the main dialog when given, as control sets for the panel. OnInitDialog
 * connects the panel's bindings and the sleep-time message before the panel's own init, and
 * OnPaint draws the picture the panel chooses.
 */
#include "DirectPanelWindow.h"

#include "modeltool/logic/direct/DirectIds.h"
#include "DirectTemplate.h"
#include "modeltool/ui/pictures/PagePictures.h"

namespace kv::ui::direct {

DirectPanelWindow::DirectPanelWindow(QWidget* parent, platform::Dialog* mainDialog,
                                     const logic::pages::PageLook& look)
    : platform::Dialog(DirectPanelTemplate(look), parent), self_(*this), look_(look) {
  // Without a main dialog, owner_ stays empty and the panel receives null.
  if (mainDialog != nullptr) owner_ = std::make_unique<pages::DialogControls>(*mainDialog);
  panel_ = std::make_unique<logic::direct::CModeDirect>(self_, owner_.get());
  panel_->SetLook(look);
  // No key closes the panel.
  SwallowEnterEsc(true);
}

DirectPanelWindow::~DirectPanelWindow() = default;

void DirectPanelWindow::OnInitDialog() {
  for (logic::pages::Binding& binding : panel_->Bindings()) {
    On(binding.id, pages::ToNotify(binding.event), std::move(binding.handler));
  }
  OnMessage(logic::direct::id::WM_UPDATE_SLEEP_TIME, [this](platform::WParam, platform::LParam) {
    panel_->OnUpdateSleepTime();
    return platform::LResult{0};
  });
  panel_->OnInitDialog();
}

void DirectPanelWindow::OnPaint(QPainter& painter) {
  pictures::DrawDirectPicture(painter, pictures::ToQRect(panel_->PictureRect()),
                              panel_->PictureToPaint(), look_);
}

}  // namespace kv::ui::direct
