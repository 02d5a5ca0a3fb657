#pragma once
#include "platform/DialogTemplate.h"

namespace kv::kv610 {

// Template 163: the COM group, the rate table with its cell editor, the
// Frequency and XTAL Frequency edits, READ and BURN.
platform::DialogTemplate BurnTemplate();

}  // namespace kv::kv610
