#pragma once
// Float number fields read and written by the rules of kv610/logic/RadioRules.h.
#include "platform/Dialog.h"

namespace kv::kv610 {

// Reads the field into member. A text that is not a number leaves member as
// it was, shows the number prompt, puts the focus back on the
// field and returns false.
bool ReadFloatControl(platform::Dialog& window, int id, float& member);

}  // namespace kv::kv610
