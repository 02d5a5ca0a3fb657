#pragma once
// The dialog templates the platform builds windows from. The data itself is
// Qt-free and lives in shared/templates; these are its names in the platform.
#include "shared/templates/DialogTemplate.h"

namespace kv::platform {

using templates::ControlKind;
using templates::ControlTemplate;
using templates::DialogTemplate;
using templates::MakeControl;
using templates::MenuItemTemplate;
namespace style = templates::style;

}  // namespace kv::platform
