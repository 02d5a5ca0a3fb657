/*
 * Builds the Custom Burn dialog template as data: a 260 by 62 box with the path edit across the
 * top, and the UPLOAD and BURN buttons at the left and right below it.
 */
#include "CustomBurnTemplate.h"

#include "modeltool/header/HeaderTexts.h"

namespace kv::ui::customburn {

platform::DialogTemplate CustomBurnTemplate() {
  using K = platform::ControlKind;
  platform::DialogTemplate t;
  t.id = id::kTemplate;
  t.caption = std::string(header::kCustomBurnCaption);
  t.cx = 260;
  t.cy = 62;
  t.controls = {
      platform::MakeControl(id::kPath, K::Edit, "", 10, 12, 240, 14),
      platform::MakeControl(id::kUpload, K::PushButton,
                            std::string(header::kCustomBurnUploadButton), 10, 36, 80, 16),
      platform::MakeControl(id::kBurn, K::PushButton, std::string(header::kCustomBurnButton),
                            170, 36, 80, 16),
  };
  return t;
}

}  // namespace kv::ui::customburn
