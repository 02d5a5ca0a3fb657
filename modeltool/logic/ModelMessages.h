#pragma once
// Private window messages between the model tool's windows. The Direct
// panel's rules send one of them, so they live here, below the windows.

namespace kv::logic {

// The first private message number (the platform's kWmUser; the main dialog
// checks that the two agree).
inline constexpr unsigned kPrivateMessageBase = 0x0400;

inline constexpr unsigned WM_PROBE_RESULT = kPrivateMessageBase + 1001;
inline constexpr unsigned WM_SELECT_PORT = kPrivateMessageBase + 1002;
inline constexpr unsigned WM_SET_OPMODE = kPrivateMessageBase + 1003;
inline constexpr unsigned WM_ID_PROGRESS = kPrivateMessageBase + 1005;
// wParam: the clock GPIO (0 or 1); lParam: 1 synchronous, 0 asynchronous.
inline constexpr unsigned WM_CLOCK_PIN = kPrivateMessageBase + 1006;
// The same number means one thing to the Direct panel, another to the main dialog.
inline constexpr unsigned WM_UPDATE_SLEEP_TIME = kPrivateMessageBase + 1007;
inline constexpr unsigned WM_CUSTOM_BURN = kPrivateMessageBase + 1007;

}  // namespace kv::logic
