// What the KV431E tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

// At start S1..S3 at 0x30, 0x32, 0x36, nothing else of 0x30..0x3E is written;
// every Direct mode is asynchronous: x16, and 0x0E stays 0x00.
const ModelExpected& Kv431eExpected() {
  using enum FrameState;
  using namespace logic::id;
  namespace did = logic::direct::id;
  static const ModelExpected expected{
      0x22, 0xD319, 0x1A2B,
      {{0x10, 0x04}, {0x1E, 0x1F}, {0x1F, 0x94}, {0x30, 0x01}, {0x31, 0x00}, {0x32, 0x02}, {0x33, 0x00},
       {0x36, 0x03}, {0x3E, 0x00}},
      0x5420, {{0x0E, 0x00}, {0x10, 0x04}, {0x11, 0x12}, {0x30, 0x00}, {0x32, 0x00}}, 51,
      {Shown, Absent, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}, {kChannelStep, 501, 62}},
      // The COM group heads the right-hand column; the radios, the tab host and
      // the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {{did::kTimeToSleep, 14, 30}, {did::kWayToEnterSleep, 14, 81},
       {did::kWakeUpEdge, 14, 134}, {1246, 146, 31}},
      std::nullopt,
      // The key page of template 153: the key codes' group box, the picture's
      // and the key grid's frames.
      {{logic::pages::id::kKeyCodeGroup, 4, 34, 245, 140},
       {logic::pages::id::kPictureArea, 319, 16, 206, 151},
       {logic::pages::id::kKeyGridArea, 11, 104, 234, 68}}};
  return expected;
}

}  // namespace kv::models
