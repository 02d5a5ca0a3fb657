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
  platform::ControlTemplate path;
  path.id = id::kPath;
  path.kind = K::Edit;
  path.x = 10;
  path.y = 12;
  path.cx = 240;
  path.cy = 14;
  platform::ControlTemplate upload;
  upload.id = id::kUpload;
  upload.kind = K::PushButton;
  upload.text = std::string(header::kCustomBurnUploadButton);
  upload.x = 10;
  upload.y = 36;
  upload.cx = 80;
  upload.cy = 16;
  platform::ControlTemplate burn;
  burn.id = id::kBurn;
  burn.kind = K::PushButton;
  burn.text = std::string(header::kCustomBurnButton);
  burn.x = 170;
  burn.y = 36;
  burn.cx = 80;
  burn.cy = 16;
  t.controls = {path, upload, burn};
  return t;
}

}  // namespace kv::ui::customburn
