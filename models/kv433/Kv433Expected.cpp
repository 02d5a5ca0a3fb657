// What the KV433 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// OOK only: 0x01/0x03/0x18/0x19 stay as the base image has them, 0x10 = 0x01.
const ModelExpected& Kv433Expected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x25, 0x83B6, 0x52E8,
      {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x10, 0x01}, {0x18, 0x69},
       {0x19, 0x00}},
      0xD0BA, {{0x0C, 0x11}, {0x0D, 0x11}, {0x11, 0x14}}, 63,
      {Shown, Shown, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kDataRate, 256, 26}, {kPaRamp, 381, 26},
       {kPaCompensation, 501, 26}, {kNetwork, 21, 58}, {kTxPower, 135, 58}}};
  return expected;
}

}  // namespace kv::models
