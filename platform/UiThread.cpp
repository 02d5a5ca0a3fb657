#include "platform/UiThread.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/Dialog.h"

namespace kv::platform {

bool IsUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app == nullptr || QThread::currentThread() == app->thread();
}

void RunOnUiThread(const std::function<void()>& fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) {
    fn();
    return;
  }
  QMetaObject::invokeMethod(app, [&fn] { fn(); }, Qt::BlockingQueuedConnection);
}

void PostToUiThread(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

void BroadcastMessage(unsigned msg, WParam wParam, LParam lParam) {
  RunOnUiThread([&] {
    std::vector<QPointer<Dialog>> windows;
    for (Dialog* d : Dialog::All()) {
      if (d->isWindow()) windows.emplace_back(d);
    }
    for (const auto& d : windows) {
      if (d) d->Dispatch(msg, wParam, lParam);
    }
  });
}

}  // namespace kv::platform
