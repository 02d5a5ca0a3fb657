// What the KV431E tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::models {

// At start S1..S3 at 0x30, 0x32, 0x36, nothing else of 0x30..0x3E is written;
// every Direct mode is asynchronous: x16, and 0x0E stays 0x00.
const ModelExpected& Kv431eExpected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x22, 0xD319, 0x1A2B,
      {{0x10, 0x04}, {0x1E, 0x1F}, {0x1F, 0x94}, {0x30, 0x01}, {0x31, 0x00}, {0x32, 0x02}, {0x33, 0x00},
       {0x36, 0x03}, {0x3E, 0x00}},
      0x5420, {{0x0E, 0x00}, {0x10, 0x04}, {0x11, 0x12}, {0x30, 0x00}, {0x32, 0x00}}, 51,
      {Shown, Absent, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}, {kChannelStep, 501, 62}}};
  return expected;
}

}  // namespace kv::models
