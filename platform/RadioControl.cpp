#include "platform/RadioControl.h"

namespace kv::platform {

RadioControl::RadioControl(int group, QWidget* parent) : QRadioButton(parent), group_(group) {
  // Exclusivity is kept here, by group, so that code can also uncheck them all.
  setAutoExclusive(false);
}

void RadioControl::nextCheckState() {
  // A click always leaves this radio checked; clicked() follows even when it
  // was checked already.
  setChecked(true);
  if (parentWidget() == nullptr) return;
  for (auto* other : parentWidget()->findChildren<RadioControl*>(Qt::FindDirectChildrenOnly)) {
    if (other != this && other->group_ == group_) other->setChecked(false);
  }
}

}  // namespace kv::platform
