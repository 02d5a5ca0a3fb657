// What the KV431P tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// The hidden settings at their start values; its own TX power pair.
const ModelExpected& Kv431pExpected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x26, 0x3EDE, 0xDED2,
      {{0x07, 0x1F}, {0x08, 0x23}, {0x11, 0x16}, {0x16, 0x81}, {0x17, 0x1F}, {0x1B, 0x40}, {0x1F, 0x70}},
      0xDED2, {{0x11, 0x16}}, 25,
      {Hidden, Hidden, Absent},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}}};
  return expected;
}

}  // namespace kv::models
