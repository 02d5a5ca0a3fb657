#pragma once
// The register view's dialog template (144) as data.
#include <string>

#include "platform/DialogTemplate.h"

namespace kv::ui {

platform::DialogTemplate PermissionTemplate(const std::string& modelName);

}  // namespace kv::ui
