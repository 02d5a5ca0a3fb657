#pragma once
// Template, control and message ids of the Direct-mode panel.
namespace kv::ui::direct::id {

inline constexpr int kDirectTemplate = 152;
inline constexpr int kDirectMode = 1250, kDirectModeLabel = 1253;
inline constexpr int kTimeToSleep = 1213;
inline constexpr int kWayToEnterSleep = 1214;
inline constexpr int kWakeUpEdge = 1215;
inline constexpr int kClock = 1251, kClockLabel = 1252;
inline constexpr int kSleepTimeLabel = 1254;

// Private messages (user range + n).
inline constexpr unsigned kWmUser = 0x0400;
inline constexpr unsigned WM_CLOCK_PIN = kWmUser + 1006;          // to the main dialog
inline constexpr unsigned WM_UPDATE_SLEEP_TIME = kWmUser + 1007;  // to the Direct panel

}  // namespace kv::ui::direct::id
