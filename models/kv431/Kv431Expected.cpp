// What the KV431 tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

const ModelExpected& Kv431Expected() {
  using enum FrameState;
  using namespace logic::id;
  static const ModelExpected expected{
      0x23, 0xB977, 0xACCC, {{0x01, 0x05}, {0x10, 0x04}, {0x30, 0x01}, {0x3E, 0x0F}},
      0x3E4E, {{0x11, 0x14}, {0x1A, 0x20}}, 63,
      {Shown, Shown, Shown},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}},
      // The COM group heads the right-hand column; the radios, the tab host and
      // the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {},
      std::nullopt,
      // The key codes' group box on the key page.
      {{logic::pages::id::kKeyCodeGroup, 4, 31, 248, 140}}};
  return expected;
}

}  // namespace kv::models
