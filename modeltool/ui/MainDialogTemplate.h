#pragma once
// Template 102 (the main dialog) with menu 173, and the About box 177, as data.
#include "platform/DialogTemplate.h"
#include "ModelLook.h"
#include "modeltool/core/ModelProfile.h"

namespace kv::ui {

// The lists' entries come from the settings lists; the power-level lists hold
// the model's levels of network "+13 " at TX power "+13 ".
// Template 102 with menu 173, captioned with the model's name, with the look's edits.
platform::DialogTemplate MainDialogTemplate(const core::ModelProfile& profile, const ModelLook& look);
// Edits that move a field of the "Basic Settings" group (label, control and
// unit, 0 for none) to a column (0, 1) and row (0..4).
std::vector<logic::pages::TemplateEdit> MoveBasicField(int labelId, int controlId, int unitId, int column,
                                                int row);
// The About box, template 177.
platform::DialogTemplate AboutTemplate();

}  // namespace kv::ui
