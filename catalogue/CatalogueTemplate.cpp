#include "catalogue/CatalogueTemplate.h"

namespace kv::catalogue {

platform::DialogTemplate CatalogueTemplate() {
  using platform::ControlKind;
  using platform::MakeControl;
  platform::DialogTemplate t;
  t.id = 102;
  t.caption = "Tarnel";
  t.fontName = "Arial";
  t.fontPointSize = 10;
  // The list with the same margin on both sides, NEXT with room below it:
  // 728 x 360 pixels, so the six columns (113 pixels each) fit the list.
  t.cx = 364;
  t.cy = 180;
  t.controls = {
      MakeControl(id::kModelList, ControlKind::ReportList, "", 11, 27, 342, 109),
      MakeControl(id::kNext, ControlKind::PushButton, "NEXT", 152, 151, 63, 21),
      MakeControl(id::kPicture, ControlKind::Picture, "", 11, 0, 86, 23),
  };
  return t;
}

}  // namespace kv::catalogue
