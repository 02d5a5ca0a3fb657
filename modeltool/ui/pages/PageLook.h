#pragma once
// What the packet pages and the Direct panel of a model look like beyond the
// shared templates: template edits, the style of the range messages, where
// the pictures go and the chip name on them.
#include <string>
#include <vector>

#include "TemplateEdits.h"
#include "WindowControls.h"

namespace kv::ui::pages {

// The key page's pictures: the five-mode set on the 16-pin package, or the
// two-mode set (two key pins, three-key scan) on the 8-pin package.
enum class KeyPictureSet { FiveModes, TwoKeyPins };

// The package drawn on the pictures.
enum class PackageKind { Pins16, Pins8 };

// A picture's place in a window of client size W x H: left W*left/xDen, top
// H*top/yDen, size W*width/xDen x H*height/yDen, or the client size of the
// frame `sizeFrame` when that is not 0.
struct PicturePlace {
  int xDen = 912, yDen = 323;
  int left = 450, top = 0, width = 320, height = 290;
  int sizeFrame = 0;
};

PixelRect PlacePicture(const PicturePlace& place, int width, int height, const PixelRect& frame);

struct DirectLook {
  std::vector<TemplateEdit> templateEdits;  // on the shared Direct panel template
  int sleepLabelId = 1254;
  PicturePlace picture;
  int frameHiddenAtStart = 0;               // a frame that only marks the picture area
};

struct PageLook {
  // "Group Number out of range!", "Hopping Number should be less than Group
  // Number!", "Group Interval out of range!", "Preamble Length Out of Range!"
  // and "Sync Length out of range!" carry the warning icon.
  bool rangeBoxIcon = true;
  // "Addr Length Out of Range!" is owned by the ID/ADDR page; else by the
  // window under the cursor.
  bool addrBoxOwnedByPage = true;
  std::string chipLabel;                       // on the drawn package
  PackageKind package = PackageKind::Pins16;
  int keyTemplateId = 138;
  std::vector<TemplateEdit> keyTemplateEdits;  // on the shared key page template
  KeyPictureSet keyPictures = KeyPictureSet::FiveModes;
  DirectLook direct;
};

// The look of a page made on its own (tests, tools): the shared templates as they are.
inline const PageLook& StandardPageLook() {
  static const PageLook look;
  return look;
}

}  // namespace kv::ui::pages
