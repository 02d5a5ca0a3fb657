#pragma once
// Templates of the tool's windows other than the main window and the pages.
#include "platform/DialogTemplate.h"

namespace kv::kv610 {

platform::DialogTemplate AboutTemplate();

}  // namespace kv::kv610
