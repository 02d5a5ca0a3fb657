/*
 * Converts dialog units to pixels using fixed base units per font size, and point sizes to pixel
 * sizes at 96 per inch. All conversions go through an integer MulDiv.
 */
#include "platform/DialogUnits.h"

namespace kv::platform {

namespace {
// MulDiv: rounded half away from zero.
int MulDiv(int value, int numerator, int denominator) {
  // A 64-bit product keeps value times numerator from overflowing int; every caller here passes a
  // positive constant denominator.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  // MulDiv(7, 12, 9) gives (84 + 4) / 9 = 9; MulDiv(-3, 1, 2) gives (-3 - 1) / 2 = -2.
  const long long q = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
  return static_cast<int>(q);
}
}  // namespace

BaseUnits BaseUnitsFor(std::string_view, int pointSize) {
  switch (pointSize) {
    case 8: return {6, 13};
    case 9: return {7, 15};
    case 10: return {8, 16};
    default: break;
  }
  // A size of zero or less uses the 9 pt values.
  if (pointSize <= 0) return {7, 15};
  // For 12 pt: 84/9 rounds to 9 and 180/9 is 20, giving {9, 20}.
  return {MulDiv(7, pointSize, 9), MulDiv(15, pointSize, 9)};
}

int DluToPixelsX(int dlu, BaseUnits base) { return MulDiv(dlu, base.x, 4); }
int DluToPixelsY(int dlu, BaseUnits base) { return MulDiv(dlu, base.y, 8); }

int FontPixelSize(int pointSize) {
  // 96 pixels per inch, as the templates were laid out for.
  return pointSize > 0 ? MulDiv(pointSize, 96, 72) : 12;
}

int FontPixelSizeTenths(int pointSizeTenths) {
  return pointSizeTenths > 0 ? MulDiv(pointSizeTenths, 96, 720) : FontPixelSize(0);
}

}  // namespace kv::platform
