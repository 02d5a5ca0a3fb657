#pragma once
// Key Value page (tab "Key Value"): button mode, data bits, inversions,
// ON/OFF buttons, scan wait time and the key codes S1..S15, with a picture of
// the key pins for the chosen mode.
#include <vector>

#include "PacketPage.h"
#include "modeltool/core/ModelProfile.h"

namespace kv::logic::pages {

// The pictures of the key page.
enum class KeyPicture {
  NormalPins,          // K1..K7 = D0..D6
  MatrixPins,          // K1..K5 matrix lines
  ToggleSinglePins,    // K1 ON/OFF, K3..K6 D0..D3
  ToggleSeparatedPins, // K1 ON, K2 OFF, K3..K6 D0..D3
  PwmSinglePins,       // K1 ON/OFF, K4 INC, K5 DEC
  PwmSeparatedPins,    // K1 ON, K2 OFF, K4 INC, K5 DEC
  PwmCommandTable,     // D0..D3 of On, Off, Increase, Decrease
  ScanKeyboard,        // S1..S15 between K1..K5
  TwoKeyPins,          // 8-pin package: K1 (pin 5) and K2 (pin 4)
  ThreeKeyScan,        // S1 K1-GND, S2 K2-GND, S3 K1-K2
};

struct PlacedPicture {
  KeyPicture picture;
  PixelRect rect;
};

// Where the pictures of a key rule (core::KeyRule as int, -1 for none) go,
// drawn in this order. width and height are the page's client size at set-up;
// pictureArea and gridArea the client rectangles of the frames 1131 and 1166.
std::vector<PlacedPicture> KeyPagePictures(int rule, int onOffButtons, int width, int height,
                                           const PixelRect& pictureArea, const PixelRect& gridArea);

// The same for the two-mode key page of the three-key models: the key pins for
// "General " (a Matrix rule), the three keys for "Scan ".
std::vector<PlacedPicture> TwoKeyPagePictures(int rule, int width, int height,
                                              const PixelRect& pictureArea);

class Cdialogkeyvalue : public PacketPage {
 public:
  // keys: the model's key modes and key-code registers (the page shows one
  // edit per key-code register).
  Cdialogkeyvalue(WindowControls& page, WindowControls* owner, const core::KeyPageTable& keys)
      : PacketPage(page, owner), keys_(keys) {}

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangeButtonMode();
  void OnCbnSelchangeOnOff();
  void OnCbnSelchangeDataSize();
  void ShowKeyGrid(bool show);

  // The pictures to paint now (the paint handler also hides the two frames).
  std::vector<PlacedPicture> PicturesToPaint() const;

  int W = 0, H = 0;  // client size at set-up

 private:
  const core::KeyMode* ModeAt(int index) const;

  const core::KeyPageTable& keys_;
};

}  // namespace kv::logic::pages
