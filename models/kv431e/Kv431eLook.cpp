#include "models/Looks.h"
#include "models/common/LookTraits.h"

namespace kv::models {

// No GPIO group; the two-mode key page and the 8-pin package.
const ui::ModelLook& Kv431eLook() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l;
    l.pages.chipLabel = "KV431E";
    MainDialogWithoutGpio(l, 501, 62);  // right of TX power
    PlainPageMessages(l);
    ThreeKeyPages(l, 1246, 146, 31);
    return l;
  }();
  return look;
}

}  // namespace kv::models
