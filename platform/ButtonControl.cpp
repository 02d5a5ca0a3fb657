#include "platform/ButtonControl.h"

#include <QGuiApplication>
#include <QMouseEvent>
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

void ButtonControl::mousePressEvent(QMouseEvent* event) {
  // The focus this press took from a field ran the field's check, whose box
  // took the release: the press is over, and the button must not stay down.
  if (event->button() == Qt::LeftButton && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    event->accept();
    return;
  }
  QPushButton::mousePressEvent(event);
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
