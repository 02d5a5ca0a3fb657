/*
 * Paints the tool's icon at any size and hands the painter function to the platform's drawn-icon
 * helper.
 */
#include "ToolIcon.h"

#include "platform/DrawnIcon.h"

namespace kv::ui {

namespace {

// A chip with pins on two sides and a radio wave above it.
void DrawIcon(QPainter& p, int size) {
  // Coordinates sit on a 32-unit grid scaled by u: size 64 gives u = 2, so the body spans 16 to
  // 48.
  const qreal u = size / 32.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2B, 0x57, 0x9A));
  p.drawRoundedRect(QRectF(8 * u, 12 * u, 16 * u, 16 * u), 2 * u, 2 * u);
  p.setBrush(QColor(0xB0, 0xB0, 0xB0));
  for (int i = 0; i < 4; ++i) {
    const qreal y = (13.5 + 3.5 * i) * u;
    p.drawRect(QRectF(5 * u, y, 3 * u, 1.6 * u));
    p.drawRect(QRectF(24 * u, y, 3 * u, 1.6 * u));
  }
  QPen wave(QColor(0xE0, 0x6C, 0x1A), 1.8 * u);
  wave.setCapStyle(Qt::RoundCap);
  p.setPen(wave);
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 2; ++i) {
    const qreal r = 4.0 * i * u;
    // Angles are in sixteenths of a degree: each arc starts at 45° and sweeps 90° around (16, 10),
    // with radii 4 and 8.
    p.drawArc(QRectF(16 * u - r, 10 * u - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
  }
}

}  // namespace

QIcon ToolIcon() { return platform::DrawnIcon(DrawIcon); }

}  // namespace kv::ui
