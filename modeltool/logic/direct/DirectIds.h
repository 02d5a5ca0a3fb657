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
// The frame that marks the picture's area, where a model's panel has one.
inline constexpr int kPictureFrame = 1225;
// The lists' labels and the unit of the time to sleep: no code addresses
// them; their ids let a model's look place them.
inline constexpr int kTimeToSleepLabel = 1255, kTimeToSleepUnit = 1256;
inline constexpr int kWayToEnterSleepLabel = 1257, kWakeUpEdgeLabel = 1258;

// Private messages: the clock pin to the main dialog, the sleep-time update to the panel.
using logic::WM_CLOCK_PIN;
using logic::WM_UPDATE_SLEEP_TIME;

}  // namespace kv::logic::direct::id
