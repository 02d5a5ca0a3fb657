// From calling ShowDlg_431 to the main dialog's first paint, offscreen.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/Dialog.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"
#include "platform/Types.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends the modal run at the window's first paint and notes when it came.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(Clock::time_point* at) : at_(at) {}

 protected:
  // Only the first paint counts: seen_ stops later repaints from moving the time or queuing
  // another EndDialog. Returning false lets the paint itself go through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      *at_ = Clock::now();
      auto* dialog = qobject_cast<kv::platform::Dialog*>(watched);
      // Ending from a zero-delay timer defers EndDialog to the event loop, so the paint being
      // filtered completes first; cancel is the result code.
      QTimer::singleShot(0, dialog, [dialog] { dialog->EndDialog(kv::platform::kIdCancel); });
    }
    return false;
  }

 private:
  Clock::time_point* at_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  kv::platform::SharedLibrary library;
  if (!library.LoadPath(KV431_LIBRARY_PATH)) {
    std::cerr << library.Error() << "\n";
    return 1;
  }
  const kv::platform::SharedLibrary::Entry entry = library.FindEntry("ShowDlg_431");
  if (entry == nullptr) {
    std::cerr << library.Error() << "\n";
    return 1;
  }

  benchmark::RegisterBenchmark("ShowDlg_431_to_first_paint", [&](benchmark::State& state) {
    for (auto _ : state) {
      Clock::time_point painted{};
      FirstPaint filter(&painted);
      // The hook runs when the entry's window starts its modal loop, which puts the filter in
      // place before that window's first paint.
      kv::platform::SetModalStartHook([&](QWidget& window) {
        window.installEventFilter(&filter);
        // A run that never paints must not hang the benchmark.
        QTimer::singleShot(5000, &window, [&window] {
          if (auto* d = qobject_cast<kv::platform::Dialog*>(&window)) d->EndDialog(0);
        });
      });
      const Clock::time_point start = Clock::now();
      entry();
      // Cleared because the filter and painted are local to this iteration, and a later modal
      // window must not reach them.
      kv::platform::SetModalStartHook({});
      // painted still holds the zero time point when the 5 s timer ended the dialog, so the run
      // stops rather than record a meaningless time.
      if (painted == Clock::time_point{}) {
        state.SkipWithError("the main dialog was never painted");
        break;
      }
      // Manual time records only the span from the call to the first paint, not the closing of the
      // dialog.
      state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    }
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  library.Release();
  return 0;
}
