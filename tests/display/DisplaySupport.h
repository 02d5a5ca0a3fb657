#pragma once
// What the display tests ask the X server and the window manager: a window's
// caption and owner as the window manager reads them, and pictures of the
// screen. Only for the private display of scripts/with-x-display.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/TestDriver.h"

namespace kv::display_test {

inline bool OnPrivateDisplay() {
  return std::getenv("KV_DISPLAY_TESTS") != nullptr && std::getenv("DISPLAY") != nullptr;
}

inline std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

inline std::string Hex(WId id) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(id));
  return text;
}

// The caption the window manager reads.
inline std::string NetWmName(QWidget& w) {
  const std::string line = Shell("xprop -id " + Hex(w.winId()) + " _NET_WM_NAME");
  const auto first = line.find('"');
  const auto last = line.rfind('"');
  return first == std::string::npos || last <= first ? line : line.substr(first + 1, last - first - 1);
}

// The window the window manager keeps this one above.
inline std::string TransientFor(QWidget& w) {
  const std::string line = Shell("xprop -id " + Hex(w.winId()) + " WM_TRANSIENT_FOR");
  const auto hash = line.find("# ");
  if (hash == std::string::npos) return {};
  std::string id = line.substr(hash + 2);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// The top-level windows of kind T that are shown on the screen now.
template <class T>
std::vector<T*> ExposedWindows() {
  std::vector<T*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<T*>(w);
    if (window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
        window->windowHandle()->isExposed()) {
      shown.push_back(window);
    }
  }
  return shown;
}

// The windows the window manager stacks, from the lowest to the highest.
inline std::vector<std::string> Stacking() {
  const std::string line = Shell("xprop -root _NET_CLIENT_LIST_STACKING");
  std::vector<std::string> ids;
  for (std::size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2)) {
    const std::size_t end = line.find_first_of(", \n", at);
    ids.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
  }
  return ids;
}

// Whether the window manager keeps `upper` above `lower`.
inline bool StackedAbove(QWidget& upper, QWidget& lower) {
  const std::vector<std::string> ids = Stacking();
  const auto up = std::find(ids.begin(), ids.end(), Hex(upper.winId()));
  const auto low = std::find(ids.begin(), ids.end(), Hex(lower.winId()));
  return up != ids.end() && low != ids.end() && up > low;
}

// What a window asks of any window manager (_MOTIF_WM_HINTS): the functions
// it allows and the boxes it wants in its caption; 0 when it sets none.
struct FrameHints {
  static constexpr unsigned long kMinimize = 0x08, kMaximize = 0x10, kClose = 0x20;  // functions
  static constexpr unsigned long kTitle = 0x08, kMenu = 0x10, kMinimizeBox = 0x20,
                                 kMaximizeBox = 0x40;  // decorations
  unsigned long functions = 0, decorations = 0;
};
inline FrameHints MotifHints(QWidget& w) {
  const std::string line = Shell("xprop -id " + Hex(w.winId()) + " _MOTIF_WM_HINTS");
  FrameHints hints;
  unsigned long flags = 0;
  const auto equals = line.find('=');
  if (equals == std::string::npos ||
      std::sscanf(line.c_str() + equals + 1, " %lx, %lx, %lx", &flags, &hints.functions, &hints.decorations) != 3) {
    return {};
  }
  if ((flags & 1) == 0) hints.functions = 0;
  if ((flags & 2) == 0) hints.decorations = 0;
  return hints;
}

// How long a wait on the X server or the window manager may last: only a
// guard against a hang. Each wait ends as soon as what it waits for happened.
inline constexpr int kHangGuardMs = platform::TestDriver::kHangGuardMs;

// Processes events until cond() holds (or the guard runs out); returns cond().
inline bool Until(const std::function<bool()>& cond) { return platform::TestDriver::WaitFor(cond, kHangGuardMs); }

// Sends what the tool asked of the X server, waits for its answer and handles
// the events that came before it (after xdotool, which waits for the server,
// these are the input it made).
inline void SyncWithServer() {
  QGuiApplication::sync();
  platform::TestDriver::Pump();
}

// The frame the window manager drew around a window (_NET_FRAME_EXTENTS);
// empty while it has drawn none.
inline QMargins NetFrameExtents(QWidget& w) {
  const std::string line = Shell("xprop -id " + Hex(w.winId()) + " _NET_FRAME_EXTENTS");
  const auto equals = line.find('=');
  int left = 0, right = 0, top = 0, bottom = 0;
  if (equals == std::string::npos ||
      std::sscanf(line.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4) {
    return {};
  }
  return {left, top, right, bottom};
}

// A window's frame as the window system tells it now. (A widget's own frame
// geometry is refreshed only by its next move or resize, which a frame drawn
// late need not bring.)
inline QRect FrameOf(QWidget& w) {
  return w.windowHandle() != nullptr ? w.windowHandle()->frameGeometry() : w.frameGeometry();
}

// Whether `w` is shown and framed by the window manager, and Qt knows that
// frame. Until then a window measures as its bare client, at a place the
// window manager may still change.
inline bool Framed(QWidget& w) {
  if (!w.isVisible() || w.windowHandle() == nullptr || !w.windowHandle()->isExposed()) return false;
  const QRect frame = FrameOf(w);
  const QRect client = w.windowHandle()->geometry();
  if (frame.height() <= client.height()) return false;  // Qt has not heard of a frame yet
  const QMargins extents = NetFrameExtents(w);
  return !extents.isNull() && frame == client.marginsAdded(extents);
}

// Shown, framed and holding the keyboard: a window as the engineer meets it.
inline ::testing::AssertionResult WaitUp(QWidget& w) {
  if (Until([&] { return Framed(w) && w.isActiveWindow(); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w.windowTitle().toStdString() << (Framed(w) ? " framed" : " not framed")
                                       << (w.isActiveWindow() ? ", active" : ", not active");
}

// A window fixed in size, as the window manager offers it: closed, but
// neither resized nor maximised; the whole frame on the screen.
inline ::testing::AssertionResult FixedInSize(QWidget& w) {
  const std::string actions = Shell("xprop -id " + Hex(w.winId()) + " _NET_WM_ALLOWED_ACTIONS");
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  const auto fail = [&](const std::string& why) {
    if (result) result = ::testing::AssertionFailure() << w.windowTitle().toStdString() << ":";
    result << " " << why;
  };
  if (actions.find("_NET_WM_ACTION_MAXIMIZE") != std::string::npos) fail("may be maximised");
  if (actions.find("_NET_WM_ACTION_RESIZE") != std::string::npos) fail("may be resized");
  if (actions.find("_NET_WM_ACTION_CLOSE") == std::string::npos) fail("may not be closed");
  if (w.minimumSize() != w.maximumSize()) fail("has a sizing border");
  if (!w.screen()->availableGeometry().contains(FrameOf(w))) fail("is not wholly on the screen");
  if (!result) result << " (" << actions << ")";
  return result;
}

// The same once the window manager has taken in what the window asks of it:
// it answers a change of size hints in its own time.
inline ::testing::AssertionResult SettlesFixedInSize(QWidget& w) {
  Until([&] { return static_cast<bool>(FixedInSize(w)); });
  return FixedInSize(w);
}

// Counts the wheel events the window system delivers.
class WheelEvents : public QObject {
 public:
  WheelEvents() { QCoreApplication::instance()->installEventFilter(this); }
  ~WheelEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel && event->spontaneous()) ++count;
    return false;
  }
};

// Turns the real wheel one notch where the pointer is (xdotool button 4: up,
// 5: down) and waits until the tool has handled it; whether the window
// scrolled (false at its end).
inline bool WheelNotch(platform::Dialog& w, int button) {
  const auto at = [&] { return std::pair(w.GetScrollInfo().pos, w.GetHScrollInfo().pos); };
  const auto before = at();
  WheelEvents wheel;
  Shell("xdotool click " + std::to_string(button));
  Until([&] { return wheel.count > 0; });
  return at() != before;
}

// A mouse click in the middle of a control, as the engineer's; placed
// within its window where the X server has that window now.
inline void ClickOn(QWidget& control) {
  const QPoint at = control.mapTo(control.window(), control.rect().center());
  Shell("xdotool mousemove --window " + std::to_string(control.window()->winId()) + " " + std::to_string(at.x()) + " " +
        std::to_string(at.y()) + " click 1");
}

inline void Key(const std::string& key) { Shell("xdotool key " + key); }

// Moves the real pointer to a point of the screen.
inline void MovePointer(const QPoint& global) {
  Shell("xdotool mousemove " + std::to_string(global.x()) + " " + std::to_string(global.y()));
  SyncWithServer();
}

// A picture of the whole screen into the test's build folder (KV_SHOTS_DIR
// sends it elsewhere).
inline void SaveScreen(const std::string& name) {
  const char* dir = std::getenv("KV_SHOTS_DIR");
  const std::string folder = dir != nullptr ? dir : KV_TEST_OUTPUT_DIR;
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  shot.save(QString::fromStdString(folder + "/" + name), "PNG");
}

}  // namespace kv::display_test
