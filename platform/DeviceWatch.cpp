/*
 * Turns changes in the watched folders into one kWmDeviceChange broadcast per burst: each
 * directory change restarts a single-shot timer, and only its timeout broadcasts. Watcher and
 * timer live in one function-static Watch, owned by the application object. Starting again deletes
 * the previous pair first.
 */
#include "platform/DeviceWatch.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QTimer>

#include "platform/Types.h"
#include "platform/UiThread.h"

namespace kv::platform {

namespace {

// A burst of node changes (an adapter brings several) becomes one message.
constexpr int kSettleMs = 200;

struct Watch {
  QPointer<QFileSystemWatcher> watcher;
  QPointer<QTimer> settle;
};

Watch& State() {
  static Watch watch;
  return watch;
}

}  // namespace

void WatchDeviceChanges(const std::vector<std::string>& folders) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  StopWatchingDeviceChanges();
  auto& s = State();
  s.settle = new QTimer(app);
  s.settle->setSingleShot(true);
  s.settle->setInterval(kSettleMs);
  QObject::connect(s.settle, &QTimer::timeout, [] { BroadcastMessage(kWmDeviceChange); });
  s.watcher = new QFileSystemWatcher(app);
  for (const auto& folder : folders) s.watcher->addPath(QString::fromStdString(folder));
  // Restarting a running timer pushes its timeout back, so changes at 0 and 150 ms give one
  // message at 350 ms.
  QObject::connect(s.watcher, &QFileSystemWatcher::directoryChanged, s.settle, [] {
    if (State().settle) State().settle->start();
  });
}

void StopWatchingDeviceChanges() {
  auto& s = State();
  // The QPointers become null once deleted, so a second stop deletes nothing.
  delete s.watcher.data();
  delete s.settle.data();
}

bool DeviceChangeSettling() {
  const auto& s = State();
  return s.settle && s.settle->isActive();
}

}  // namespace kv::platform
