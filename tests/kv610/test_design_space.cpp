// Placement in the design space, at the design size and at another size.
#include <gtest/gtest.h>

#include "kv610/logic/DesignSpace.h"
#include "kv610/logic/PacketModes.h"

namespace kv::kv610 {
namespace {

TEST(DesignSpace, DesignSizeMapsOneToOne) {
  const ClientPixels design{1114, 682};
  EXPECT_EQ(PlaceInDesign(150, 294, design), (PixelPoint{150, 294}));
  EXPECT_EQ(PlaceInDesign(913, 334, design), (PixelPoint{913, 334}));
  EXPECT_EQ(ScaleSize(739, 60, design), (PixelPoint{739, 60}));
}

TEST(DesignSpace, OtherSizesScaleProductFirstAndTruncate) {
  const ClientPixels client{1131, 699};  // the 9-point template's client
  // 150 * 1131 / 1114 = 152.28..., 294 * 699 / 682 = 301.32...
  EXPECT_EQ(PlaceInDesign(150, 294, client), (PixelPoint{152, 301}));
  // Product first: 1 * 1131 / 1114 is 1, not 1131 / 1114 * 1 rounded elsewhere.
  EXPECT_EQ(ScaleX(1, client), 1);
  EXPECT_EQ(ScaleY(25, client), 25);  // 17475 / 682 = 25.6
  const ClientPixels wide{1292, 746};
  EXPECT_EQ(PlaceInDesign(913, 294, wide), (PixelPoint{1058, 321}));
  EXPECT_EQ(ScaleSize(191, 33, wide), (PixelPoint{221, 36}));
}

// Scrolled, a design point lands where the content it belongs to has moved:
// 10 pixels a position sideways, 3 down, after the scaling.
TEST(DesignSpace, ScrollSubtractsWhatTheContentMoved) {
  const ClientPixels client{1292, 746};
  // 20 * 1292 / 1114 = 23.2 -> 23, less 15 positions of 10 pixels.
  EXPECT_EQ(PlaceInDesign(20, 294, client, {15, 0}), (PixelPoint{-127, 321}));
  EXPECT_EQ(PlaceInDesign(150, 294, client, {0, 10}), (PixelPoint{173, 291}));
  EXPECT_EQ(ScrolledPixels({4, 7}), (PixelPoint{40, 21}));
}

TEST(DesignSpace, PageRectangleAndTabItems) {
  const ClientPixels client{1131, 699};
  EXPECT_EQ(PageRectIn({0, 0, 978, 244}, client), (PixelRect{1, 25, 977, 243}));
  EXPECT_EQ(TabItemSize(client), (PixelPoint{101, 25}));
}

TEST(PacketModeTabs, PagesAndDiagramButtons) {
  EXPECT_EQ(PagesOfMode(kModeDirect), (std::vector<int>{0}));
  EXPECT_EQ(PagesOfMode(kModePacket0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(PagesOfMode(kModePacket1), (std::vector<int>{0, 1, 2, 3, 7}));
  EXPECT_EQ(PagesOfMode(kModePacket3).size(), 8u);
  // Field buttons use fixed tab numbers; Data and CRC depend on the mode.
  EXPECT_EQ(TabOfDiagramButton(1072, kModePacket1), 4);
  EXPECT_EQ(TabOfDiagramButton(1075, kModeDirect), -1);
  EXPECT_EQ(TabOfDiagramButton(1075, kModePacket0), 0);
  EXPECT_EQ(TabOfDiagramButton(1075, kModePacket3), 3);
  EXPECT_EQ(TabOfDiagramButton(1076, kModePacket0), -1);
  EXPECT_EQ(TabOfDiagramButton(1076, kModePacket2), 4);
  EXPECT_EQ(TabOfDiagramButton(1076, kModePacket3), 7);
}

// A window fitted to a smaller screen: each cut direction scrolls to the
// design's edge; one that fits has no range.
TEST(DesignSpace, FittedScrollReachesTheDesignsEdges) {
  const ClientPixels design{1131, 699};
  EXPECT_EQ(FittedScrollFor(design, design), FittedScroll{});
  const FittedScroll cut = FittedScrollFor({990, 500}, design);
  // Sideways the bar's end, max - page + 1, is 15 positions of 10 pixels: 141 hidden.
  EXPECT_EQ(cut.horizontalPage, 99);
  EXPECT_EQ(cut.horizontalMax - cut.horizontalPage + 1, 15);
  // Down, line steps stop at max - page: 67 positions of 3 pixels, 199 hidden.
  EXPECT_EQ(cut.verticalPage, 166);
  EXPECT_EQ(cut.verticalMax - cut.verticalPage, 67);
  const FittedScroll lowOnly = FittedScrollFor({1131, 600}, design);
  EXPECT_EQ(lowOnly.horizontalMax, 0);
  EXPECT_EQ(lowOnly.verticalMax - lowOnly.verticalPage, 33);
}

}  // namespace
}  // namespace kv::kv610
