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
       {kPaCompensation, 495, 25}, {kNetwork, 21, 60}, {kTxPower, 135, 60}},
      // The COM group heads the column right of the Direct panel, below the
      // GPIO group.
      {{kComGroup, 492, 150, 82, 65}, {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {},
      // The header of the start state: its image, rows and summary lines.
      ModelExpected::DirectHeader{
          {0x8E, 0x04, 0x7F, 0x24, 0x00, 0x80, 0x3F, 0x18, 0x39, 0xC0, 0x10, 0x00, 0x11, 0x11, 0x00,
           0x00, 0x01, 0x12, 0x5B, 0x1C, 0x2C, 0x44, 0x81, 0x1F, 0x69, 0x00, 0x10, 0x90, 0x49, 0x06,
           0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80},
          {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
           0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x1A, 0x1B, 0x1C, 0x1D},
          {{"Name", "KV429"}, {"Frequency", "433.92MHz"}, {"XTAL Frequency", "26MHz"},
           {"Modulation", "OOK"}, {"Data Rate", "1.00Kbps"}, {"PA Ramp", "Enable "},
           {"PA Comp", "Disable "}, {"TRx Matching Network", "+13 dBm"}, {"TX Power", "+13 dBm"},
           {"LBD Volt", "2.0 V"}, {"LED Enable", "Disable"}, {"GPIO0", "NA"}, {"GPIO1", "NA"},
           {"Channel Step", "0.2MHz"}, {"Direct Mode", "Asynchronous "},
           {"Time to Sleep", "4 symbols"}, {"Way to Enter Sleep", "Ts low level "},
           {"Edge for Wake-up", "Falling edge "}}}};
  return expected;
}

}  // namespace kv::models
