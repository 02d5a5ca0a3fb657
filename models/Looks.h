#pragma once
// The look of each model's windows, beside its profile. Each model library
// passes its look to the shared main dialog.
#include <string_view>

#include "models/BuiltModels.h"  // made by the build from the kv_model_library lines
#include "modeltool/ui/ModelLook.h"

namespace kv::ui {
class ModelMainDialog;
}

namespace kv::models {

// One accessor per built model (Kv431Look(), ...) and the main dialog class
// by the name its model knows it by (CKV431Dlg, ...): the one shared class.
#define KV_DECLARE_LOOK(name, stem, entry, testOnly) \
  const ui::ModelLook& stem##Look();                 \
  using C##name##Dlg = ui::ModelMainDialog;
KV_FOR_EACH_BUILT_MODEL(KV_DECLARE_LOOK)
#undef KV_DECLARE_LOOK

// The look of a model by its name ("KV431"); nullptr for an unknown name.
const ui::ModelLook* FindLook(std::string_view name);

}  // namespace kv::models
