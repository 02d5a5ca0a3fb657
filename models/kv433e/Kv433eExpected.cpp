// What the KV433E tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

const ModelExpected& Kv433eExpected() {
  using enum FrameState;
  using namespace logic::id;
  namespace did = logic::direct::id;
  static const ModelExpected expected{
      0x24, 0xE9D8, 0xE40F,
      {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x0E, 0x00}, {0x10, 0x01},
       {0x18, 0x69}, {0x19, 0x00}, {0x30, 0x01}, {0x32, 0x02}, {0x36, 0x03}, {0x37, 0x00}},
      0xBAD4, {{0x0C, 0x11}, {0x0D, 0x11}, {0x0E, 0x00}, {0x30, 0x00}}, 51,
      {Shown, Absent, Shown},
      {{kFrequency, 21, 30}, {kXtal, 135, 30}, {kDataRate, 256, 30}, {kPaRamp, 381, 30},
       {kPaCompensation, 501, 30}, {kNetwork, 21, 63}, {kTxPower, 135, 63}, {kChannelStep, 256, 62}},
      // The COM group heads the right-hand column; the radios, the tab host and
      // the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {{did::kTimeToSleep, 14, 30}, {did::kWayToEnterSleep, 14, 81},
       {did::kWakeUpEdge, 14, 134}, {did::kPictureFrame, 256, 3, 207, 165},
       {1244, 145, 32}},
      std::nullopt,
      // The key page of template 153: the key codes' group box, the picture's
      // and the key grid's frames.
      {{logic::pages::id::kKeyCodeGroup, 4, 34, 245, 140},
       {logic::pages::id::kPictureArea, 319, 16, 206, 151},
       {logic::pages::id::kKeyGridArea, 11, 104, 234, 68}}};
  return expected;
}

}  // namespace kv::models
