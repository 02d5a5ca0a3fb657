#pragma once
// Dialog units to pixels with fixed base units per template font, so that the
// pixel sizes the dialogs compute with hold on every machine.
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

struct BaseUnits {
  int x = 7;   // average character width in pixels
  int y = 15;  // character height in pixels
};

// Fixed base units of a template font: 8 pt -> 6 x 13, 9 pt -> 7 x 15,
// 10 pt -> 8 x 16; other sizes scale from 9 pt.
KV_PLATFORM_API BaseUnits BaseUnitsFor(std::string_view fontName, int pointSize);

// Horizontal and vertical conversion, rounded half away from zero
// (521 dialog units across at 7 -> 912 pixels, 172 down at 15 -> 323).
KV_PLATFORM_API int DluToPixelsX(int dlu, BaseUnits base);
KV_PLATFORM_API int DluToPixelsY(int dlu, BaseUnits base);

// Pixel size of the template font for the Qt font of the controls.
KV_PLATFORM_API int FontPixelSize(int pointSize);
// The same for a size in tenths of a point (130 -> 13 pt -> 17 pixels).
KV_PLATFORM_API int FontPixelSizeTenths(int pointSizeTenths);

}  // namespace kv::platform
