/*
 * Radio buttons keep exclusivity themselves among direct siblings that share a group number.
 * Members gathers the group, and nextCheckState checks one radio and unchecks the rest.
 * PlaceTabStop runs again on every toggle and on show, hide, enable and reparent events, so at
 * most one radio of a group holds StrongFocus. The arrow keys move the focus and click a
 * neighbour.
 */
#include "platform/RadioControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

namespace kv::platform {

namespace {

// Only the radio's own state counts, so a radio hidden or disabled through an ancestor keeps the
// stop.
bool CanTakeKeyboard(const QWidget* w) { return !w->isHidden() && !w->testAttribute(Qt::WA_ForceDisabled); }

}  // namespace

RadioControl::RadioControl(int group, QWidget* parent) : QRadioButton(parent), group_(group) {
  // Exclusivity is kept here, by group, so that code can also uncheck them all.
  setAutoExclusive(false);
  // Code's setChecked also toggles, so the stop follows the checked radio whichever way it
  // changed.
  connect(this, &QAbstractButton::toggled, this, [this] { PlaceTabStop(); });
  PlaceTabStop();
}

std::vector<RadioControl*> RadioControl::Members() const {
  std::vector<RadioControl*> members;
  if (parentWidget() == nullptr) {
    members.push_back(const_cast<RadioControl*>(this));
    return members;
  }
  for (auto* other : parentWidget()->findChildren<RadioControl*>(Qt::FindDirectChildrenOnly)) {
    if (other->group_ == group_) members.push_back(other);
  }
  return members;
}

void RadioControl::PlaceTabStop() const {
  const std::vector<RadioControl*> members = Members();
  auto stop = std::find_if(members.begin(), members.end(),
                           [](const RadioControl* r) { return r->isChecked() && CanTakeKeyboard(r); });
  // When no radio can take the keyboard, every one gets ClickFocus and the group has no Tab stop.
  if (stop == members.end()) stop = std::find_if(members.begin(), members.end(), CanTakeKeyboard);
  for (auto it = members.begin(); it != members.end(); ++it) {
    (*it)->setFocusPolicy(it == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool RadioControl::event(QEvent* event) {
  // The base handler runs first so that visibility and enabled state have changed before the stop
  // is placed.
  const bool result = QRadioButton::event(event);
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
      PlaceTabStop();
      break;
    default:
      break;
  }
  return result;
}

void RadioControl::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left) step = -1;
  if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right) step = 1;
  // Shift, Ctrl or Alt with an arrow key goes to Qt's own handling.
  if (step == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  event->accept();
  const std::vector<RadioControl*> members = Members();
  const auto count = static_cast<int>(members.size());
  const int at = static_cast<int>(std::find(members.begin(), members.end(), this) - members.begin());
  for (int i = 1; i < count; ++i) {
    // Wraps round: count 3, at 0, step -1 gives (-1 % 3 + 3) % 3 = 2. When no other radio is
    // enabled and visible, the key is taken and nothing happens.
    RadioControl* next = members[static_cast<std::size_t>(((at + step * i) % count + count) % count)];
    if (next->isEnabled() && next->isVisible()) {
      next->setFocus(Qt::TabFocusReason);
      next->click();
      return;
    }
  }
}

void RadioControl::nextCheckState() {
  // A click always leaves this radio checked; clicked() follows even when it
  // was checked already.
  setChecked(true);
  for (RadioControl* other : Members()) {
    if (other != this) other->setChecked(false);
  }
}

}  // namespace kv::platform
