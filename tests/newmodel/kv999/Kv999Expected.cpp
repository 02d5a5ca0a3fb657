// What the throwaway model's tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// KV431's images but for the two registers its default image changes, which
// the computation never writes.
const ModelExpected& Kv999Expected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x7E, 0x5A3D, 0x4F86, {{0x00, 0x8F}, {0x01, 0x05}, {0x02, 0x7E}, {0x10, 0x04}, {0x30, 0x01}, {0x3E, 0x0F}},
      0xDD04, {{0x00, 0x8F}, {0x02, 0x7E}, {0x11, 0x14}, {0x1A, 0x20}}, 63,
      {Shown, Shown, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}},
      // The COM group heads the right-hand column; the radios, the tab host and
      // the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {}};
  return expected;
}

}  // namespace kv::models
