// Template 103 of the main window and 177 of its About box, as data.
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/TemplateParts.h"
#include "kv610/ui/Templates.h"

namespace kv::kv610 {

namespace {

using namespace parts;

// Labels are always 9 units high and have no styles unless some are given.
ControlTemplate Label(int id, std::string text, int x, int y, int cx, std::uint32_t styles = st::kNone) {
  return MakeControl(id, K::Label, std::move(text), x, y, cx, 9, styles);
}

void AddRadioSettings(std::vector<ControlTemplate>& c) {
  using namespace id;
  // Labels with ids 1083..1095 and 1143 are not named in MainIds.h and are reached by their
  // numbers only.
  c.push_back(MakeControl(1083, K::GroupBox, "RF Settings", 1, 11, 629, 81));
  c.push_back(Label(1084, "Frequency (200-960MHz)", 6, 28, 110));
  c.push_back(MakeControl(kFrequency, K::Edit, "", 6, 40, 55, 12));
  c.push_back(Label(1093, "MHz", 64, 42, 20));
  c.push_back(Label(1085, "Modulation", 139, 28, 100));
  // The lists are created with no items.
  c.push_back(List(kModulation, 139, 40, 55, 39, {}));
  c.push_back(Label(kDataRateLabel, "Data Rate (0.1-300Kbps)", 280, 27, 120));
  c.push_back(MakeControl(kDataRate, K::Edit, "", 280, 38, 41, 14));
  c.push_back(Label(-1, "Kbps", 324, 41, 22));
  c.push_back(Label(1095, "Deviation", 426, 27, 100));
  c.push_back(MakeControl(kDeviation, K::Edit, "", 426, 38, 40, 14));
  c.push_back(Label(-1, "KHz", 469, 41, 20));
  c.push_back(Label(1143, "AFC", 561, 28, 60));
  c.push_back(List(kAfc, 561, 40, 55, 30, {}));
  c.push_back(Label(1087, "PA Ramp", 7, 63, 100));
  c.push_back(List(kPaRamp, 7, 75, 55, 30, {}));
  c.push_back(Label(1091, "AGC", 139, 63, 100));
  c.push_back(List(kAgc, 139, 75, 55, 30, {}));
  c.push_back(Label(1089, "XTAL Frequency ", 280, 63, 100));
  c.push_back(MakeControl(kXtal, K::Edit, "", 280, 75, 55, 12));
  c.push_back(Label(1094, "MHz", 338, 77, 20));
  c.push_back(Label(1088, "TRx Matching Network ", 426, 63, 110));
  c.push_back(List(kMatchingNetwork, 426, 75, 55, 30, {}));
  c.push_back(Label(1092, "Tx Power", 561, 63, 60));
  c.push_back(List(kTxPower, 561, 75, 59, 73, {}));
  // The BUCK DCDC settings stay in the window but are never shown.
  c.push_back(Label(kBuckDcdcLabel, "BUCK DCDC", 292, 63, 60, st::kHidden));
  c.push_back(List(kBuckDcdc, 292, 73, 55, 43, {}, st::kHidden | st::kDisabled));
  c.push_back(Label(kBuckCurrentLabel, "BUCK DCDC CUR", 383, 63, 80, st::kHidden | st::kDisabled));
  c.push_back(List(kBuckCurrent, 383, 73, 55, 66, {}, st::kHidden | st::kDisabled));
  c.push_back(Label(kBuckVoltageLabel, "BUCK DCDC VOL", 477, 63, 80, st::kHidden | st::kDisabled));
  c.push_back(List(kBuckVoltage, 477, 73, 55, 71, {}, st::kHidden | st::kDisabled));
  c.push_back(Label(-1, "Packet Mode", 8, 101, 50));
  c.push_back(List(kPacketMode, 61, 99, 72, 64, {}));
}

// A field box is a disabled frame, and a pin line is an etched frame with a width or height of 1.
ControlTemplate Box(int id, int x, int y, int cx, int cy) {
  return MakeControl(id, K::Frame, "", x, y, cx, cy, st::kDisabled);
}
ControlTemplate Line(int id, int x, int y, int cx, int cy) {
  return MakeControl(id, K::Frame, "", x, y, cx, cy, st::kEtched);
}
ControlTemplate Field(int id, std::string text, int x, int y, int cx) {
  // Buttons are 22 high: at y 162 they reach 184, overlapping the lower boxes that start at 183.
  return MakeControl(id, K::PushButton, std::move(text), x, y, cx, 22, st::kFlat);
}
ControlTemplate Text(int id, std::string text, int x, int y, int cx) {
  return MakeControl(id, K::Label, std::move(text), x, y, cx, 8, st::kCenter);
}

void AddDiagram(std::vector<ControlTemplate>& c) {
  using namespace id;
  // Blocks overlap their neighbours by about one unit so the borders merge: Preamble spans 8..75
  // and Syncword starts at 74.
  c.push_back(Field(kPreambleButton, "Preamble", 8, 162, 67));
  c.push_back(Box(kPreambleBoxAbove, 8, 146, 67, 20));
  c.push_back(Text(kPreambleLengthText, "80 Bytes", 22, 142, 37));
  c.push_back(Box(kPreambleBoxBelow, 8, 183, 67, 10));
  c.push_back(Text(kPreambleValueText, "0x55", 24, 189, 25));
  c.push_back(Field(kSyncButton, "Syncword", 74, 162, 88));
  c.push_back(Box(kSyncBoxAbove, 75, 146, 88, 20));
  c.push_back(Text(kSyncManchesterText, "Manchester", 95, 143, 45));
  c.push_back(Box(kSyncBoxBelow, 74, 183, 88, 10));
  c.push_back(Text(kSyncValueText, "0xF398A7A7", 82, 188, 74));
  c.push_back(Field(kLengthButton, "Length", 161, 162, 66));
  c.push_back(Box(kLengthBox, 162, 183, 66, 10));
  c.push_back(Text(kLengthText, "1 Byte", 179, 190, 27));
  c.push_back(Field(kAddressButton, "Address", 226, 162, 66));
  c.push_back(Box(kAddressBox, 227, 183, 66, 10));
  c.push_back(Text(kAddressText, "0xA1A2A3A4", 239, 189, 44));
  c.push_back(Field(kSeqnumButton, "Seqnum", 291, 162, 59));
  c.push_back(Box(kSeqnumBox, 290, 183, 59, 10));
  c.push_back(Text(kSeqnumText, "0x00", 309, 188, 30));
  c.push_back(Field(kFcs2Button, "FCS2", 348, 162, 58));
  c.push_back(Field(kDataButton, "Data", 405, 162, 109));
  c.push_back(Box(kDataBox, 405, 183, 109, 10));
  c.push_back(Text(kDataText, "14 Bytes", 437, 188, 46));
  c.push_back(Field(kCrcButton, "CRC", 513, 162, 66));
  c.push_back(Box(kCrcBox, 513, 183, 66, 10));
  c.push_back(Text(kCrcText, "CRC-CCITT", 522, 189, 46));
  // The whiten bar spans x 161..579, from Length to CRC. ApplyModeDiagram resizes and moves every
  // bar per mode.
  c.push_back(Box(kWhitenBar, 161, 122, 418, 41));
  c.push_back(Text(kWhitenText, "No FEC/ Whiten", 305, 117, 96));
  // Box sets only kDisabled, so the hidden style is added afterwards.
  ControlTemplate payloadBar = Box(kPayloadCrcBar, 161, 137, 353, 26);
  payloadBar.styles |= st::kHidden;
  c.push_back(payloadBar);
  c.push_back(Text(kPayloadCrcText, "Payload CRC", 290, 133, 57));
  c.push_back(Box(kDataCrcBar, 405, 142, 109, 21));
  c.push_back(Text(kDataCrcText, "Data-Only CRC", 437, 139, 49));
  c.push_back(Field(kTxButton, "TX", 185, 137, 66));
  c.push_back(Text(kTxPinText, "GPIO0", 204, 164, 28));
  c.push_back(Line(kTxLine1, 149, 147, 38, 1));
  c.push_back(Line(kTxLine2, 251, 147, 18, 1));
  c.push_back(Line(kTxLine3, 267, 97, 1, 51));
  c.push_back(Field(kRxButton, "RX", 317, 137, 66));
  c.push_back(Text(kRxPinText, "GPIO2", 339, 164, 24));
  c.push_back(Line(kRxLine1, 381, 147, 38, 1));
  c.push_back(Line(kRxLine2, 302, 147, 17, 1));
  c.push_back(Line(kRxLine3, 302, 98, 1, 50));
}

DialogTemplate BuildMainTemplate() {
  using namespace id;
  DialogTemplate t;
  t.id = kMainTemplate;
  t.caption = "KV610";
  t.cx = 646;
  t.cy = 373;
  t.fontName = "Arial";
  t.fontPointSize = 9;
  t.minimizeBox = true;
  AddRadioSettings(t.controls);
  AddDiagram(t.controls);
  // The tab control spans x 2..561, and Export sits just right of it at 568.
  t.controls.push_back(MakeControl(kTab, K::Tab, "", 2, 206, 559, 130));
  t.controls.push_back(MakeControl(kExportButton, K::PushButton, "Export", 568, 283, 60, 30));
  // The Import button is hidden, but the Import menu command stays.
  t.controls.push_back(MakeControl(kImportButton, K::PushButton, "Import", 568, 229, 60, 30, st::kHidden));
  t.controls.push_back(MakeControl(kLink, K::Label, "http://www.calvenor.com", 289, 342, 156, 9, st::kLink));
  // Id 0 marks a drop-down menu rather than a command.
  t.menu = {
      {0, "Select", {{kCmdCatalogue, "Catalogue", {}}, {kCmdClose, "Close", {}}}},
      {0, "Operation",
       {{kCmdExport, "Export", {}}, {kCmdImport, "Import", {}}, {kCmdCustomBurn, "Custom Burn", {}}}},
      {0, "Help", {{kCmdAbout, "About", {}}}},
  };
  // Custom Burn is listed in the Operation menu but greyed.
  t.grayedCommands = {kCmdCustomBurn};
  return t;
}

}  // namespace

// Each call builds a new template.
DialogTemplate CPelcorDlg::MainTemplate() { return BuildMainTemplate(); }

DialogTemplate AboutTemplate() {
  DialogTemplate t;
  t.id = id::kAboutTemplate;
  t.caption = "About";
  t.cx = 170;
  t.cy = 84;
  t.fontName = "MS Shell Dlg";
  t.fontPointSize = 9;
  t.controls = {
      MakeControl(id::kIcon, K::Picture, "", 12, 12, 21, 20),
      Label(-1, "Tarnel_V2.4", 42, 12, 120),
      Label(-1, "KV610 offline configuration tool", 42, 26, 120),
      Label(-1, "Calvenor", 42, 40, 120),
      MakeControl(1, K::PushButton, "确定", 110, 62, 50, 14, st::kDefault),
  };
  return t;
}

}  // namespace kv::kv610
