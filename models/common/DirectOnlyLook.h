#pragma once
// The look the Direct-only tools share: no lower-area group, the Direct panel
// under the basic settings, the 8-pin package on its pictures.
#include "modeltool/ui/ModelLook.h"

namespace kv::models {

// chipLabel: the name on the package; pictureLeft: the picture's left edge in
// 912ths of the panel's width.
ui::ModelLook DirectOnlyLook(const std::string& chipLabel, int pictureLeft);

}  // namespace kv::models
