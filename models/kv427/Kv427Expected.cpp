// What the KV427 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// Direct only: the tool opens in Direct mode, so both images are one.
// Nothing from 0x1E on is written; 0x04 keeps its default.
const ModelExpected& Kv427Expected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x20, 0x648A, 0x1457,
      {{0x01, 0x05}, {0x03, 0x70}, {0x04, 0x0F}, {0x11, 0x12}, {0x1A, 0x20}, {0x1C, 0x25}, {0x1D, 0x01},
       {0x1E, 0x00}},
      0x1457, {{0x11, 0x12}}, 29,
      {Shown, Shown, Absent},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}}};
  return expected;
}

}  // namespace kv::models
