#include "models/Looks.h"
#include "models/common/DirectOnlyLook.h"
#include "modeltool/ui/MainDialogIds.h"

namespace kv::models {

// No modulation list and no deviation edit: the data rate moves up into the
// modulation's row.
const ui::ModelLook& Kv429Look() {
  static const ui::ModelLook look = [] {
    namespace id = ui::id;
    using namespace ui::pages;
    ui::ModelLook l = DirectOnlyLook("KV429", 400);
    const std::vector<TemplateEdit> edits = {
        RemoveControl(id::kModulation),     RemoveControl(id::kModulationLabel),
        RemoveControl(id::kDeviation),      RemoveControl(id::kDeviationLabel),
        RemoveControl(id::kDeviationUnit),  RelabelControl(id::kDataRateLabel, "Data Rate (0.5-40Kbps)"),
        MoveControl(id::kDataRateLabel, 14, 72), MoveControl(id::kDataRate, 108, 70),
        MoveControl(id::kDataRateUnit, 163, 72),
    };
    l.mainTemplateEdits.insert(l.mainTemplateEdits.end(), edits.begin(), edits.end());
    for (DirectPictureLook& picture : l.pages.direct.pictures) {
      picture.width = 473;
      picture.height = 359;
    }
    l.pages.direct.pictures[0].width = 471;
    return l;
  }();
  return look;
}

}  // namespace kv::models
