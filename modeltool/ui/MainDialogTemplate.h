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
// Edits that move a setting (label, control and unit, 0 for none) into the
// "Basic Settings" group with its control at x, y (dialog units), the label
// above it and the unit on its right.
std::vector<logic::pages::TemplateEdit> MoveBasicField(int labelId, int controlId, int unitId, int x, int y);
// Edits that move the right-hand column: the COM group (port list, Connect)
// with its top at `top`, `comHeight` tall, over the operation group (working
// mode, CRC label, operation buttons), `operationHeight` tall (dialog units).
std::vector<logic::pages::TemplateEdit> MoveRightHandColumn(int top, int comHeight, int operationHeight);
// The About box, template 177.
platform::DialogTemplate AboutTemplate();

}  // namespace kv::ui
