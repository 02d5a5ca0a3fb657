#pragma once
// Template 102 (the main dialog) with menu 173, and the About box 177, as data.
#include "platform/DialogTemplate.h"
#include "modeltool/core/ModelProfile.h"

namespace kv::ui {

// The lists' entries come from the settings lists; the power-level lists hold
// the model's levels of network "+13 " at TX power "+13 ".
// Template 102 with menu 173.
platform::DialogTemplate MainDialogTemplate(const core::ModelProfile& profile);
// The About box, template 177.
platform::DialogTemplate AboutTemplate();
// Empty stand-ins for the packet tab host (137) and the Direct panel (152),
// child dialogs of their final size.

// String 101, the system-menu item that opens the About box.
inline constexpr const char* kAboutMenuText = "关于 KV431(&A)...";

}  // namespace kv::ui
