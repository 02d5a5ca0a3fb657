#include "platform/GroupBoxControl.h"

#include <QPainter>
#include <QPainterPath>

namespace kv::platform {

GroupBoxControl::GroupBoxControl(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect GroupBoxControl::FrameRect() const {
  // The etched frame is two lines: this dark one, and a light one a pixel
  // right of and below it.
  return rect().adjusted(0, fontMetrics().height() / 2, -1, -1);
}

QRect GroupBoxControl::CaptionRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics fm = fontMetrics();
  return QRect(fm.averageCharWidth(), 0, fm.horizontalAdvance(title()) + 4, fm.height());
}

void GroupBoxControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect caption = CaptionRect();
  if (!caption.isEmpty()) {
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath gap;
    gap.addRect(caption);
    painter.setClipPath(outside.subtracted(gap));
  }
  const QRect frame = FrameRect();
  painter.setPen(palette().color(QPalette::Mid));
  const QRect outline = frame.adjusted(0, 0, -1, -1);  // drawRect covers one pixel more
  painter.drawRect(outline);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(outline.translated(1, 1));
  if (caption.isEmpty()) return;
  painter.setClipping(false);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace kv::platform
