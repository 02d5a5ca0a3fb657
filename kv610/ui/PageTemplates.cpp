// Templates 136, 173, 133, 165, 167, 169, 171 and 172 of the settings pages, as data.
#include "kv610/ui/Pages.h"
#include "kv610/ui/TemplateParts.h"

namespace kv::kv610 {

namespace {

using namespace parts;

// A caption above a control.
ControlTemplate Caption(int id, std::string text, int x, int y, int cx = 110,
                        std::uint32_t styles = st::kNone) {
  // Sets the label 12 units above `y` with a height of 9, so it sits over the control placed at
  // the same `x, y`. For example, y = 39 puts the label at 27..36.
  return MakeControl(id, K::Label, std::move(text), x, y - 12, cx, 9, styles);
}
// Places a short label 2 units below `y`, to the side of a control. An "0x" prefix is 11 wide and
// any other text is 26 wide. In Basic, "0x" at x = 134 ends at 145, and the edit box starts at
// 146.
ControlTemplate Beside(int id, std::string text, int x, int y, std::uint32_t styles = st::kNone) {
  const int width = text == "0x" ? 11 : 26;
  return MakeControl(id, K::Label, std::move(text), x, y + 2, width, 9, styles);
}
// Builds an empty edit control and stores `maxLength` on it. The page classes later reset the
// limit with SetLimitText when a length choice changes.
ControlTemplate Edit(int id, int x, int y, int cx, int cy, int maxLength,
                     std::uint32_t styles = st::kNone) {
  ControlTemplate c = MakeControl(id, K::Edit, "", x, y, cx, cy, styles);
  c.maxLength = maxLength;
  return c;
}

// Every page is a 550 x 115 child window in 9-point Arial. Its first control is a group box inset
// by 4, which leaves 4 units on the right (4 + 542 = 546) and 3 at the bottom (4 + 108 = 112).
// Control ids only need to be unique within one page; for example, 1013 is a caption here but the
// Preamble list on the Preamble page.
DialogTemplate Page(int templateId, int groupId, const char* title) {
  DialogTemplate t;
  t.id = templateId;
  t.child = true;
  t.cx = 550;
  t.cy = 115;
  t.fontName = "Arial";
  t.fontPointSize = 9;
  t.controls.push_back(MakeControl(groupId, K::GroupBox, title, 4, 4, 542, 108));
  return t;
}

DialogTemplate Basic() {
  DialogTemplate t = Page(136, 1115, "Basic Settings");
  auto& c = t.controls;
  // `direct` is only an alias for the hidden style, used to tag the Direct Mode group below.
  const auto direct = st::kHidden;
  c.push_back(Caption(1099, "FIFO Length Type", 15, 39));
  c.push_back(List(1159, 15, 39, 63, 30));
  c.push_back(Caption(1100, "Data Whitening", 15, 82));
  c.push_back(List(1030, 15, 82, 63, 30));
  c.push_back(Caption(1006, "Pkt Enc Type", 134, 39));
  c.push_back(List(1005, 134, 39, 63, 54));
  c.push_back(Caption(1049, "FEC Type", 246, 39));
  c.push_back(List(1048, 246, 39, 63, 49));
  c.push_back(Caption(1021, "Manchester Inv", 364, 39));
  c.push_back(List(1022, 364, 39, 154, 30));
  c.push_back(Caption(1136, "Scramble Init (0~0xFF)", 134, 81));
  c.push_back(Beside(1141, "0x", 134, 81));
  c.push_back(Edit(1062, 146, 81, 45, 12, 2));
  c.push_back(Caption(1137, "Scramble Length", 246, 82));
  c.push_back(List(1132, 246, 82, 63, 30));
  c.push_back(Caption(1138, "Scramble Order", 365, 81, 80));
  c.push_back(List(1133, 365, 81, 63, 30));
  c.push_back(Caption(1167, "Interrupt Signal", 460, 81, 80));
  c.push_back(List(1028, 460, 81, 63, 30));
  // The Direct Mode caption and lists sit at almost the same positions as the FIFO Length Type,
  // Pkt Enc Type and FEC Type controls (x 14/135/247 against 15/134/246). They start hidden, so
  // only the packet controls show at first.
  c.push_back(Caption(1253, "Direct Mode", 14, 39, 110, direct));
  // Only this list gets its entries from the template. The other lists are filled at run time by
  // the page classes.
  c.push_back(List(1250, 14, 39, 71, 30, {"Asynchronous ", "Synchronous TX", "Synchronous RX"}, direct));
  c.push_back(Caption(1020, "TX Pin", 135, 39, 110, direct));
  c.push_back(List(1011, 135, 39, 63, 30, {}, direct));
  c.push_back(Caption(1013, "RX Pin", 247, 39, 110, direct));
  c.push_back(List(1012, 247, 39, 63, 30, {}, direct));
  // Scramble Type and Scramble Poly share position 460,39 and both start hidden.
  c.push_back(Caption(1139, "Scramble Type", 460, 39, 80, st::kHidden));
  c.push_back(List(1134, 460, 39, 63, 30, {}, st::kHidden));
  c.push_back(Caption(1140, "Scramble Poly", 460, 39, 80, st::kHidden));
  c.push_back(List(1135, 460, 39, 63, 30, {}, st::kHidden));
  return t;
}

// Most pages use a row at y = 35 and a second row near y = 75..82, with captions 12 units above
// each row.
DialogTemplate Preamble() {
  DialogTemplate t = Page(173, 1115, "Preamble Settings");
  auto& c = t.controls;
  c.push_back(Caption(1019, "Preamble", 24, 35));
  c.push_back(List(1013, 24, 35, 63, 30));
  // The edit box for this length carries a maxLength of 0 in the template. The accepted range is
  // enforced by the page class, not here.
  c.push_back(Caption(1016, "Length(1—255)", 170, 35));
  c.push_back(Edit(1014, 170, 35, 63, 12, 0));
  c.push_back(Beside(1018, "byte(s)", 236, 35));
  c.push_back(Caption(1017, "Value(0~0xFF)", 322, 35));
  c.push_back(Beside(1015, "0x", 310, 35));
  // This box allows 4 characters, while the caption states a range of 0~0xFF.
  c.push_back(Edit(1020, 322, 35, 52, 14, 4));
  c.push_back(Caption(1021, "IRQ", 452, 35));
  c.push_back(List(1022, 452, 35, 63, 30));
  c.push_back(Caption(1169, "RX Match Length (1-127)", 24, 74));
  c.push_back(Edit(1062, 24, 74, 63, 14, 0));
  c.push_back(Beside(1170, "byte(s)", 90, 74));
  return t;
}

// The value caption is 150 wide because the page class later rewrites it up to
// "Value(0~0xFFFFFFFFFFFFFFFF)" when the length changes.
DialogTemplate SyncWord() {
  DialogTemplate t = Page(133, 1115, "SyncWord Settings");
  auto& c = t.controls;
  c.push_back(Caption(1110, "Sync Word", 24, 35));
  c.push_back(List(1034, 24, 35, 63, 30));
  c.push_back(Caption(1111, "Length", 170, 35));
  c.push_back(List(1035, 170, 35, 63, 52));
  c.push_back(Beside(1150, "byte(s)", 236, 35));
  c.push_back(Caption(1113, "Bit Order", 310, 35));
  c.push_back(List(1036, 310, 35, 63, 30));
  c.push_back(Caption(1112, "Manchester", 452, 35));
  c.push_back(List(1039, 452, 35, 63, 30));
  c.push_back(Caption(1114, "Value (0~0xFFFFFFFF)", 170, 79, 150));
  c.push_back(Beside(1004, "0x", 158, 79));
  // The limit of 8 hex digits matches the 4-byte start value "F398A7A7" that CDlgPage2 sets.
  c.push_back(Edit(1051, 170, 79, 86, 12, 8));
  c.push_back(Caption(1165, "IRQ", 24, 79));
  c.push_back(List(1164, 24, 79, 63, 30));
  return t;
}

// Length EN, the value group and Byte Order start disabled. CDlgPage3 enables them depending on
// the payload length and packet mode.
DialogTemplate Payload() {
  DialogTemplate t = Page(165, 1115, "Payload Settings");
  auto& c = t.controls;
  c.push_back(Caption(1168, "Length EN", 24, 35, 110, st::kDisabled));
  c.push_back(List(1166, 24, 35, 63, 30, {}, st::kDisabled));
  c.push_back(Caption(1116, "Payload Length", 149, 35));
  c.push_back(List(1037, 149, 35, 63, 30));
  c.push_back(Beside(1151, "byte(s)", 215, 35));
  c.push_back(Caption(1117, "Value (0~0xFF)  ", 297, 33, 110, st::kDisabled));
  c.push_back(Beside(1061, "0x", 285, 33, st::kDisabled));
  c.push_back(Edit(1051, 297, 33, 40, 14, 2, st::kDisabled));
  c.push_back(Caption(1118, "Bit Order", 24, 82));
  c.push_back(List(1038, 24, 82, 63, 30));
  c.push_back(Caption(1119, "Byte Order ", 435, 35, 110, st::kDisabled));
  c.push_back(List(1050, 435, 35, 63, 30, {}, st::kDisabled));
  return t;
}

// The "0x" labels for both values sit at x - 12 (12 and 158), so their 11-unit width ends one unit
// before each edit box.
DialogTemplate Address() {
  DialogTemplate t = Page(167, 1120, "Address Settings");
  auto& c = t.controls;
  c.push_back(Caption(1121, "Address Field", 24, 35));
  c.push_back(List(1051, 24, 35, 63, 30));
  c.push_back(Caption(1122, "Position Select ", 170, 35));
  c.push_back(List(1052, 170, 35, 63, 30));
  c.push_back(Caption(1123, "Data Length ", 310, 35));
  c.push_back(List(1053, 310, 35, 63, 56));
  c.push_back(Caption(1124, "SRC/DEST Address Exchange", 441, 35, 104));
  c.push_back(List(1054, 441, 35, 63, 30));
  c.push_back(Caption(1125, "Value(0~0xFFFFFFFF)", 24, 77, 130));
  c.push_back(Beside(1167, "0x", 12, 77));
  c.push_back(Edit(1060, 24, 77, 63, 12, 8));
  c.push_back(Caption(1127, "Bits Mask(0~0xFFFFFFFF)", 170, 77, 130));
  c.push_back(Beside(1168, "0x", 158, 77));
  c.push_back(Edit(1055, 170, 77, 63, 12, 8));
  return t;
}

// The "0x" label has id 1012. CDlgPage5 enables and disables it together with the value box.
DialogTemplate Seqnum() {
  DialogTemplate t = Page(169, 1128, "Seqnum Settings");
  auto& c = t.controls;
  c.push_back(Caption(1129, "Seqnum Field  ", 24, 35));
  c.push_back(List(1070, 24, 35, 63, 30));
  c.push_back(Caption(1130, "Data Length", 170, 35));
  c.push_back(List(1021, 170, 35, 63, 30));
  c.push_back(Caption(1131, "Auto-Increase ", 309, 35));
  c.push_back(List(1071, 309, 35, 107, 30));
  c.push_back(Caption(1132, "Initial Value(0~0xFF)", 456, 33, 90));
  c.push_back(Beside(1012, "0x", 444, 33));
  c.push_back(Edit(1062, 456, 33, 51, 14, 2));
  return t;
}

// Uses group id 1134, unlike the first four pages, which share 1115.
DialogTemplate Fcs2() {
  DialogTemplate t = Page(171, 1134, "FCS2 Settings");
  auto& c = t.controls;
  c.push_back(Caption(1135, "FCS2 Field ", 24, 35));
  c.push_back(List(1061, 24, 35, 73, 30));
  c.push_back(Caption(1136, "Ack Request", 169, 35));
  c.push_back(List(1062, 169, 35, 63, 30));
  c.push_back(Caption(1137, "Auto Ack", 310, 35));
  c.push_back(List(1063, 310, 35, 63, 30));
  c.push_back(Caption(1138, "Ack Payload", 452, 35));
  c.push_back(List(1064, 452, 35, 63, 30));
  c.push_back(Caption(1139, "Auto Ack Wait Time(0~0x3F)", 24, 75, 130));
  c.push_back(Beside(1023, "0x", 23, 75));
  // The wait-time box upper-cases and centres its text. The value is checked against a rule by
  // CDlgPage6 when focus leaves the box.
  c.push_back(Edit(1065, 35, 75, 63, 14, 0, st::kUpperCase | st::kCenter));
  c.push_back(Caption(1140, "Ack Node", 170, 75));
  // The four Ack Node check boxes sit side by side from x = 170. They end at 231, 279, 326 and
  // 382, leaving a 1- to 3-unit gap before the next box.
  c.push_back(MakeControl(1066, K::CheckBox, "Data Length", 170, 75, 61, 14));
  c.push_back(MakeControl(1067, K::CheckBox, "Address", 232, 75, 47, 14));
  c.push_back(MakeControl(1068, K::CheckBox, "Seqnum", 282, 75, 44, 14));
  c.push_back(MakeControl(1069, K::CheckBox, "FCS2 Data", 329, 75, 53, 14));
  return t;
}

DialogTemplate Crc() {
  // The "0x" label id 1168 is listed among the controls that CDlgPage7 enables with the CRC
  // function.
  DialogTemplate t = Page(172, 1141, "CRC Settings");
  auto& c = t.controls;
  c.push_back(Caption(1142, "CRC  Function", 24, 35));
  c.push_back(List(1074, 24, 35, 63, 30));
  c.push_back(Caption(1143, "Bit Order", 170, 35));
  c.push_back(List(1075, 170, 35, 63, 30));
  c.push_back(Caption(1144, "Length", 310, 35));
  c.push_back(List(1076, 310, 35, 63, 52));
  c.push_back(Caption(1145, "CRC Range", 452, 35, 110, st::kDisabled));
  c.push_back(List(1077, 452, 35, 63, 30, {}, st::kDisabled));
  c.push_back(Caption(1146, "Bit Invert", 24, 75));
  c.push_back(List(1078, 24, 75, 63, 30));
  c.push_back(Caption(1147, "Polynomial", 170, 75));
  // The drop height of 72 is for the nine polynomial entries. The dropped width is widened at run
  // time.
  c.push_back(List(1034, 170, 75, 63, 72));
  c.push_back(Caption(1149, "Init (0~0xFFFF)", 316, 74));
  c.push_back(Beside(1168, "0x", 304, 74));
  c.push_back(Edit(1051, 316, 74, 59, 12, 4));
  return t;
}

}  // namespace

// Any page number other than 0..6, including negatives and anything above 7, yields the CRC page.
DialogTemplate PageTemplate(int page) {
  switch (page) {
    case 0: return Basic();
    case 1: return Preamble();
    case 2: return SyncWord();
    case 3: return Payload();
    case 4: return Address();
    case 5: return Seqnum();
    case 6: return Fcs2();
    default: return Crc();
  }
}

}  // namespace kv::kv610
