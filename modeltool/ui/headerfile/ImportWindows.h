#pragma once
// Replays the steps of an accepted header import on the windows: the main
// dialog, the packet pages of its tab host and its Direct panel. Each step
// sets a control or runs the handler a user's change of that control runs.
#include <vector>

#include "modeltool/header/ImportSteps.h"

namespace kv::ui {
class ModelMainDialog;
}

namespace kv::ui::headerfile {

void ApplyImportStepsToWindows(ModelMainDialog& dlg, const std::vector<header::S_ApplyStep>& steps);

}  // namespace kv::ui::headerfile
