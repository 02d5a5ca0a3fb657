#pragma once
// Dialog template of the Direct-mode panel (152), as data.
#include "platform/DialogTemplate.h"

namespace kv::ui::direct {

platform::DialogTemplate DirectPanelTemplate();

}  // namespace kv::ui::direct
