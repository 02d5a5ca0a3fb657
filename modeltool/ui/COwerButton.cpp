/*
 * An owner-drawn push button whose colours are kept as 0x00BBGGRR values and converted by ToQColor
 * and FromQColor. DrawItem fills the rectangle with the pressed or normal colour, centres the
 * label, and draws a frame, plus a dotted focus rectangle while the button has focus. MouseMoved
 * and MouseLeft keep the hover state that DrawItem reads, and SetColours repaints at once.
 */
#include "COwerButton.h"

#include <QPainter>

namespace kv::ui {

namespace {
constexpr int kMaxTextLength = 512;
constexpr int kFocusInset = 3;
}

// Red is the low byte, so 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor ToQColor(ColourRef colour) {
  return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

ColourRef FromQColor(const QColor& colour) {
  return static_cast<ColourRef>(colour.red()) | (static_cast<ColourRef>(colour.green()) << 8) |
         (static_cast<ColourRef>(colour.blue()) << 16);
}

COwerButton::COwerButton(QWidget* parent) : platform::ButtonControl(parent) {
  SetOwnerDraw(true);
}

void COwerButton::SetColours(ColourRef pressed, ColourRef normal) {
  pressedColour_ = pressed;
  normalColour_ = normal;
  update();
}

void COwerButton::DrawItem(const platform::DrawItemInfo& info) {
  using Action = platform::DrawItemInfo::Action;
  QPainter& painter = *info.painter;
  const QString label = text().left(kMaxTextLength);
  const QRect r = info.rect;
  painter.fillRect(r, ToQColor(info.pressed ? pressedColour_ : normalColour_));
  painter.setPen(Qt::black);
  painter.setFont(font());
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextExpandTabs, label);

  // With a one-pixel pen, drawRect covers one pixel more than the rectangle's size, so the frame
  // is shrunk by one to stay inside r.
  const QRect frame = r.adjusted(0, 0, -1, -1);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  painter.drawRect(frame);
  if (info.pressed && (info.action == Action::DrawEntire || info.action == Action::Select)) {
    painter.setPen(Qt::white);
    painter.drawRect(frame);
  }
  if (hovering_ == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(frame);
  }
  if (!info.pressed && info.action == Action::Select) {
    painter.setPen(Qt::black);
    painter.drawRect(frame);
  }
  // The keyboard focus: a dotted rectangle inside the frame, so that Tab
  // shows where it is.
  if (info.focused) {
    QPen dots(Qt::black);
    dots.setStyle(Qt::DotLine);
    painter.setPen(dots);
    painter.drawRect(frame.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
  }
}

void COwerButton::MouseMoved() {
  // Only the first move after the mouse enters sets hovering and repaints. Later moves do nothing
  // until MouseLeft clears tracking_.
  if (tracking_ == 0) {
    hovering_ = 1;
    update();
    // The leave of a widget under the mouse is always reported here.
    tracking_ = 1;
  }
}

void COwerButton::MouseLeft() {
  hovering_ = 0;
  tracking_ = 0;
  update();
}

}  // namespace kv::ui
