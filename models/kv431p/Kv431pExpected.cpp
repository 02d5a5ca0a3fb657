// What the KV431P tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"

namespace kv::models {

// The hidden settings at their start values; its own TX power pair.
const ModelExpected& Kv431pExpected() {
  using enum FrameState;
  static const ModelExpected expected{
      0x26, 0x3EDE, 0xDED2,
      {{0x07, 0x1F}, {0x08, 0x23}, {0x11, 0x16}, {0x16, 0x81}, {0x17, 0x1F}, {0x1B, 0x40}, {0x1F, 0x70}},
      0xDED2, {{0x11, 0x16}}, 25,
      {Hidden, Hidden, Absent}};
  return expected;
}

}  // namespace kv::models
