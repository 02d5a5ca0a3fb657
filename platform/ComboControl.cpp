#include "platform/ComboControl.h"

#include <QFocusEvent>
#include <QWheelEvent>

#include "platform/WindowFocus.h"

namespace kv::platform {

ComboControl::ComboControl(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Focus by click or Tab only: Qt gives a list the focus from the wheel
  // before its wheel handler runs, so rolling over it would change it.
  setFocusPolicy(Qt::StrongFocus);
  // activated, not currentIndexChanged: the user's choice only, also of the
  // entry already selected.
  connect(this, &QComboBox::activated, this, &ComboControl::Chosen);
}

bool ComboControl::UserSelect(int index) {
  if (index < 0 || index >= count() || !isEnabled() || !isVisibleTo(window())) return false;
  setCurrentIndex(index);
  emit Chosen(index);
  return true;
}

void ComboControl::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && !FocusLossQuiet::Now()) emit FocusLost();
}

void ComboControl::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit FocusGained();
}

void ComboControl::wheelEvent(QWheelEvent* event) {
  // A list without the focus leaves the wheel to the dialog, which scrolls:
  // rolling past a list must not change a setting.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace kv::platform
