#include "platform/WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ComboControl.h"
#include "platform/Dialog.h"
#include "platform/EditControl.h"
#include "platform/MessageBox.h"

namespace kv::platform {

namespace {

// How long a window that opened keeps asking the window system for the
// keyboard while a window that cannot use it holds it.
constexpr int kAskEveryMs = 20;
constexpr int kAskTimes = 100;

// The control FocusKeepingView gave the keyboard, until it has it.
QPointer<QWidget> keptView;

bool IsOrdinaryWindow(const QWidget& w) {
  if (!w.isWindow() || w.testAttribute(Qt::WA_ShowWithoutActivating) ||
      w.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
    return false;
  }
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;  // a window-modal box is a sheet
}

// The window a window belongs to: its parent's, the owner a dialog was
// given, or the one the window system keeps it above.
QWidget* OwnerOf(const QWidget& w) {
  if (const auto* dialog = qobject_cast<const Dialog*>(&w)) return dialog->OwnerWindow();
  if (QWidget* parent = w.parentWidget()) return parent->window();
  const QWindow* handle = w.windowHandle();
  const QWindow* above = handle != nullptr ? handle->transientParent() : nullptr;
  if (above == nullptr) return nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() == above) return top;
  }
  return nullptr;
}

bool Owns(const QWidget* owner, const QWidget& w) {
  int depth = 0;
  for (QWidget* o = OwnerOf(w); o != nullptr && depth < 16; o = OwnerOf(*o), ++depth) {
    if (o == owner) return true;
  }
  return false;
}

// A window that asks again comes to the top first: a window manager that
// kept the focus elsewhere may also have kept it under the focused window.
void TakeKeyboard(QWidget& w) {
  w.raise();
  w.activateWindow();
}

class WindowFocus : public QObject {
 public:
  explicit WindowFocus(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
      // A press gives the control under the mouse the focus while its button
      // is down: the engineer sees it, and the view stays where they look.
      const bool clicked = QGuiApplication::mouseButtons() != Qt::NoButton;
      const bool kept = now != nullptr && now == keptView;
      if (kept || (now != nullptr && keptView && now->window() == keptView->window())) keptView = nullptr;
      if (!clicked && !kept) Follow(now);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !IsOrdinaryWindow(*w)) return false;
    if (event->type() == QEvent::Show && !event->spontaneous()) Opened(w);
    if (event->type() == QEvent::WindowActivate && !w->isEnabled()) PassOn(*w);
    return false;
  }

 private:
  // Every dialog around the focused control scrolls it into view; only a
  // dialog with scroll bars moves.
  static void Follow(QWidget* now) {
    if (now == nullptr) return;
    for (QWidget* p = now->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (auto* dialog = qobject_cast<Dialog*>(p)) dialog->ScrollIntoView(now);
      if (p->isWindow()) break;
    }
  }

  // A window that just opened asks for the keyboard once it is up, and asks
  // again while the keyboard stays with no window, a disabled one or one of
  // its owners (the window system may have kept the focus where it was).
  // It stops asking once a later window opens: the keyboard belongs to the
  // newest window, and an older one asking again (say while none is active
  // because a window just closed) would take it from the newer one for good.
  void Opened(QWidget* w) {
    opened_.erase(std::remove(opened_.begin(), opened_.end(), nullptr), opened_.end());
    opened_.erase(std::remove(opened_.begin(), opened_.end(), w), opened_.end());
    opened_.push_back(w);
    const quint64 opening = ++openings_;
    QPointer<QWidget> window(w);
    auto* timer = new QTimer(this);
    timer->setInterval(kAskEveryMs);
    auto asked = std::make_shared<int>(0);
    const auto ask = [this, opening, window, timer, asked] {
      if (!window || !window->isVisible() || !window->isEnabled() || window->isActiveWindow() ||
          opening != openings_ || ++*asked > kAskTimes) {
        timer->stop();
        timer->deleteLater();
        return;
      }
      QWidget* active = QApplication::activeWindow();
      const QWindow* handle = window->windowHandle();
      if (*asked == 1) {
        window->activateWindow();
      } else if (handle != nullptr && handle->isExposed() &&
                 (active == nullptr || !active->isEnabled() || Owns(active, *window))) {
        TakeKeyboard(*window);
      }
    };
    connect(timer, &QTimer::timeout, this, ask);
    QTimer::singleShot(0, timer, ask);
    timer->start();
  }

  // The window system activated a disabled window (a click on it, or the
  // focus left where it was when its owned window opened): the keyboard goes
  // to the last opened window it owns that can take it.
  void PassOn(QWidget& disabled) {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
      QWidget* w = *it;
      if (w != nullptr && w != &disabled && w->isVisible() && w->isEnabled() && Owns(&disabled, *w)) {
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [target] {
          if (target && target->isVisible()) TakeKeyboard(*target);
        });
        return;
      }
    }
  }

  std::vector<QPointer<QWidget>> opened_;
  quint64 openings_ = 0;  // windows opened so far; the last one asks
};

}  // namespace

void FocusKeepingView(QWidget* control) {
  if (control == nullptr) return;
  keptView = control;
  control->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() == control) keptView = nullptr;
}

bool AnyWindowStaysOnTop() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
    return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

void InstallWindowFocus() {
  static QPointer<WindowFocus> focus;
  if (focus != nullptr || qApp == nullptr) return;
  focus = new WindowFocus(qApp);
  qApp->installEventFilter(focus);
}

namespace {
int quietFocusLoss = 0;  // UI thread only
}  // namespace

FocusLossQuiet::FocusLossQuiet(bool quiet) : count_(quiet ? 1 : 0) { quietFocusLoss += count_; }
FocusLossQuiet::~FocusLossQuiet() { quietFocusLoss -= count_; }
bool FocusLossQuiet::Now() { return quietFocusLoss > 0; }

bool FocusedFieldLeftQuietly(QWidget* window) {
  if (window == nullptr) return true;
  QWidget* top = window->window();
  // The window's own focus child: the one that has the keyboard while the
  // window is active, and gets it back when it is active again.
  QWidget* field = top->focusWidget();
  if (field == nullptr || !field->isVisible() || !field->isEnabled()) return true;
  const int boxesBefore = MessageBoxesShown();
  {
    // The check's own box takes the keyboard from the field, which is no
    // second leaving of it.
    const FocusLossQuiet quiet;
    if (auto* edit = qobject_cast<EditControl*>(field)) {
      emit edit->FocusLost();
    } else if (auto* list = qobject_cast<ComboControl*>(field)) {
      emit list->FocusLost();
    } else {
      return true;
    }
  }
  return MessageBoxesShown() == boxesBefore;
}

}  // namespace kv::platform
