#pragma once
// Dialog template of the Direct-mode panel (152), as data.
#include <vector>

#include "modeltool/logic/pages/PageLook.h"
#include "modeltool/logic/pages/TemplateEdits.h"
#include "platform/DialogTemplate.h"

namespace kv::ui::direct {

// The shared panel with the look's edits.
platform::DialogTemplate DirectPanelTemplate(const logic::pages::PageLook& look);

// Edits that move one of the panel's lists (Direct Mode, Time to Sleep, Way
// to Enter Sleep, Edge for Wake-up, Clock) to x, y (dialog units) with its
// label above it and, for the time to sleep, its unit on its right.
std::vector<logic::pages::TemplateEdit> MoveDirectList(int listId, int x, int y);

}  // namespace kv::ui::direct
