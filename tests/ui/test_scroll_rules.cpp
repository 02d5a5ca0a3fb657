// The main dialog's scroll rules: the range follows the client width, and a
// request past either end scrolls nothing.
#include <gtest/gtest.h>

#include "modeltool/ui/MainDialogRules.h"

namespace kv::ui {
namespace {

TEST(ScrollRules, WidthSetsTheRangeExceptTheDialogsOwnWidths) {
  EXPECT_FALSE(ScrollStateForWidth(1009).has_value());
  EXPECT_FALSE(ScrollStateForWidth(1026).has_value());
  const auto state = ScrollStateForWidth(1368);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->maximum, 180);
  EXPECT_EQ(state->page, 14);
  EXPECT_EQ(state->position, 0);
  EXPECT_EQ(ScrollStateForWidth(1025)->maximum, 134);  // integer division
}

TEST(ScrollRules, RequestsStopAtTheEnds) {
  struct Case {
    ScrollMove action;
    int position;
    int track;
    int expectedPosition;
    int expectedPixels;
  };
  // Range 0..100, page 10.
  const Case cases[] = {
      {ScrollMove::LineUp, 0, 0, 0, 0},
      {ScrollMove::LineUp, 4, 0, 3, 3},
      {ScrollMove::LineDown, 90, 0, 90, 0},
      {ScrollMove::LineDown, 89, 0, 90, -3},
      {ScrollMove::PageUp, 5, 0, 5, 0},  // would reach the minimum: nothing
      {ScrollMove::PageUp, 6, 0, 1, 15},
      {ScrollMove::PageDown, 85, 0, 85, 0},  // would reach the maximum: nothing
      {ScrollMove::PageDown, 84, 0, 89, -15},
      {ScrollMove::ThumbTrack, 10, 4, 4, 18},
      {ScrollMove::ThumbPosition, 10, 4, 10, 0},
  };
  for (const Case& c : cases) {
    ScrollState state{0, 100, 10, c.position};
    EXPECT_EQ(ApplyScroll(state, c.action, c.track), c.expectedPixels)
        << static_cast<int>(c.action) << " at " << c.position;
    EXPECT_EQ(state.position, c.expectedPosition);
  }
}

// A client cut by a low or narrow screen: the ranges reach the template's
// bottom and right edge (3 and 10 pixels a position), and no further than
// the width's own range where that already does.
TEST(ScrollRules, CutClientRangesReachTheTemplatesEdges) {
  const ScrollState kv431{0, 100, 10, 0};
  EXPECT_EQ(CoverHiddenHeight(kv431, 285).maximum, 10 + 95);  // 270 pixels were not enough
  EXPECT_EQ(CoverHiddenHeight(kv431, 100).maximum, 100);
  EXPECT_EQ(CoverHiddenHeight(kv431, 0).maximum, 100);
  EXPECT_FALSE(HorizontalScrollFor(1026, 1026));
  const auto across = HorizontalScrollFor(999, 1026);
  ASSERT_TRUE(across);
  ScrollState state = *across;
  int moved = 0;
  while (const int pixels = ApplyScroll(state, ScrollMove::LineDown, 0, kHScrollUnitPixels)) moved -= pixels;
  EXPECT_EQ(moved, 30);  // 27 hidden pixels, in whole steps of 10
}

}  // namespace
}  // namespace kv::ui
