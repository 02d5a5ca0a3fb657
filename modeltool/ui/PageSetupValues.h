#pragma once
// The settings of the packet pages and the Direct panel as their windows set
// them up. The main dialog reads these fields from here until those windows
// exist in this tool.
#include "modeltool/core/RadioSettings.h"

namespace kv::ui {

// Fills every packet-page and Direct-panel field of `settings`; the main
// dialog's own fields are left as they are.
void ApplyPageSetupValues(core::S_RadioSettings& settings);

}  // namespace kv::ui
