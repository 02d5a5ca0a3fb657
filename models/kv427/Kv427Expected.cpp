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
       {kTxPower, 381, 62}},
      // The COM group heads the right-hand column; the hidden radios, the unused tab
      // host place and the Direct panel stand left of it.
      {{kComGroup, 492, 146, 82, 99}, {kDirect, 21, 150}, {kPacket, 21, 162},
       {kTabHostPlace, 8, 245, 479, 190}, {kDirectPlace, 6, 208, 482, 224}},
      {},
      // The header of the start state: its image, rows and summary lines.
      ModelExpected::DirectHeader{
          {0x8E, 0x05, 0x7F, 0x70, 0x0F, 0x80, 0x3F, 0x18, 0x39, 0xC0, 0x70, 0x00, 0x71, 0x11, 0x00,
           0x00, 0x04, 0x12, 0x5B, 0x1C, 0x2C, 0x44, 0x81, 0x1F, 0x26, 0x03, 0x20, 0x50, 0x25, 0x01},
          {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
           0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D},
          {{"Name", "KV427"}, {"Frequency", "433.92MHz"}, {"XTAL Frequency", "26MHz"},
           {"Modulation", "GFSK"}, {"Data Rate", "10.00Kbps"}, {"Deviation", "20.00KHz"},
           {"PA Ramp", "Enable "}, {"PA Compensation", "Disable "},
           {"TRx Matching Network", "+13 dBm"}, {"TX Power", "+13 dBm"}, {"LBD Volt", "2.0 V"},
           {"LED Enable", "Disable"}, {"GPIO0", "NA"}, {"GPIO1", "NA"}, {"Channel Step", "0.2MHz"},
           {"Direct Mode", "Asynchronous "}, {"Time to Sleep", "4 symbols"},
           {"Way to Enter Sleep", "Ts low level "}, {"Edge for Wake-up", "Falling edge "}}}};
  return expected;
}

}  // namespace kv::models
