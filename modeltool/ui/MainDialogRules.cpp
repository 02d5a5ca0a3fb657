/*
 * Plain functions that turn a dialog event into the new state of other controls, plus scroll
 * arithmetic. Scroll positions count units of 3 pixels vertically and 10 horizontally.
 * ScrollStateForWidth, CoverHiddenHeight and HorizontalScrollFor build a range, and ApplyScroll
 * moves within it and returns the pixel shift for the content.
 */
#include "MainDialogRules.h"

#include <algorithm>

#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RadioTables.h"

namespace kv::ui {

namespace {
// "+18 " starts five dBm above "+13 ", so the same dBm value is five entries further.
constexpr int kNetworkOffset = 5;
constexpr int kPageStep = 5;
}  // namespace

ModulationPreset ModulationPresetFor(int modulation) {
  if (modulation == core::sel::kOok) return {"Data Rate (0.5-40Kbps)", "1.00", "NA", false};
  return {"Data Rate (0.5-300Kbps)", "10.00", "20.00", true};
}

// Switching to +13 subtracts five from the index, and any index of 4 or less becomes 0, so 7
// becomes 2 and 3 becomes 0. Any other network adds five, so 2 becomes 7.
int TxPowerIndexAfterNetworkChange(int oldTxPower, int newNetwork) {
  if (newNetwork == core::kNetworkPlus13) {
    return oldTxPower > kNetworkOffset - 1 ? oldTxPower - kNetworkOffset : 0;
  }
  return oldTxPower + kNetworkOffset;
}

PowerRowsShown PowerRowsFor(int gpio0, int gpio1) {
  using core::sel::kGpioPa;
  PowerRowsShown shown;
  // A GPIO0 index outside the list keeps Power1 shown.
  const bool gpio0Known = gpio0 >= 0 && gpio0 <= kGpioPa;
  shown.power1 = !gpio0Known || gpio0 == kGpioPa || gpio1 == kGpioPa;
  shown.power2and3 = gpio0 == kGpioPa && gpio1 == kGpioPa;
  return shown;
}

std::optional<ClockPinChange> ClockPinChangeFor(long clockGpio, long synchronous) {
  // Only synchronous 1 with clock pin 0 or 1 locks one list to the clock entry. Synchronous 0
  // frees both lists, and every other pair gives nullopt.
  if (synchronous == 1 && clockGpio == 0) return ClockPinChange{{true}, {false}};
  if (synchronous == 1 && clockGpio == 1) return ClockPinChange{{false}, {true}};
  if (synchronous == 0) return ClockPinChange{{false}, {false}};
  return std::nullopt;
}

std::optional<ScrollState> ScrollStateForWidth(int clientWidth) {
  if (clientWidth == 1009 || clientWidth == 1026) return std::nullopt;
  // A width of 684 gives maximum 90 and page 7, and these scale with the width, so 1368 gives 180
  // and 14.
  return ScrollState{0, clientWidth * 90 / 684, clientWidth * 7 / 684, 0};
}

namespace {
// Rounds up, so 10 pixels in 3-pixel units is 4 positions.
int Positions(int pixels, int unitPixels) { return (pixels + unitPixels - 1) / unitPixels; }
}  // namespace

// For a range of 0..90, page 7 and 400 hidden pixels, Positions gives 134 and the maximum grows to
// 141. The last reachable position is then 134, which moves the content 402 pixels.
ScrollState CoverHiddenHeight(ScrollState state, int hiddenPixels) {
  if (hiddenPixels <= 0) return state;
  // Line down stops where page + position would pass the maximum.
  state.maximum = std::max(state.maximum, state.minimum + state.page + Positions(hiddenPixels, kScrollUnitPixels));
  return state;
}

std::optional<ScrollState> HorizontalScrollFor(int clientWidth, int templateWidth) {
  const int hidden = templateWidth - clientWidth;
  if (hidden <= 0 || clientWidth <= 0) return std::nullopt;
  const int page = std::max(1, clientWidth / kHScrollUnitPixels);
  return ScrollState{0, page + Positions(hidden, kHScrollUnitPixels), page, 0};
}

int ApplyScroll(ScrollState& state, ScrollMove action, int trackPosition, int unitPixels) {
  int position = state.position;
  switch (action) {
    case ScrollMove::LineUp:
      position -= 1;
      if (position < state.minimum) return 0;
      state.position = position;
      return unitPixels;
    case ScrollMove::LineDown:
      position += 1;
      if (state.page + position > state.maximum) return 0;
      state.position = position;
      return -unitPixels;
    case ScrollMove::PageUp:
      position -= kPageStep;
      if (position <= state.minimum) return 0;
      state.position = position;
      return kPageStep * unitPixels;
    case ScrollMove::PageDown:
      position += kPageStep;
      if (state.page + position >= state.maximum) return 0;
      state.position = position;
      return -kPageStep * unitPixels;
    case ScrollMove::ThumbTrack: {
      // The thumb jumps straight to the track position: moving from 4 to 10 at 3 pixels per unit
      // shifts the content by -18.
      const int delta = (state.position - trackPosition) * unitPixels;
      state.position = trackPosition;
      return delta;
    }
    case ScrollMove::ThumbPosition:
      return 0;
  }
  return 0;
}

}  // namespace kv::ui
