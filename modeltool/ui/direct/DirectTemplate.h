#pragma once
// Dialog template of the Direct-mode panel (152), as data.
#include "modeltool/logic/pages/PageLook.h"
#include "platform/DialogTemplate.h"

namespace kv::ui::direct {

// The shared panel with the look's edits.
platform::DialogTemplate DirectPanelTemplate(const logic::pages::PageLook& look);

}  // namespace kv::ui::direct
