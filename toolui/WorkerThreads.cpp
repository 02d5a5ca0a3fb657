/*
 * Runs each work function on its own thread, then posts a finish to the UI thread that joins it,
 * removes it and runs its callback. WaitAll pumps UI events until the list is empty.
 */
#include "toolui/WorkerThreads.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/UiThread.h"

namespace kv::toolui {

WorkerThreads::WorkerThreads() : self_(std::make_shared<WorkerThreads*>(this)) {}

WorkerThreads::~WorkerThreads() {
  WaitAll();
  self_.reset();
}

void WorkerThreads::Start(std::function<void()> work, std::function<void()> onEnded) {
  Worker& worker = workers_.emplace_back();
  worker.id = nextId_++;
  worker.onEnded = std::move(onEnded);
  const std::uint64_t id = worker.id;
  std::weak_ptr<WorkerThreads*> owner = self_;
  worker.thread = std::thread([work = std::move(work), owner, id] {
    work();
    // If the destructor has already reset self_, lock fails and the posted finish does nothing.
    platform::PostToUiThread([owner, id] {
      if (auto self = owner.lock()) (*self)->Finish(id);
    });
  });
}

void WorkerThreads::Finish(std::uint64_t id) {
  for (auto it = workers_.begin(); it != workers_.end(); ++it) {
    if (it->id != id) continue;
    it->thread.join();
    // onEnded is moved out before the erase, so when it runs, Running no longer counts this
    // worker.
    std::function<void()> onEnded = std::move(it->onEnded);
    workers_.erase(it);
    if (onEnded) onEnded();
    return;
  }
}

void WorkerThreads::EndAll(const std::function<void()>& cutShort) {
  if (!workers_.empty()) cutShort();
  WaitAll();
}

void WorkerThreads::WaitAll() {
  while (!workers_.empty()) {
    // Without pumping posted events the workers' finishes would never run here and this loop would
    // not end.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

}  // namespace kv::toolui
