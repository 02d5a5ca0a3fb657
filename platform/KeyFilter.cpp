#include "platform/KeyFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Dialog.h"

namespace kv::platform {

namespace {

// The nearest dialog within the target's own window; windows of other kinds
// (message boxes, file dialogs) keep their keys even when a dialog owns them.
Dialog* DialogOf(QWidget* w) {
  for (; w != nullptr; w = w->parentWidget()) {
    if (auto* d = qobject_cast<Dialog*>(w)) return d;
    if (w->isWindow()) return nullptr;
  }
  return nullptr;
}

// Opens the first menu of the target's window (F10, or Alt alone); the arrow
// keys go on from there.
bool OpenMenuBar(QWidget* target) {
  auto* window = qobject_cast<Dialog*>(target->window());
  QMenuBar* bar = window != nullptr ? window->MenuBar() : nullptr;
  if (bar == nullptr || !bar->isVisible()) return false;
  for (QAction* action : bar->actions()) {
    if (action->isVisible() && !action->isSeparator()) {
      bar->setActiveAction(action);
      return true;
    }
  }
  return false;
}

// A held key: the X server repeats it as a release and a press of one
// timestamp, which Qt marks as a repeat only when the press has already
// arrived as it handles the release; on a busy machine it often has not, and
// a button clicks on each such release. So the filter tells a repeat itself,
// as each key event reaches its window: a repeat reaches no window but the
// one its fresh press reached, presses no button there and gives no Enter.
// A button acts once per press, and a box that opened while the key is held
// takes no answer from it.
class HeldKeys {
 public:
  // The key event as it reaches its window (once per key event, and only
  // when the window is not blocked by a modal one).
  void Arrived(const QKeyEvent& key) {
    Key& k = keys_[IdOf(key)];
    current_ = Current{&key, key.type(), key.timestamp(), IdOf(key), false, false};
    if (key.type() == QEvent::KeyRelease) {
      k.releasedAt = key.timestamp();
      return;
    }
    current_.repeat = key.isAutoRepeat() || k.releasedAt == key.timestamp();
    if (!current_.repeat) k = Key{k.releasedAt, nullptr, false};
  }

  // Whether the widget the key event reaches first must not get it.
  bool Swallow(QObject* watched, const QKeyEvent& key) {
    if (!current_.Is(key) || current_.reached) return false;
    current_.reached = true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    Key& k = keys_[current_.id];
    if (key.type() == QEvent::KeyRelease) return std::exchange(k.swallowRelease, false);
    if (!current_.repeat) {
      k.window = widget->window();
      return false;
    }
    if (widget->window() != k.window) {
      k.swallowRelease = true;  // nor the release that ends it
      return true;
    }
    switch (key.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:  // an edit passes it on to the dialog
        return true;
      case Qt::Key_Space:
      case Qt::Key_Select:
        return qobject_cast<QAbstractButton*>(widget) != nullptr;
      default:  // typing in a field repeats
        return false;
    }
  }

 private:
  // A physical key: its scan code, else (made by a program) its key code.
  static quint64 IdOf(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? key.nativeScanCode() : (quint64{1} << 32 | static_cast<quint32>(key.key()));
  }

  struct Key {
    std::optional<quint64> releasedAt;
    QPointer<QWidget> window;     // what the fresh press reached
    bool swallowRelease = false;  // the last press was kept from its window
  };
  struct Current {
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    quint64 id = 0;
    bool repeat = false;
    bool reached = false;  // a widget has had it
    bool Is(const QKeyEvent& key) const {
      return event == &key && type == key.type() && timestamp == key.timestamp() && id == IdOf(key);
    }
  };
  std::unordered_map<quint64, Key> keys_;
  Current current_;
};

class KeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (watched->isWindowType()) {
        held_.Arrived(key);
        return false;
      }
      if (held_.Swallow(watched, key)) return true;
    }
    if (event->type() == QEvent::KeyRelease) return AltReleased(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress) altAlone_ = false;
    if (event->type() != QEvent::KeyPress) return false;
    auto* pressed = static_cast<QKeyEvent*>(event);
    if (!pressed->isAutoRepeat()) altAlone_ = pressed->key() == Qt::Key_Alt;
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || QApplication::activePopupWidget() != nullptr) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key the target ignores travels on to its parents; it is translated once.
    const Seen seen{event, key->timestamp(), key->key(), key->modifiers()};
    if (seen == last_) return false;
    last_ = seen;
    Dialog* dialog = DialogOf(target);
    if (dialog == nullptr) return false;
    if (dialog->TranslateKey(key->key(), key->modifiers())) return true;
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) return OpenMenuBar(target);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool esc = key->key() == Qt::Key_Escape;
    if (!enter && !esc) return false;
    auto* window = qobject_cast<Dialog*>(dialog->window());
    if (window == nullptr) return false;
    window->Fire(enter ? kIdOk : kIdCancel, Notify::Clicked);
    return true;
  }

 private:
  // Alt pressed and released with nothing between opens the menu bar, as F10
  // does, so the menus are reached from the keyboard alone.
  bool AltReleased(QObject* watched, QKeyEvent* key) {
    if (key->key() != Qt::Key_Alt || key->isAutoRepeat() || !altAlone_) return false;
    // The release passes the window's QWindow first: wait for the widget.
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr) return false;
    altAlone_ = false;
    if (QApplication::activePopupWidget() != nullptr || DialogOf(target) == nullptr) return false;
    return OpenMenuBar(target);
  }

  HeldKeys held_;
  bool altAlone_ = false;
  struct Seen {
    const QEvent* event = nullptr;
    quint64 timestamp = 0;
    int key = 0;
    Qt::KeyboardModifiers mods;
    bool operator==(const Seen& o) const {
      return event == o.event && timestamp == o.timestamp && key == o.key && mods == o.mods;
    }
  };
  Seen last_;
};

}  // namespace

void InstallKeyFilter() {
  static QPointer<KeyFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new KeyFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace kv::platform
