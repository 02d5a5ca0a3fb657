#include "models/Looks.h"
#include "models/common/LookTraits.h"

namespace kv::models {

// OOK only without GPIO group; the two-mode key page; the Direct picture in its own frame.
const ui::ModelLook& Kv433eLook() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l;
    l.pages.chipLabel = "KV433E";
    OokOnlyMainDialog(l, 30, 63);
    MainDialogWithoutGpio(l, 256, 62);  // right of TX power
    PlainPageMessages(l);
    ThreeKeyPages(l, 1244, 145, 32);
    DirectPictureInFrame(l, 256, 3, 207, 165, 400);
    return l;
  }();
  return look;
}

}  // namespace kv::models
