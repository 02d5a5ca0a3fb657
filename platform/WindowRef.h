#pragma once
// A weak handle to a dialog for workers and for windows that may outlive each
// other: calls through a handle whose dialog is gone do nothing.
#include <QPointer>
#include <functional>

#include "platform/Dialog.h"
#include "platform/Export.h"
#include "platform/Types.h"

namespace kv::platform {

class KV_PLATFORM_API WindowRef {
 public:
  WindowRef() = default;
  WindowRef(Dialog* dialog);  // NOLINT: implicit on purpose, a handle to a window

  // UI thread only: the dialog, or nullptr when it is gone.
  Dialog* Get() const { return dialog_.data(); }

  // Any thread. Send waits until handled and returns 0 when the dialog is gone;
  // Post queues and drops the message when the dialog is gone by then.
  LResult Send(unsigned msg, WParam wParam = 0, LParam lParam = 0) const;
  void Post(unsigned msg, WParam wParam = 0, LParam lParam = 0) const;
  // Any thread: runs fn with the dialog on the UI thread and waits; false when gone.
  bool Call(const std::function<void(Dialog&)>& fn) const;

 private:
  QPointer<Dialog> dialog_;
};

}  // namespace kv::platform
