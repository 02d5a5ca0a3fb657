/*
 * Builds the shared Direct-only look: the lower group removed, the chip label and 8-pin GPIO
 * package set, the Direct picture placed, and every Direct picture sized 471 by 387.
 */
#include "models/common/DirectOnlyLook.h"

#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

ui::ModelLook DirectOnlyLook(const std::string& chipLabel, int pictureLeft) {
  namespace id = logic::id;
  using namespace logic::pages;
  ui::ModelLook l;
  l.mainTemplateEdits = {RemoveControl(id::kLowerGroup)};
  l.pages.chipLabel = chipLabel;
  l.pages.direct.picture = PicturePlace{912, 323, pictureLeft, 0, 350, 300, 0};
  l.pages.package = PackageKind::Pins8Gpio;
  for (DirectPictureLook& picture : l.pages.direct.pictures) {
    picture.width = 471;
    picture.height = 387;
  }
  return l;
}

}  // namespace kv::models
