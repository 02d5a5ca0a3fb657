#include "catalogue/CatalogueTemplate.h"

#include <algorithm>

#include "catalogue/CatalogueTable.h"

namespace kv::catalogue {

platform::DialogTemplate CatalogueTemplateFor(int rows) {
  using platform::ControlKind;
  using platform::MakeControl;
  const int grow = std::max(0, rows - kRowsOfTheFirstList) * kListRowDlu;
  platform::DialogTemplate t;
  t.id = 102;
  t.caption = "Tarnel";
  t.fontName = "Arial";
  t.fontPointSize = 10;
  // The list with the same margin on both sides, NEXT with room below it:
  // 728 x 360 pixels for eight rows, so the six columns (113 pixels each)
  // fit the list.
  t.cx = 364;
  t.cy = 180 + grow;
  t.controls = {
      MakeControl(id::kModelList, ControlKind::ReportList, "", 11, 27, 342, 109 + grow),
      MakeControl(id::kNext, ControlKind::PushButton, "NEXT", 152, 151 + grow, 63, 21),
      MakeControl(id::kPicture, ControlKind::Picture, "", 11, 0, 86, 23),
  };
  return t;
}

platform::DialogTemplate CatalogueTemplate() { return CatalogueTemplateFor(kCatalogueRows); }

}  // namespace kv::catalogue
