#pragma once
// The box a window shows when a typed text may not leave the tool.
#include <string>

#include "platform/Dialog.h"

namespace kv::toolui {

// A "Warning" box (warning icon, OK) owned by the window, naming the field
// and what it takes. The caller then gives the field the keyboard (once the
// box has closed, so that the box's taking the focus does not end an edit).
void WarnTypedText(platform::Dialog& owner, const std::string& message);

}  // namespace kv::toolui
