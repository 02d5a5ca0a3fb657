#include "platform/UiThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/Dialog.h"

namespace kv::platform {

namespace {

// Work for the UI thread waits in a queue of our own under a std::mutex, and a
// posted event tells the UI thread to take the next task; a waiting worker is
// woken through a std::mutex as well. Qt's queue and blocking connections would
// synchronise just as well, but inside Qt, where the thread sanitizer cannot see
// it: every cross-thread call would be reported as a race, hiding the real ones.
// For the same reason the event is a copy made by Qt itself (clone), not one
// allocated here.

// Set when a waited-for task has run; lives on the waiting thread's stack.
struct Completion {
  std::mutex mutex;
  std::condition_variable cv;
  bool done = false;

  void Set() {
    // Notified under the lock: the waiter cannot return (and end this object)
    // before the lock is released.
    std::lock_guard lock(mutex);
    done = true;
    cv.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return done; });
  }
};

struct Task {
  std::function<void()> fn;
  Completion* completion = nullptr;
};

struct TaskQueue {
  std::mutex mutex;
  std::deque<Task> tasks;
};

TaskQueue& Queue() {
  static TaskQueue queue;
  return queue;
}

QEvent::Type TaskEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

// One event per queued task, so tasks keep their place among other events.
void RunNextTask() {
  Task task;
  {
    TaskQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    if (queue.tasks.empty()) return;
    task = std::move(queue.tasks.front());
    queue.tasks.pop_front();
  }
  if (task.fn) task.fn();
  task.fn = nullptr;  // what it holds ends here, before the waiter goes on
  if (task.completion != nullptr) task.completion->Set();
}

class TaskReceiver final : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != TaskEventType()) return QObject::event(e);
    RunNextTask();
    return true;
  }
};

// The receiver of the task events, living in the UI thread; one per application.
TaskReceiver* Receiver(QCoreApplication* app) {
  static std::mutex mutex;
  static QPointer<QCoreApplication> receiverApp;
  static QPointer<TaskReceiver> receiver;
  std::lock_guard lock(mutex);
  if (receiver == nullptr || receiverApp != app) {
    auto* made = new TaskReceiver;
    if (made->thread() != app->thread()) made->moveToThread(app->thread());
    receiver = made;
    receiverApp = app;
  }
  return receiver.data();
}

void PostTask(QCoreApplication* app, std::function<void()> fn, Completion* completion) {
  static const QEvent prototype(TaskEventType());
  TaskReceiver* receiver = Receiver(app);
  {
    TaskQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(Task{std::move(fn), completion});
  }
  QCoreApplication::postEvent(receiver, prototype.clone());
}

}  // namespace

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
  Completion completion;
  PostTask(app, [&fn] { fn(); }, &completion);
  completion.Wait();
}

void PostToUiThread(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  PostTask(app, std::move(fn), nullptr);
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
