// What the KV427 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"

namespace kv::models {

// Direct only: the tool opens in Direct mode, so both images are one.
// Nothing from 0x1E on is written; 0x04 keeps its default.
const ModelExpected& Kv427Expected() {
  using enum FrameState;
  static const ModelExpected expected{
      0x20, 0x648A, 0x1457,
      {{0x01, 0x05}, {0x03, 0x70}, {0x04, 0x0F}, {0x11, 0x12}, {0x1A, 0x20}, {0x1C, 0x25}, {0x1D, 0x01},
       {0x1E, 0x00}},
      0x1457, {{0x11, 0x12}}, 29,
      {Shown, Shown, Absent}};
  return expected;
}

}  // namespace kv::models
