#include "models/Looks.h"
#include "models/common/DirectOnlyLook.h"
#include "models/common/LookTraits.h"

namespace kv::models {

// The OOK-only settings of the KV433 dialog (no modulation list, no
// deviation edit) in the Direct-only window.
const ui::ModelLook& Kv429Look() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l = DirectOnlyLook("KV429", 400);
    OokOnlyMainDialog(l);
    for (logic::pages::DirectPictureLook& picture : l.pages.direct.pictures) {
      picture.width = 473;
      picture.height = 359;
    }
    l.pages.direct.pictures[0].width = 471;
    return l;
  }();
  return look;
}

}  // namespace kv::models
