#pragma once
// The box a window shows when a typed text may not leave the tool.
#include <string>

#include "platform/Dialog.h"

namespace kv::toolui {

// A "Warning" box (warning icon, OK) owned by the window, naming the field
// and what it takes. While it is up no field reports losing the keyboard to
// it (the field's own check would stack a box and reset the text); the
// caller then gives the field the keyboard.
void WarnTypedText(platform::Dialog& owner, const std::string& message);

}  // namespace kv::toolui
