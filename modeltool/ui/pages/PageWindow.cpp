#include "PageWindow.h"

namespace kv::ui::pages {

PageWindow::PageWindow(platform::DialogTemplate tpl, QWidget* parent, PageFactory factory)
    : platform::Dialog(std::move(tpl), parent), self_(*this), factory_(std::move(factory)) {
  // No key closes a page.
  SwallowEnterEsc(true);
}

PageWindow::~PageWindow() = default;

void PageWindow::OnInitDialog() {
  page_ = factory_(self_);
  for (logic::pages::Binding& binding : page_->Bindings()) {
    if (binding.event == logic::pages::Event::KillFocus) {
      // A focus loss caused by a page's own message box checks nothing.
      On(binding.id, ToNotify(binding.event), [handler = std::move(binding.handler)] {
        if (!PageBoxOpen()) handler();
      });
    } else {
      On(binding.id, ToNotify(binding.event), std::move(binding.handler));
    }
  }
  page_->OnInitDialog();
}

void PageWindow::OnPaint(QPainter& painter) {
  if (painter_) painter_(painter);
}

}  // namespace kv::ui::pages
