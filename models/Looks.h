#pragma once
// The look of each model's windows, beside its profile. Each model library
// passes its look to the shared main dialog.
#include <string_view>

#include "modeltool/ui/ModelLook.h"

namespace kv::ui {
class ModelMainDialog;
}

namespace kv::models {

const ui::ModelLook& Kv431Look();
const ui::ModelLook& Kv433Look();
const ui::ModelLook& Kv431eLook();
const ui::ModelLook& Kv433eLook();

// The look of a model by its name ("KV431"); nullptr for an unknown name.
const ui::ModelLook* FindLook(std::string_view name);

// The main dialog classes by the names their models know them by.
using CKV431Dlg = ui::ModelMainDialog;
using CKV433Dlg = ui::ModelMainDialog;
using CKV431EDlg = ui::ModelMainDialog;
using CKV433EDlg = ui::ModelMainDialog;

}  // namespace kv::models
