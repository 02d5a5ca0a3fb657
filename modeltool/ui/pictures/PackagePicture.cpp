/*
 * Draws a chip package with QPainter. PackagePinNames holds each package's pin names, and PinOf
 * maps a name to its 1-based pin number. DrawPackage scales a fixed design space into the target,
 * then draws the body, each pin with its number and name, the antenna on the RFO pin, and each
 * note with its arrow. Pins run down the left side for the first half and back up the right side
 * for the second half. Painter state is saved before drawing and restored after it, so the
 * caller's pen, font and transform come back unchanged.
 */
#include "PackagePicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <QPainterPath>

namespace kv::ui::pictures {

namespace {

const QColor kBody(60, 60, 60);
const QColor kPin(150, 150, 150);
const QColor kNote(0, 70, 160);
const QColor kUnused(140, 140, 140);
const QColor kArrow(200, 40, 40);

// Goes through c_str, so the text ends at the first embedded NUL.
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

int Flags(Qt::Alignment alignment) { return static_cast<int>(alignment.toInt()); }

// The head is a triangle 8 px long and 10 px tall with its tip at `to`, pointing left or right by
// the sign of the x step; it is built for the horizontal lines DrawPackage passes.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kArrow, 2));
  p.drawLine(from, to);
  const double dir = to.x() > from.x() ? 1.0 : -1.0;
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to.x() - dir * 8, to.y() - 5);
  head.lineTo(to.x() - dir * 8, to.y() + 5);
  head.closeSubpath();
  p.fillPath(head, kArrow);
}

// The wire runs level from the pin end to x = left, then up 30 px, where three strokes fan out as
// the antenna.
void Antenna(QPainter& p, QPointF pinEnd, double left) {
  p.setPen(QPen(kBody, 2));
  const QPointF foot(left, pinEnd.y());
  p.drawLine(pinEnd, foot);
  const QPointF top(left, pinEnd.y() - 30);
  p.drawLine(foot, top);
  p.drawLine(top, QPointF(left - 10, top.y() - 12));
  p.drawLine(top, QPointF(left + 10, top.y() - 12));
  p.drawLine(top, QPointF(left, top.y() - 14));
}

}  // namespace

// Each return is a function-local static, so the reference stays valid for the program's life; a
// kind not named in the switch also falls through to the 16-pin table.
const std::vector<std::string>& PackagePinNames(PackageKind package) {
  static const std::vector<std::string> kNames16 = {
      "LED", "VDD", "GND", "RFO", "K7", "K6", "K5", "K4",
      "K3", "K2", "K1", "DATA", "CLK", "GPIO0", "GPIO1", "XTAL"};
  static const std::vector<std::string> kNames8 = {"LED", "VDD", "RFO", "K2",
                                                   "K1",  "DATA", "CLK", "XTAL"};
  static const std::vector<std::string> kNames8Gpio = {"LED",  "VDD",   "RFO",   "CLK",
                                                       "DATA", "GPIO0", "GPIO1", "XTAL"};
  static const std::vector<std::string> kNames6 = {"XTAL", "GND", "DATA", "CLK", "RFO", "VDD"};
  switch (package) {
    case PackageKind::Pins8: return kNames8;
    case PackageKind::Pins8Gpio: return kNames8Gpio;
    case PackageKind::Pins6: return kNames6;
    case PackageKind::Pins16: break;
  }
  return kNames16;
}

// Linear search that returns the first match's index plus one, e.g. PinOf(Pins8, "K1") is 5, and
// returns 0 when the name is absent.
int PinOf(PackageKind package, const std::string& name) {
  const auto& names = PackagePinNames(package);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] == name) return static_cast<int>(k) + 1;
  }
  return 0;
}

void DrawPackage(QPainter& p, const QRect& target, QSize design, const std::string& chipName,
                 const std::vector<PinNote>& notes, PackageKind package) {
  // Returning before save() means no restore() is owed; an empty design would also divide by zero
  // in the scale below.
  if (target.isEmpty() || design.isEmpty()) return;
  p.save();
  p.setClipRect(target);
  p.translate(target.topLeft());
  // The x and y factors differ, so the picture stretches to the target's shape rather than keeping
  // its own.
  p.scale(double(target.width()) / design.width(), double(target.height()) / design.height());
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = design.width(), h = design.height();
  p.fillRect(QRectF(0, 0, w, h), Qt::white);

  const auto& names = PackagePinNames(package);
  const int pins = static_cast<int>(names.size());
  // perSide is 8, 4 or 3 for 16, 8 or 6 pins, and pitch splits the body's height among one side's
  // pins.
  const int perSide = pins / 2;
  const QRectF body(w * 0.37, h * 0.10, w * 0.26, h * 0.80);
  const double pitch = body.height() / perSide;
  const double stub = w * 0.04;
  QFont font = p.font();
  // Text no larger than on the 16-pin package, so pin names and notes fit
  // beside a package with fewer, wider-spaced pins.
  const double textPitch = std::min(pitch, h * 0.10);
  // Example with h = 400: the body is 320 tall; 16 pins give pitch 40, so textPitch is 40 and the
  // font 12 px; 6 pins give pitch about 106.7, which is capped to 40, so the font is also 12 px.
  font.setPixelSize(std::clamp(int(textPitch * 0.32), 9, 18));
  p.setFont(font);

  auto pinY = [&](int pin) {
    // Left pins 1..perSide take slots 0..perSide-1 from the top, and right pins count up from the
    // bottom: on 16 pins, pin 9 is slot 7 and pin 16 is slot 0, level with pin 1.
    const int slot = pin <= perSide ? pin - 1 : pins - pin;
    return body.top() + (slot + 0.5) * pitch;
  };
  // Only the first note for a pin is used; later duplicates are ignored.
  auto noteFor = [&](int pin) -> const PinNote* {
    for (const PinNote& n : notes) {
      if (n.pin == pin) return &n;
    }
    return nullptr;
  };

  // Body, pin-1 mark and the chip's name.
  p.setPen(QPen(kBody, 2));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(body);
  p.setBrush(kBody);
  p.drawEllipse(QPointF(body.left() + 12, body.top() + 12), 4, 4);
  QFont title = font;
  title.setBold(true);
  // The name fits the body's width.
  const int byWidth = int(body.width() / (0.7 * static_cast<double>(std::max<std::size_t>(chipName.size(), 1))));
  title.setPixelSize(std::clamp(std::min(int(textPitch * 0.45), byWidth), 8, 24));
  p.setFont(title);
  p.setPen(kBody);
  p.drawText(body, Qt::AlignCenter, Q(chipName));
  p.setFont(font);
  if (package == PackageKind::Pins6) {
    // The name sits in a dashed square.
    p.setPen(QPen(kBody, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const double side = body.width() * 0.72;
    p.drawRect(QRectF(body.center().x() - side / 2, body.center().y() - side / 2, side, side));
    p.setPen(kBody);
  }
  if (package == PackageKind::Pins8 || package == PackageKind::Pins8Gpio) {
    // The exposed pad under the chip is its ground.
    p.drawText(QRectF(body.left(), body.top() + body.height() * 0.68, body.width(), body.height() * 0.14),
               Qt::AlignCenter, Q("GND pad"));
  }

  // rfo is 0 when the package has no RFO pin, and no pin number in the loop matches 0.
  const int rfo = PinOf(package, "RFO");
  for (int pin = 1; pin <= pins; ++pin) {
    const bool left = pin <= perSide;
    const double y = pinY(pin);
    const double edge = left ? body.left() : body.right();
    const double outer = left ? edge - stub : edge + stub;
    // The pin itself and its number inside the body.
    p.fillRect(QRectF(std::min(edge, outer), y - pitch * 0.12, stub, pitch * 0.24), kPin);
    p.setPen(kBody);
    // The number sits in a 30-wide box 4 px inside the body edge, aligned toward that edge.
    const QRectF numberBox(left ? edge + 4 : edge - 34, y - pitch * 0.3, 30, pitch * 0.6);
    p.drawText(numberBox, Flags((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter),
               QString::number(pin));
    // The pin's name just outside.
    const double nameWidth = w * 0.11;
    // The antenna's wire leaves the RFO pin itself, so its name sits just above the wire.
    const double nameLift = pin == rfo ? pitch * 0.28 : 0.0;
    const QRectF nameBox(left ? outer - 4 - nameWidth : outer + 4, y - pitch * 0.3 - nameLift, nameWidth,
                         pitch * 0.6);
    p.drawText(nameBox, Flags((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
               Q(names[static_cast<std::size_t>(pin - 1)]));
    // The arrow span starts 4 px beyond the name and by default reaches 0.07 w further out; the
    // antenna's mast stands at that default far end.
    const double markNear = left ? nameBox.left() - 4 : nameBox.right() + 4;
    double markFar = left ? markNear - w * 0.07 : markNear + w * 0.07;
    if (pin == rfo) Antenna(p, QPointF(outer, y), markFar);  // RFO drives the antenna
    const PinNote* note = noteFor(pin);
    if (note == nullptr) continue;
    // A long note shortens its arrow rather than run past the picture's edge.
    const double textWidth = QFontMetricsF(p.font()).horizontalAdvance(Q(note->text));
    if (left) {
      // Example with w = 500 and markNear = 80: the default markFar is 45, a 60-wide text raises
      // it to 68, and the 14 px minimum arrow caps it at 66, leaving a 60-wide note box.
      markFar = std::min(markNear - 14, std::max(markFar, 2 + textWidth + 6));
    } else {
      // Mirrors the left case: 10 px plus the text width stay free at the right edge, and the
      // arrow keeps at least 14 px.
      markFar = std::max(markNear + 14, std::min(markFar, w - 6 - 4 - textWidth));
    }
    // PinMark::None draws no arrow, but its text is still drawn.
    if (note->mark == PinMark::Input) Arrow(p, QPointF(markFar, y), QPointF(markNear, y));
    if (note->mark == PinMark::Output) Arrow(p, QPointF(markNear, y), QPointF(markFar, y));
    // "NC" marks an unconnected pin and is drawn in grey.
    const bool unused = note->text == "NC";
    p.setPen(unused ? kUnused : kNote);
    const double noteWidth = left ? markFar - 6 : w - markFar - 10;  // 6 px clear of either edge
    const QRectF noteBox(left ? 2 : markFar + 4, y - pitch * 0.3, noteWidth, pitch * 0.6);
    // What still does not fit is elided, never drawn past the picture's edge.
    const QString shown = QFontMetricsF(p.font()).elidedText(Q(note->text), Qt::ElideRight, noteWidth);
    p.drawText(noteBox, Flags((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), shown);
  }
  p.restore();
}

}  // namespace kv::ui::pictures
