#pragma once
// The chip's 16-pin package drawn with its pin names and, beside the pins, the
// function a mode gives them (a data bit, ON/OFF, an input or clock output).
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "modeltool/logic/pages/PageLook.h"

class QPainter;

namespace kv::ui::pictures {

enum class PinMark {
  None,
  Input,   // arrow into the chip
  Output,  // arrow out of the chip
};

struct PinNote {
  int pin = 0;  // 1..16
  std::string text;
  PinMark mark = PinMark::None;
};

using logic::pages::PackageKind;

// Pin names of a package, by pin number 1..16 (or 1..8).
const std::vector<std::string>& PackagePinNames(PackageKind package = PackageKind::Pins16);
// The pin of a name on a package; 0 when the package has no such pin.
int PinOf(PackageKind package, const std::string& name);

// Draws the package stretched into target (its whole area is painted), laid
// out in a design space of designSize pixels, as the bitmaps were. The 8-pin
// package shows its exposed pad as GND.
void DrawPackage(QPainter& painter, const QRect& target, QSize designSize,
                 const std::string& chipName, const std::vector<PinNote>& notes,
                 PackageKind package = PackageKind::Pins16);

}  // namespace kv::ui::pictures
