// What the KV431 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"

namespace kv::models {

const ModelExpected& Kv431Expected() {
  using enum FrameState;
  static const ModelExpected expected{
      0x23, 0xB977, 0xACCC, {{0x01, 0x05}, {0x10, 0x04}, {0x30, 0x01}, {0x3E, 0x0F}},
      0x3E4E, {{0x11, 0x14}, {0x1A, 0x20}}, 63,
      {Shown, Shown, Shown}};
  return expected;
}

}  // namespace kv::models
