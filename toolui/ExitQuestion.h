#pragma once
// The question a tool's main window asks before it ends the tool.
#include "platform/Dialog.h"
#include "platform/MessageBox.h"

namespace kv::toolui {

// Asks "Are you sure to exit?" (OK, Cancel; a warning). On OK the window
// ends and the quit message is posted; on Cancel nothing changes. Returns
// whether the tool ends.
bool ConfirmExit(platform::Dialog& window, platform::BoxOwner owner, bool systemModal);

}  // namespace kv::toolui
