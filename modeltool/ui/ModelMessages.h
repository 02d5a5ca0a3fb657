#pragma once
// Private window messages between the model tool's windows.
#include "platform/Types.h"

namespace kv::ui {

inline constexpr unsigned WM_PROBE_RESULT = platform::kWmUser + 1001;
inline constexpr unsigned WM_SELECT_PORT = platform::kWmUser + 1002;
inline constexpr unsigned WM_SET_OPMODE = platform::kWmUser + 1003;
inline constexpr unsigned WM_ID_PROGRESS = platform::kWmUser + 1005;
// wParam: the clock GPIO (0 or 1); lParam: 1 synchronous, 0 asynchronous.
inline constexpr unsigned WM_CLOCK_PIN = platform::kWmUser + 1006;
// The same number means one thing to the Direct panel, another to the main dialog.
inline constexpr unsigned WM_UPDATE_SLEEP_TIME = platform::kWmUser + 1007;
inline constexpr unsigned WM_CUSTOM_BURN = platform::kWmUser + 1007;

}  // namespace kv::ui
