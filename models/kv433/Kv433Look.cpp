#include "models/Looks.h"
#include "models/common/LookTraits.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

// OOK only on the 16-pin package; the key page's scan controls sit a little
// higher (template 153); the Direct picture goes into its own frame.
const ui::ModelLook& Kv433Look() {
  static const ui::ModelLook look = [] {
    namespace pid = logic::pages::id;
    using logic::pages::MoveControl;
    ui::ModelLook l;
    l.pages.chipLabel = "KV433";
    OokOnlyMainDialog(l);
    PlainPageMessages(l);
    l.pages.keyTemplateId = 153;
    l.pages.keyTemplateEdits = {MoveControl(pid::kScanWaitTimeLabel, 97, 39),
                                MoveControl(pid::kScanWaitTime, 97, 50),
                                MoveControl(pid::kScanWaitTimeUnit, 151, 52),
                                MoveControl(pid::kDataInv, 98, 50)};
    DirectPictureInFrame(l, 261, 5, 190, 165, 450);
    return l;
  }();
  return look;
}

}  // namespace kv::models
