// What the KV431P tool shows, compared by the per-model tests.
#include "models/ModelExpected.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"

namespace kv::models {

// The hidden settings at their start values; its own TX power pair.
const ModelExpected& Kv431pExpected() {
  using enum FrameState;
  using namespace logic::id;
  namespace did = logic::direct::id;
  static const ModelExpected expected{
      0x26, 0x3EDE, 0xDED2,
      {{0x07, 0x1F}, {0x08, 0x23}, {0x11, 0x16}, {0x16, 0x81}, {0x17, 0x1F}, {0x1B, 0x40}, {0x1F, 0x70}},
      0xDED2, {{0x11, 0x16}}, 25,
      {Hidden, Hidden, Absent},
      {{kFrequency, 21, 26}, {kXtal, 135, 26}, {kModulation, 256, 26}, {kDataRate, 381, 26},
       {kDeviation, 501, 26}, {kPaRamp, 21, 62}, {kPaCompensation, 135, 62}, {kNetwork, 256, 62},
       {kTxPower, 381, 62}},
      // Everything below the basic settings moves up into the room of the
      // hidden LBD, LED and GPIO groups.
      {{kComGroup, 492, 95, 82, 88}, {kDirect, 21, 121}, {kPacket, 21, 133}, {kTabHostPlace, 8, 190},
       {kDirectPlace, 6, 153, 482, 224}, {kPaintHiddenFrame, 161, 218}},
      // Time to Sleep in the hidden Direct Mode list's place.
      {{did::kDirectMode, 14, 29}, {did::kDirectModeLabel, 14, 17},
       {did::kTimeToSleep, 15, 29}, {did::kTimeToSleepLabel, 15, 19},
       {did::kTimeToSleepUnit, 107, 31}, {did::kWayToEnterSleep, 15, 81},
       {did::kWayToEnterSleepLabel, 14, 70}, {did::kWakeUpEdge, 14, 133},
       {did::kWakeUpEdgeLabel, 14, 122}, {did::kClock, 141, 137},
       {did::kClockLabel, 141, 126}, {did::kSleepTimeLabel, 142, 31}},
      // The header of the start state: its image, rows and summary lines.
      ModelExpected::DirectHeader{
          {0x8E, 0x05, 0x7F, 0x70, 0x0F, 0x80, 0x3F, 0x1F, 0x23, 0xC0, 0x70, 0x00, 0x71, 0x11, 0x00,
           0x00, 0x04, 0x16, 0x5B, 0x1C, 0x2C, 0x44, 0x81, 0x1F, 0x26, 0x03, 0x20, 0x40, 0x25, 0x01,
           0x00, 0x70},
          {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x10, 0x11,
           0x12, 0x13, 0x14, 0x15, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D},
          {{"Name", "KV431P"}, {"Frequency", "433.92MHz"}, {"XTAL Frequency", "26MHz"},
           {"Modulation", "GFSK"}, {"Data Rate", "10.00Kbps"}, {"Deviation", "20.00KHz"},
           {"PA Ramp", "Enable "}, {"PA Compensation", "Disable "},
           {"TRx Matching Network", "+13 dBm"}, {"TX Power", "+13 dBm"},
           {"Time to Sleep", "4 symbols"}, {"Way to Enter Sleep", "Ts low level "},
           {"Edge for Wake-up", "Falling edge "}}}};
  return expected;
}

}  // namespace kv::models
