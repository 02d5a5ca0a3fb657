/*
 * Carries calls from any thread to a dialog on the UI thread. Each method copies the weak pointer
 * and tests it there, just before use, so a dialog destroyed meanwhile turns the call into
 * nothing.
 */
#include "platform/WindowRef.h"

#include "platform/UiThread.h"

namespace kv::platform {

WindowRef::WindowRef(Dialog* dialog) : dialog_(dialog) {}

LResult WindowRef::Send(unsigned msg, WParam wParam, LParam lParam) const {
  // The window is checked on the UI thread, where windows are destroyed.
  const QPointer<Dialog> target = dialog_;
  LResult result = 0;
  RunOnUiThread([&] {
    if (target) result = target->Dispatch(msg, wParam, lParam);
  });
  return result;
}

void WindowRef::Post(unsigned msg, WParam wParam, LParam lParam) const {
  const QPointer<Dialog> target = dialog_;
  // Captured by value: Post returns before the queued call runs, so nothing on this stack may be
  // referenced.
  PostToUiThread([target, msg, wParam, lParam] {
    if (target) target->Dispatch(msg, wParam, lParam);
  });
}

bool WindowRef::Call(const std::function<void(Dialog&)>& fn) const {
  const QPointer<Dialog> target = dialog_;
  bool alive = false;
  RunOnUiThread([&] {
    if (!target) return;
    alive = true;
    fn(*target);
  });
  return alive;
}

}  // namespace kv::platform
