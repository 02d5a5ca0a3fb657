// What the KV433 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

// OOK only: 0x01/0x03/0x18/0x19 stay as the base image has them, 0x10 = 0x01.
const ModelExpected& Kv433Expected() {
  using enum FrameState;
  using namespace logic::id;
  namespace did = logic::direct::id;
  static const ModelExpected expected{
      0x25, 0x83B6, 0x52E8,
      {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x10, 0x01}, {0x18, 0x69},
       {0x19, 0x00}},
      0xD0BA, {{0x0C, 0x11}, {0x0D, 0x11}, {0x11, 0x14}}, 63,
      {Shown, Shown, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kDataRate, 256, 26}, {kPaRamp, 381, 26},
       {kPaCompensation, 501, 26}, {kNetwork, 21, 58}, {kTxPower, 135, 58}},
      // The COM group heads the right-hand column; the radios, the tab host and
      // the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      // The picture's frame.
      {{did::kPictureFrame, 261, 5, 190, 165}},
      std::nullopt,
      // The key codes' group box on the key page.
      {{logic::pages::id::kKeyCodeGroup, 4, 31, 248, 140}}};
  return expected;
}

}  // namespace kv::models
