#pragma once
// What the packet pages and the Direct panel of a model look like beyond the
// shared templates: template edits, the style of the range messages, where
// the pictures go and the chip name on them.
#include <array>
#include <string>
#include <vector>

#include "TemplateEdits.h"
#include "WindowControls.h"

namespace kv::ui::pages {

// The key page's pictures: the five-mode set on the 16-pin package, or the
// two-mode set (two key pins, three-key scan) on the 8-pin package.
enum class KeyPictureSet { FiveModes, TwoKeyPins };

// A picture's place in a window of client size W x H: left W*left/xDen, top
// H*top/yDen, size W*width/xDen x H*height/yDen, or the client size of the
// frame `sizeFrame` when that is not 0.
struct PicturePlace {
  int xDen = 912, yDen = 323;
  int left = 450, top = 0, width = 320, height = 290;
  int sizeFrame = 0;
};

PixelRect PlacePicture(const PicturePlace& place, int width, int height, const PixelRect& frame);

// The chip packages the pictures show: pins numbered down the left side and
// up the right one.
enum class Package {
  SixteenPin,  // LED VDD GND RFO K7..K1 DATA CLK GPIO0 GPIO1 XTAL
  EightPin,    // LED VDD RFO CLK DATA GPIO0 GPIO1 XTAL, exposed pad to GND
  SixPin,      // XTAL GND DATA CLK RFO VDD, the name in a dashed square
};

// One picture of the Direct panel: the package, the name on it (empty: the
// look's chip label) and the size of the bitmap it stands for.
struct DirectPictureLook {
  Package package = Package::SixteenPin;
  std::string chipLabel;
  int width = 488, height = 417;
};

struct DirectLook {
  std::vector<TemplateEdit> templateEdits;  // on the shared Direct panel template
  int sleepLabelId = 1254;
  PicturePlace picture;
  int frameHiddenAtStart = 0;               // a frame that only marks the picture area
  // Asynchronous, clock on GPIO0, clock on GPIO1.
  std::array<DirectPictureLook, 3> pictures{};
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
