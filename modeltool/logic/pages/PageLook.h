#pragma once
// What the packet pages and the Direct panel of a model look like beyond the
// shared templates: template edits, the style of the range messages, where
// the pictures go and the chip name on them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "TemplateEdits.h"
#include "WindowControls.h"

namespace kv::logic::pages {

// The key page's pictures: the five-mode set on the 16-pin package, or the
// two-mode set (two key pins, three-key scan) on the 8-pin package.
enum class KeyPictureSet { FiveModes, TwoKeyPins };

// The package drawn on the pictures; pins numbered down the left side and up
// the right one.
enum class PackageKind {
  Pins16,      // LED VDD GND RFO K7..K1 DATA CLK GPIO0 GPIO1 XTAL
  Pins8,       // LED VDD RFO K2 K1 DATA CLK XTAL, exposed pad to GND
  Pins8Gpio,   // LED VDD RFO CLK DATA GPIO0 GPIO1 XTAL, exposed pad to GND
  Pins6,       // XTAL GND DATA CLK RFO VDD, the name in a dashed square
};

// A picture's place in a window of client size W x H: left W*left/xDen, top
// H*top/yDen, size W*width/xDen x H*height/yDen, or the client size of the
// frame `sizeFrame` when that is not 0.
struct PicturePlace {
  int xDen = 912, yDen = 323;
  int left = 450, top = 0, width = 320, height = 290;
  int sizeFrame = 0;
};

PixelRect PlacePicture(const PicturePlace& place, int width, int height, const PixelRect& frame);

// One picture of the Direct panel where it differs from the look's package:
// the package, the name on it (empty: the look's chip label) and the size of
// the bitmap it stands for (0: the package's usual size).
struct DirectPictureLook {
  std::optional<PackageKind> package;
  std::string chipLabel;
  int width = 0, height = 0;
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

}  // namespace kv::logic::pages
