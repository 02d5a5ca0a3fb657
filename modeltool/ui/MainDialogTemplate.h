#pragma once
// Template 102 (the main dialog), menu 173 and About box 177 as data.
#include "TemplateData.h"
#include "modeltool/core/ModelProfile.h"

namespace kv::ui {

// The lists' entries come from the settings lists; the power-level lists hold
// the model's levels of network "+13 " at TX power "+13 ".
TemplateData MainDialogTemplate(const core::ModelProfile& profile);
const MenuData& MainMenu();
const TemplateData& AboutTemplate();

// String 101, the system-menu item that opens the About box.
inline constexpr const char* kAboutMenuText = "关于 KV431(&A)...";

}  // namespace kv::ui
