#include "platform/ModalLoop.h"

#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "platform/UiThread.h"

namespace kv::platform {

namespace {

// UI-thread state: the running loops, innermost last, and the pending quit.
struct LoopState {
  std::vector<QEventLoop*> loops;
  std::optional<int> quit;
  std::function<void(QWidget&)> startHook;
};

LoopState& State() {
  static LoopState state;
  return state;
}

// Runs loop until done() or the quit message; false when the quit ended it.
bool Spin(QEventLoop& loop, const std::function<bool()>& done) {
  auto& s = State();
  s.loops.push_back(&loop);
  bool finished = done();
  while (!finished && !s.quit) {
    // -1: the application itself is leaving; treat it as the quit message.
    if (loop.exec() == -1 && !done()) {
      if (!s.quit) s.quit = 0;
      break;
    }
    finished = done();
  }
  s.loops.pop_back();
  return finished;
}

}  // namespace

void PostQuitMessage(int exitCode) {
  auto quit = [exitCode] {
    auto& s = State();
    if (!s.quit) s.quit = exitCode;
    for (QEventLoop* loop : s.loops) loop->exit(0);
  };
  // From a worker: queued, never waiting for the UI thread.
  if (IsUiThread()) {
    quit();
  } else {
    PostToUiThread(quit);
  }
}

bool QuitPending() {
  bool pending = false;
  RunOnUiThread([&] { pending = State().quit.has_value(); });
  return pending;
}

std::optional<int> TakeQuit() {
  std::optional<int> code;
  RunOnUiThread([&] {
    code = State().quit;
    State().quit.reset();
  });
  return code;
}

int RunMessageLoop() {
  QEventLoop loop;
  Spin(loop, [] { return false; });
  return TakeQuit().value_or(0);
}

bool RunModal(QWidget* window, const std::function<bool()>& done, std::function<void()>* wake) {
  auto& s = State();
  if (s.quit) return done();
  QEventLoop loop;
  if (wake != nullptr) *wake = [&loop] { loop.exit(0); };
  if (s.startHook && window != nullptr) {
    QPointer<QWidget> w(window);
    QTimer::singleShot(0, &loop, [w] {
      auto hook = State().startHook;
      if (w && hook) hook(*w);
    });
  }
  const bool finished = Spin(loop, done);
  if (wake != nullptr) *wake = nullptr;
  return finished;
}

int ModalDepth() { return static_cast<int>(State().loops.size()); }

void SetModalStartHook(std::function<void(QWidget&)> hook) { State().startHook = std::move(hook); }

}  // namespace kv::platform
