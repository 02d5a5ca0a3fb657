// Private messages between windows and from workers, timers, modal runs and
// the quit message.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "Fixture.h"
#include "platform/DeviceWatch.h"
#include "platform/ModalLoop.h"
#include "platform/ReportListControl.h"
#include "platform/UiThread.h"
#include "platform/WindowRef.h"

namespace kv::platform::test {
namespace {

constexpr unsigned kWmProbe = kWmUser + 1001;

TEST_F(PlatformTest, SendOnTheUiThreadIsADirectCall) {
  Dialog d(SampleTemplate());
  d.Create();
  int seen = 0;
  d.OnMessage(kWmProbe, [&](WParam w, LParam l) -> LResult {
    seen = static_cast<int>(w);
    return l * 2;
  });
  EXPECT_EQ(d.SendMessage(kWmProbe, 6, 21), 42);
  EXPECT_EQ(seen, 6);
  EXPECT_EQ(d.SendMessage(kWmUser + 5), 0);  // no handler
  d.PostMessage(kWmProbe, 7, 0);
  EXPECT_EQ(seen, 6);  // posted: not yet
  TestDriver::Pump();
  EXPECT_EQ(seen, 7);
}

TEST_F(PlatformTest, SendFromAWorkerWaitsUntilHandledOnTheUiThread) {
  Dialog d(SampleTemplate());
  d.Create();
  std::atomic<bool> handled{false};
  Qt::HANDLE handlerThread = nullptr;
  d.OnMessage(kWmProbe, [&](WParam w, LParam) -> LResult {
    handlerThread = QThread::currentThreadId();
    // The worker's controls calls run here too, in order.
    d.SetText(kEdit2, "Disconnect");
    handled = true;
    return static_cast<LResult>(w) + 1;
  });
  WindowRef ref(&d);
  std::atomic<LResult> result{-1};
  std::atomic<bool> handledWhenReturned{false};
  std::string textSeenByWorker;
  std::atomic<bool> done{false};
  std::string cellSeenByWorker;
  auto* list = d.ControlAs<ReportListControl>(kList);
  list->InsertColumn(0, " Reg ", 60, true);
  list->InsertColumn(1, " Value ", 90, true);
  list->InsertItem(0, "reg00");
  std::thread worker([&] {
    result = ref.Send(kWmProbe, 6, 0);
    handledWhenReturned = handled.load();
    textSeenByWorker = d.Text(kEdit2);  // a cross-thread read waits too
    d.Enable(kButton, false);
    d.SetCellText(kList, 0, 1, "0x5A");
    cellSeenByWorker = d.CellText(kList, 0, 1);
    done = true;
  });
  // The worker's calls wait for this thread: keep its events running.
  ASSERT_TRUE(TestDriver::WaitFor([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(result.load(), 7);
  EXPECT_TRUE(handledWhenReturned.load());
  EXPECT_EQ(handlerThread, QThread::currentThreadId());
  EXPECT_EQ(textSeenByWorker, "Disconnect");
  EXPECT_FALSE(d.IsEnabled(kButton));
  EXPECT_EQ(cellSeenByWorker, "0x5A");
  EXPECT_EQ(list->ItemText(0, 1), "0x5A");
}

// Posted and waited-for calls from one worker run in the order it made them,
// and hand plain (unsynchronised) data over both ways: what the worker wrote
// before a call is seen by it on the UI thread, and what the call wrote is seen
// by the worker after it returns. Under the thread sanitizer this is the check
// that the hand-over is one the sanitizer can see.
TEST_F(PlatformTest, CallsFromAWorkerKeepTheirOrderAndHandOverPlainData) {
  std::vector<int> order;  // UI thread only
  std::vector<int> fromWorker;
  int fromUi = 0;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int round = 0; round < 50; ++round) {
      fromWorker.push_back(round);
      PostToUiThread([&order, round] { order.push_back(2 * round); });
      RunOnUiThread([&] {
        order.push_back(2 * round + 1);
        fromUi = fromWorker.back() + 1;
      });
      ASSERT_EQ(fromUi, round + 1);
    }
    done = true;
  });
  ASSERT_TRUE(TestDriver::WaitFor([&] { return done.load(); }));
  worker.join();
  ASSERT_EQ(order.size(), 100u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
}

TEST_F(PlatformTest, CallsToAWindowThatIsGoneDoNothing) {
  auto d = std::make_unique<Dialog>(SampleTemplate());
  d->Create();
  int calls = 0;
  d->OnMessage(kWmProbe, [&](WParam, LParam) -> LResult { return ++calls; });
  WindowRef ref(d.get());
  ref.Post(kWmProbe);  // queued while alive, dropped after
  std::atomic<int> stage{0};
  std::atomic<LResult> sent{-1};
  std::atomic<bool> called{true};
  std::thread worker([&] {
    while (stage.load() == 0) std::this_thread::yield();
    sent = ref.Send(kWmProbe);
    called = ref.Call([](Dialog&) {});
    ref.Post(kWmProbe);
  });
  d.reset();
  stage = 1;
  ASSERT_TRUE(TestDriver::WaitFor([&] { return sent.load() != -1 && !called.load(); }));
  worker.join();
  TestDriver::Pump();
  EXPECT_EQ(sent.load(), 0);
  EXPECT_FALSE(called.load());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.Send(kWmProbe), 0);  // and on the UI thread
}

class Ticking : public Dialog {
 public:
  Ticking() : Dialog(SampleTemplate()) {}
  std::vector<int> ticks;
  Qt::HANDLE tickThread = nullptr;

 protected:
  void OnTimer(int id) override {
    ticks.push_back(id);
    tickThread = QThread::currentThreadId();
  }
};

TEST_F(PlatformTest, TimersStartedFromAWorkerTickOnTheUiThread) {
  Ticking d;
  d.Create();
  std::thread worker([&] { d.SetTimer(1, Dialog::kShortestTimerPeriodMs); });
  // The worker's SetTimer waits for the UI thread; keep it running.
  ASSERT_TRUE(TestDriver::WaitFor([&] { return !d.ticks.empty(); }));
  worker.join();
  EXPECT_EQ(d.ticks.front(), 1);
  EXPECT_EQ(d.tickThread, QThread::currentThreadId());
  d.KillTimer(1);
  TestDriver::Pump();
  const auto count = d.ticks.size();
  TestDriver::Pump(40);
  EXPECT_EQ(d.ticks.size(), count);
}

TEST_F(PlatformTest, HidingDoesNotEndAModalRunButEndDialogDoes) {
  Dialog d(SampleTemplate());
  bool stillRunningAfterHide = false;
  driver.WhenModal([&](QWidget& w) {
    w.hide();
    TestDriver::Pump(20);
    stillRunningAfterHide = d.IsModalRunning();
    d.EndDialog(kIdOk);
  });
  EXPECT_EQ(d.DoModal(), kIdOk);
  EXPECT_TRUE(stillRunningAfterHide);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(PlatformTest, EscEndsAModalRunWithCancelUnlessSwallowed) {
  Dialog d(SampleTemplate());
  driver.WhenModal([&](QWidget&) { driver.Key(d, kEdit, Qt::Key_Escape); });
  EXPECT_EQ(d.DoModal(), kIdCancel);
}

TEST_F(PlatformTest, QuitEndsEveryNestedModalRunAndTheHostLoop) {
  Dialog outer(SampleTemplate());
  Dialog inner(SampleTemplate(), &outer);
  int innerResult = 0;
  driver.WhenModal([&](QWidget&) { innerResult = inner.DoModal(); });
  driver.WhenModal([&](QWidget&) {
    inner.EndDialog(kIdCancel);  // the exit question's OK: end, then quit
    PostQuitMessage(3);
  });
  const int outerResult = outer.DoModal();
  EXPECT_EQ(innerResult, kIdCancel);
  EXPECT_EQ(outerResult, kModalEndedByQuit);
  EXPECT_EQ(ModalDepth(), 0);
  // The quit message stays for the host's loop, which ends at once with its code.
  EXPECT_TRUE(QuitPending());
  Dialog later(SampleTemplate());
  EXPECT_EQ(later.DoModal(), kModalEndedByQuit);  // a run started now ends too
  EXPECT_EQ(RunMessageLoop(), 3);
  EXPECT_FALSE(QuitPending());
}

TEST_F(PlatformTest, QuitFromAWorkerEndsTheHostLoop) {
  std::thread worker([] { PostQuitMessage(5); });
  EXPECT_EQ(RunMessageLoop(), 5);
  worker.join();
}

class EndsAtInit : public Dialog {
 public:
  EndsAtInit() : Dialog(SampleTemplate()) {}

 protected:
  void OnInitDialog() override { EndDialog(kIdOk); }
};

TEST_F(PlatformTest, EndDialogDuringSetUpEndsTheRunAtOnce) {
  EndsAtInit d;
  EXPECT_EQ(d.DoModal(), kIdOk);
}

TEST_F(PlatformTest, BroadcastReachesEveryTopLevelDialog) {
  Dialog a(SampleTemplate());
  Dialog b(SampleTemplate());
  Dialog page(SampleTemplate(true), a.Client());
  int calls = 0;
  for (Dialog* d : {&a, &b, &page}) d->OnMessage(kWmProbe, [&](WParam, LParam) -> LResult { return ++calls; });
  BroadcastMessage(kWmProbe);
  EXPECT_EQ(calls, 2);
}

TEST_F(PlatformTest, DeviceChangesReachTopLevelDialogsOncePerBurst) {
  QTemporaryDir dev;
  ASSERT_TRUE(dev.isValid());
  Dialog d(SampleTemplate());
  int changes = 0;
  d.OnMessage(kWmDeviceChange, [&](WParam, LParam) -> LResult { return ++changes; });
  WatchDeviceChanges({dev.path().toStdString()});
  for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
    QFile node(QDir(dev.path()).filePath(name));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(TestDriver::WaitFor([&] { return changes > 0; }));
  // Both changes were made before the watch looked; once it has settled no
  // message is on its way, so the count is final.
  EXPECT_TRUE(TestDriver::WaitFor([] { return !DeviceChangeSettling(); }));
  TestDriver::Pump();
  EXPECT_FALSE(DeviceChangeSettling());
  EXPECT_EQ(changes, 1);
  // A change after the watch stopped starts no burst: one pass over the
  // pending events would have read it, had the folder still been watched.
  StopWatchingDeviceChanges();
  ASSERT_TRUE(QFile::remove(QDir(dev.path()).filePath("ttyUSB0")));
  TestDriver::Pump();
  EXPECT_FALSE(DeviceChangeSettling());
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kv::platform::test
