#pragma once
// The tool lays out its pages and diagram in a fixed design space and scales
// it to the client size measured once when the window is set up. Plain
// integer arithmetic, so the same input gives the same pixels everywhere.
namespace kv::kv610 {

inline constexpr int kDesignWidth = 1114;
inline constexpr int kDesignHeight = 682;

struct ClientPixels {
  int width = kDesignWidth;
  int height = kDesignHeight;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Scroll positions of the main window.
struct ScrollOffset {
  int horizontal = 0;
  int vertical = 0;
};

// Pixels one scroll position moves the content.
inline constexpr int kHScrollPixels = 10;
inline constexpr int kVScrollPixels = 3;

// How far the content has moved left and up at these scroll positions.
PixelPoint ScrolledPixels(ScrollOffset scroll);

// Scroll ranges of a client smaller than the one the window was laid out in
// (`design`): the last position shows the design's right and bottom edges,
// and each page is what the client shows. A direction that fits gets an
// empty range (no bar). Vertically the last position is maximum - page (line
// down stops there); sideways it is maximum - page + 1, the bar's own end.
struct FittedScroll {
  int horizontalMax = 0, horizontalPage = 0;
  int verticalMax = 0, verticalPage = 0;
  friend bool operator==(const FittedScroll&, const FittedScroll&) = default;
};
FittedScroll FittedScrollFor(ClientPixels client, ClientPixels design);

// Design x or y to pixels: product first, then division truncated toward zero.
int ScaleX(int x, ClientPixels client);
int ScaleY(int y, ClientPixels client);

// Top-left corner in client pixels of a control placed at design point (x, y)
// while the window is scrolled by `scroll`: the point's place in the content,
// less what the content has moved. A placement made while scrolled is thus
// the one made at the origin, wherever the window is scrolled to later.
PixelPoint PlaceInDesign(int x, int y, ClientPixels client, ScrollOffset scroll = {});

// A bar of w x h design units in pixels.
PixelPoint ScaleSize(int w, int h, ClientPixels client);

// Where every page goes inside the tab control: its client rectangle less one
// design unit at the sides and the bottom and the tab row at the top.
PixelRect PageRectIn(PixelRect tabClient, ClientPixels client);

// The fixed size of one tab item.
PixelPoint TabItemSize(ClientPixels client);

}  // namespace kv::kv610
