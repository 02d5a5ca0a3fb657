#pragma once
// The chip's 16-pin package drawn with its pin names and, beside the pins, the
// function a mode gives them (a data bit, ON/OFF, an input or clock output).
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "modeltool/ui/pages/PageLook.h"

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

using pages::Package;

// Pin names of a package, by pin number from 1.
const std::vector<std::string>& PackagePinNames(Package package = Package::SixteenPin);

// The number of the pin with that name; 0 when the package has none.
int PinNamed(Package package, const std::string& name);

// Draws the package stretched into target (its whole area is painted), laid
// out in a design space of designSize pixels, as the bitmaps were.
void DrawPackage(QPainter& painter, const QRect& target, QSize designSize,
                 const std::string& chipName, const std::vector<PinNote>& notes,
                 Package package = Package::SixteenPin);

}  // namespace kv::ui::pictures
