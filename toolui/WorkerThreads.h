#pragma once
// The worker threads of one tool: operations and connect probes. Each worker
// is joined on the user-interface thread once its work has returned, and its
// end callback runs there. Destruction waits for every worker, keeping the
// user-interface thread's events flowing (workers wait on it).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace kv::toolui {

class WorkerThreads {
 public:
  WorkerThreads();
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // UI thread. work runs on a new thread; onEnded (may be empty) runs on the
  // UI thread after work has returned.
  void Start(std::function<void()> work, std::function<void()> onEnded = {});
  // UI thread: returns once every worker has ended (their callbacks ran).
  void WaitAll();
  // UI thread, for an owner that goes: when a worker still runs, cutShort()
  // (closing what it waits on), then WaitAll().
  void EndAll(const std::function<void()>& cutShort);
  int Running() const { return static_cast<int>(workers_.size()); }

 private:
  struct Worker {
    std::uint64_t id = 0;
    std::thread thread;
    std::function<void()> onEnded;
  };
  void Finish(std::uint64_t id);

  std::list<Worker> workers_;
  std::uint64_t nextId_ = 1;
  // Ends after the destructor has waited; posted finishes see it gone.
  std::shared_ptr<WorkerThreads*> self_;
};

}  // namespace kv::toolui
