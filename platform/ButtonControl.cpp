#include "platform/ButtonControl.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kv::platform {

ButtonControl::ButtonControl(QWidget* parent) : QPushButton(parent) {
  // Enter is the dialog's business, never a button's.
  setAutoDefault(false);
  setDefault(false);
  setMouseTracking(true);
}

void ButtonControl::SetOwnerDraw(bool ownerDraw) {
  ownerDraw_ = ownerDraw;
  update();
}

void ButtonControl::DrawItem(const DrawItemInfo& info) {
  QStyleOptionButton option;
  initStyleOption(&option);
  style()->drawControl(QStyle::CE_PushButton, &option, info.painter, this);
}

void ButtonControl::paintEvent(QPaintEvent* event) {
  if (!ownerDraw_) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  DrawItemInfo info;
  info.painter = &painter;
  info.rect = rect();
  info.pressed = isDown();
  info.focused = hasFocus();
  info.disabled = !isEnabled();
  info.action = info.pressed != lastPressed_ ? DrawItemInfo::Action::Select
                                             : DrawItemInfo::Action::DrawEntire;
  lastPressed_ = info.pressed;
  DrawItem(info);
}

void ButtonControl::mouseMoveEvent(QMouseEvent* event) {
  MouseMoved();
  QPushButton::mouseMoveEvent(event);
}

void ButtonControl::leaveEvent(QEvent* event) {
  MouseLeft();
  QPushButton::leaveEvent(event);
}

}  // namespace kv::platform
