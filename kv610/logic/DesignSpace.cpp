/*
 * Scales design-space coordinates to the measured client size and turns scroll positions into
 * pixels moved. PlaceInDesign combines the two, FittedScrollFor sizes scroll ranges from what the
 * client hides, and the page and tab measures are fixed design values scaled the same way.
 */
#include "kv610/logic/DesignSpace.h"

#include <algorithm>

namespace kv::kv610 {

// Multiplying before dividing keeps small values: x = 100 at width 557 gives 55700 / 1114 = 50.
int ScaleX(int x, ClientPixels client) { return x * client.width / kDesignWidth; }
int ScaleY(int y, ClientPixels client) { return y * client.height / kDesignHeight; }

PixelPoint ScrolledPixels(ScrollOffset scroll) {
  return {scroll.horizontal * kHScrollPixels, scroll.vertical * kVScrollPixels};
}

PixelPoint PlaceInDesign(int x, int y, ClientPixels client, ScrollOffset scroll) {
  const PixelPoint moved = ScrolledPixels(scroll);
  return {ScaleX(x, client) - moved.x, ScaleY(y, client) - moved.y};
}

FittedScroll FittedScrollFor(ClientPixels client, ClientPixels design) {
  FittedScroll fitted;
  const int hiddenX = design.width - client.width;
  const int hiddenY = design.height - client.height;
  if (hiddenX > 0 && client.width > 0) {
    fitted.horizontalPage = std::max(1, client.width / kHScrollPixels);
    // Hidden pixels are rounded up to whole positions so the last one reaches the edge: a client
    // 800 wide in a 1114 design hides 314, so the page is 80 and the maximum 79 + 32 = 111.
    fitted.horizontalMax = fitted.horizontalPage - 1 + (hiddenX + kHScrollPixels - 1) / kHScrollPixels;
  }
  if (hiddenY > 0 && client.height > 0) {
    fitted.verticalPage = std::max(1, client.height / kVScrollPixels);
    fitted.verticalMax = fitted.verticalPage + (hiddenY + kVScrollPixels - 1) / kVScrollPixels;
  }
  return fitted;
}

PixelPoint ScaleSize(int w, int h, ClientPixels client) { return {ScaleX(w, client), ScaleY(h, client)}; }

PixelRect PageRectIn(PixelRect tabClient, ClientPixels client) {
  return {tabClient.left + ScaleX(1, client), tabClient.top + ScaleY(25, client),
          tabClient.right - ScaleX(1, client), tabClient.bottom - ScaleY(1, client)};
}

PixelPoint TabItemSize(ClientPixels client) { return {ScaleX(100, client), ScaleY(25, client)}; }

}  // namespace kv::kv610
