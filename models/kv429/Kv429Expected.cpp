// What the KV429 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

const ModelExpected& Kv429Expected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x21, 0x78A3, 0xDC4B,
      {{0x04, 0x00}, {0x0A, 0x10}, {0x0C, 0x11}, {0x0D, 0x11}, {0x10, 0x01}, {0x11, 0x12}, {0x18, 0x69},
       {0x1A, 0x10}, {0x1B, 0x90}, {0x1C, 0x49}, {0x1D, 0x06}, {0x27, 0x80}},
      0xDC4B, {{0x11, 0x12}}, 27,
      {Shown, Shown, Absent},
      {{kFrequency, 21, 25}, {kXtal, 135, 25}, {kDataRate, 256, 25}, {kPaRamp, 381, 25},
       {kPaCompensation, 495, 25}, {kNetwork, 21, 60}, {kTxPower, 135, 60}}};
  return expected;
}

}  // namespace kv::models
