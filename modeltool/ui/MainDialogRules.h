#pragma once
// The main dialog's handler rules as plain functions: what a modulation,
// network, GPIO or clock-pin change does to the other controls, and the
// scroll rules. The dialog applies the results to its controls.
#include <optional>
#include <string>
#include <vector>

namespace kv::ui {

// Texts that a modulation choice writes (list 1039).
struct ModulationPreset {
  std::string dataRateLabel;  // label 1114
  std::string dataRate;       // edit 1040
  std::string deviation;      // edit 1041
  bool deviationEnabled = true;
};
ModulationPreset ModulationPresetFor(int modulation);

// The TX power selection after the matching network changes from the other
// network to newNetwork: the same dBm value where the new list has it,
// else the highest power.
int TxPowerIndexAfterNetworkChange(int oldTxPower, int newNetwork);

// Which power-level rows (list, label, unit) are shown for the GPIO selections.
struct PowerRowsShown {
  bool power1 = false;
  bool power2and3 = false;
};
PowerRowsShown PowerRowsFor(int gpio0, int gpio1);

// What a clock-pin message does to the GPIO lists 1050/1051.
struct GpioListState {
  bool clockOnly = false;  // the single entry "clock", selected, list disabled
};
struct ClockPinChange {
  GpioListState gpio0;
  GpioListState gpio1;
};
// nullopt for parameter values that change no list.
std::optional<ClockPinChange> ClockPinChangeFor(long clockGpio, long synchronous);

// Vertical scrolling of the main dialog (units of 3 pixels).
inline constexpr int kScrollUnitPixels = 3;
inline constexpr int kMaxTrackWidth = 3000;
inline constexpr int kMaxTrackHeight = 1000;

struct ScrollState {
  int minimum = 0;
  int maximum = 100;
  int page = 10;
  int position = 0;
};

// The scroll range a new client width sets; nullopt for the two widths that
// leave the scroll information as it is.
std::optional<ScrollState> ScrollStateForWidth(int clientWidth);

// On a screen lower than the template the client is cut: the range grows, if
// the width's range is too short, until the last position shows the
// template's bottom (hiddenPixels: template height less client height).
ScrollState CoverHiddenHeight(ScrollState state, int hiddenPixels);

// On a screen narrower than the template the client scrolls sideways too, in
// units of 10 pixels, far enough to show the template's right edge; nullopt
// while the whole width shows.
inline constexpr int kHScrollUnitPixels = 10;
std::optional<ScrollState> HorizontalScrollFor(int clientWidth, int templateWidth);

enum class ScrollMove { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition };

// Applies one scroll request: updates the position in state and returns the
// pixels the content moves (positive = down or right); 0 when nothing scrolls.
int ApplyScroll(ScrollState& state, ScrollMove action, int trackPosition = 0,
                int unitPixels = kScrollUnitPixels);

}  // namespace kv::ui
