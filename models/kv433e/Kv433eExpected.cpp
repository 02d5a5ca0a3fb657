// What the KV433E tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

const ModelExpected& Kv433eExpected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x24, 0xE9D8, 0xE40F,
      {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x0E, 0x00}, {0x10, 0x01},
       {0x18, 0x69}, {0x19, 0x00}, {0x30, 0x01}, {0x32, 0x02}, {0x36, 0x03}, {0x37, 0x00}},
      0xBAD4, {{0x0C, 0x11}, {0x0D, 0x11}, {0x0E, 0x00}, {0x30, 0x00}}, 51,
      {Shown, Absent, Shown},
      {{kFrequency, 21, 30}, {kXtal, 135, 30}, {kDataRate, 256, 30}, {kPaRamp, 381, 30},
       {kPaCompensation, 501, 30}, {kNetwork, 21, 63}, {kTxPower, 135, 63}, {kChannelStep, 256, 62}}};
  return expected;
}

}  // namespace kv::models
