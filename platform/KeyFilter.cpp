#include "platform/KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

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

class KeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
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
