#include "models/Looks.h"
#include "models/common/DirectOnlyLook.h"
#include "models/common/LookTraits.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// The OOK-only settings of the KV433 dialog (no modulation list, no
// deviation edit) in the Direct-only window, a few units off its rows. The
// Direct panel stands under the LBD, LED and GPIO groups; the COM group and
// the operation buttons stand in a column on its right, below the GPIO group
// and no lower than the panel.
const ui::ModelLook& Kv429Look() {
  static const ui::ModelLook look = [] {
    namespace id = logic::id;
    using logic::pages::MoveControl;
    ui::ModelLook l = DirectOnlyLook("KV429", 400);
    OokOnlyMainDialog(l, 25, 60);
    const std::vector<logic::pages::TemplateEdit> edits = {
        MoveControl(id::kDataRateLabel, 256, 13),
        MoveControl(id::kPaRampLabel, 381, 11),
        MoveControl(id::kPaCompensationLabel, 495, 13),
        MoveControl(id::kPaCompensation, 495, 25),
        MoveControl(id::kNetworkLabel, 21, 49),
        MoveControl(id::kNetworkUnit, 77, 62),
        MoveControl(id::kTxPowerLabel, 135, 49),
        MoveControl(id::kTxPowerUnit, 190, 62),
        MoveControl(id::kTabHostPlace, 8, 245, 479, 190),
        MoveControl(id::kDirectPlace, 6, 208, 482, 224),
    };
    l.mainTemplateEdits.insert(l.mainTemplateEdits.end(), edits.begin(), edits.end());
    RightHandColumn(l, 150, 65, 218);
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
