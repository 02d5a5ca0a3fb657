#include "platform/OperationFocus.h"

#include "platform/WindowFocus.h"

namespace kv::platform {

void OperationFocus::Started(QWidget* button) {
  button_ = button;
  window_ = button != nullptr ? button->window() : nullptr;
  left_ = nullptr;
  if (!window_) return;
  if (window_->focusWidget() == button) {
    // The window itself takes no typing and no wheel: the keyboard waits
    // there while the button is locked, and no view follows it.
    window_->setFocus(Qt::OtherFocusReason);
  }
  left_ = window_->focusWidget();
}

void OperationFocus::Ended() {
  const QPointer<QWidget> button = button_;
  const QPointer<QWidget> window = window_;
  const QPointer<QWidget> left = left_;
  button_ = nullptr;
  window_ = nullptr;
  left_ = nullptr;
  if (!button || !window || button->window() != window) return;
  // Moved meanwhile (Tab, a click): it stays where the engineer put it.
  if (window->focusWidget() != left.data()) return;
  if (!button->isEnabled() || !button->isVisibleTo(window)) return;
  FocusKeepingView(button);
}

}  // namespace kv::platform
