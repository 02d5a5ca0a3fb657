#pragma once
// Template, control and message ids of the Direct-mode panel.
#include "modeltool/logic/ModelMessages.h"

namespace kv::logic::direct::id {

inline constexpr int kDirectTemplate = 152;
inline constexpr int kDirectMode = 1250, kDirectModeLabel = 1253;
inline constexpr int kTimeToSleep = 1213;
inline constexpr int kWayToEnterSleep = 1214;
inline constexpr int kWakeUpEdge = 1215;
inline constexpr int kClock = 1251, kClockLabel = 1252;
inline constexpr int kSleepTimeLabel = 1254;

// Private messages: the clock pin to the main dialog, the sleep-time update to the panel.
using logic::WM_CLOCK_PIN;
using logic::WM_UPDATE_SLEEP_TIME;

}  // namespace kv::logic::direct::id
