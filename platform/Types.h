#pragma once
// Message and result vocabulary shared by every window of the tools.
#include <cstdint>

namespace kv::platform {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// First private message number; private messages are kWmUser + n.
inline constexpr unsigned kWmUser = 0x0400;
// Sent to every top-level dialog when devices (serial adapters) come or go;
// see DeviceWatch.h. No parameters.
inline constexpr unsigned kWmDeviceChange = 0x0219;

// Dialog results and message-box answers.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
// What a modal run returns when the quit message ended it before EndDialog.
inline constexpr int kModalEndedByQuit = -1;

// Control notifications, with the meaning the dialogs rely on.
enum class Notify {
  Clicked,      // button or radio clicked by the user (also a checked radio), or a menu command
  SelChange,    // list: the user chose an entry (also the one already selected); never on code changes
  Change,       // edit: text changed, by the user or by code (also when code sets the same text)
  KillFocus,    // edit or list lost the keyboard focus
  SetFocus,     // edit or list got the keyboard focus
  DoubleClick,  // report list: double click (ask the list for the cell)
  TabChange,    // tab control: the user selected another tab
};

// Scroll requests of the scroll bars, numbered as the dialogs expect. On the
// horizontal bar LineUp/LineDown mean left/right, Top/Bottom the left/right end.
enum class ScrollCode : int {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,
  Bottom = 7,
  EndScroll = 8,
};

}  // namespace kv::platform
