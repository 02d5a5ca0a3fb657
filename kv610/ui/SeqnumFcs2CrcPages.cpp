// "Seqnum Settings", "FCS2 Settings" and "CRC Settings".
#include <array>

#include "kv610/core/TypedFields.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/Diagram.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"

namespace kv::kv610 {

using platform::Notify;

namespace {

// The order matters: index 0 is "Disable" and index 1 is "Enable", so Fill(..., 1) starts a list
// on "Enable".
const std::vector<std::string> kOffOn = {"Disable", "Enable"};
// Handlers choose a branch by comparing these exact texts, so an edited entry must be edited in
// OnCbnSelchangeAutoIncrease too.
const std::vector<std::string> kAutoIncreaseItems = {"Configure Through Registers",
                                                     "Configure Through Counters"};
// Selection index i means i + 1 bytes. It indexes kCrcInits directly.
const std::vector<std::string> kCrcLengths = {"8 bits", "16 bits", "24 bits", "32 bits"};
const std::vector<std::string> kCrcRanges = {"All Payload", "Data Field"};

// `item` is the list entry, and `shortName` is what the main window's CRC text shows for it.
struct Polynomial {
  const char* item;
  const char* shortName;
};
// The array position is the list index. The start selection 7 is "CRC-CCITT:x16+x12+x5+1", which
// shows "CRC-CCITT". Indices 1..3 all show "CRC-8".
constexpr std::array<Polynomial, 9> kPolynomials = {{
    {"CRC-4:x4+x+1", "CRC-4"},
    {"CRC-8:x8+x5+x4+1", "CRC-8"},
    {"CRC-8:x8+x2+x1+1", "CRC-8"},
    {"CRC-8:x8+x6+x4+x3+x2+x1", "CRC-8"},
    {"CRC-12:x12+x11+x3+x2+x+1", "CRC-12"},
    {"CRC-32c", "CRC-32c"},
    {"CRC-16:x16+x15+x2+1", "CRC-16"},
    {"CRC-CCITT:x16+x12+x5+1", "CRC-CCITT"},
    {"CRC-32", "CRC-32"},
}};
// Wider than the 63-unit list so that the long polynomial entries stay readable when it drops
// down.
constexpr int kPolynomialDropWidth = 180;

struct InitRow {
  const char* label;
  const char* value;
};
// Indexed by the CRC Length selection. Row i has 2 * (i + 1) hex digits of F; for example, "16
// bits" (i = 1) gives "FFFF".
constexpr std::array<InitRow, 4> kCrcInits = {{
    {"Init(0~0xFF)", "FF"},
    {"Init(0~0xFFFF)", "FFFF"},
    {"Init(0~0xFFFFFF)", "FFFFFF"},
    {"Init(0~0xFFFFFFFF)", "FFFFFFFF"},
}};

// Builds a new vector from kPolynomials on each call, in array order, so list indices match
// kPolynomials.
std::vector<std::string> PolynomialItems() {
  std::vector<std::string> items;
  for (const auto& p : kPolynomials) items.emplace_back(p.item);
  return items;
}

}  // namespace

// ---- CDlgPage5 ----

CDlgPage5::CDlgPage5(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(5), parent) {
  On(kSeqnumField, Notify::SelChange, [this] { OnCbnSelchangeSeqnumField(); });
  On(kAutoIncrease, Notify::SelChange, [this] { OnCbnSelchangeAutoIncrease(); });
  On(kDataLength, Notify::SelChange, [this] { OnCbnSelchangeSeqnumDataLength(); });
  On(kValue, Notify::Change, [this] { OnEnChangeSeqnumValue(); });
}

// Starts with the Seqnum field off and the data length at "1". The value "00" with a limit of 2
// matches length "1".
void CDlgPage5::SetStartValues() {
  Fill(kSeqnumField, kOffOn, 0);
  Fill(kDataLength, {"1", "2"}, 0);
  Fill(kAutoIncrease, kAutoIncreaseItems, 0);
  SetLimitText(kValue, 2);
  SetText(kValue, "00");
}

// When enabled, runs the auto-increase handler before refilling that list. If the list still holds
// "NA" from an earlier disable, neither of its branches matches and that call changes nothing.
// Refill keeps the selected index, so the previous choice survives the round trip.
void CDlgPage5::OnCbnSelchangeSeqnumField() {
  if (Is(kSeqnumField, "Enable")) {
    OnCbnSelchangeAutoIncrease();
    EnableAll({1131, kAutoIncrease}, true);
    Refill(kAutoIncrease, kAutoIncreaseItems);
    ShowControls(Main(), {id::kSeqnumBox, id::kSeqnumButton, id::kSeqnumText}, true);
    OnEnChangeSeqnumValue();
  } else {
    // Disables the value, the "0x" label 1012 and both lists. The lists then hold "NA" twice, so
    // later Is() checks on them fail until they are refilled.
    EnableAll({1130, kDataLength, 1131, kAutoIncrease, kValueLabel, kValue, 1012}, false);
    FillNa(kDataLength, 2);
    FillNa(kAutoIncrease, 2);
    Main().SetText(id::kSeqnumText, "Disable");
  }
}

// Rebuilds the Enable/Disable list for the packet mode first, so the field handler sees the new
// entries.
void CDlgPage5::ApplyPacketMode() {
  RefillOrNa(kSeqnumField, kOffOn);
  OnCbnSelchangeSeqnumField();
}

void CDlgPage5::OnCbnSelchangeAutoIncrease() {
  // "Registers" resets the value for the current data length, then enables and refills that list.
  // "Counters" disables it and shows "NA". "NA" selections match neither branch and change
  // nothing.
  if (Is(kAutoIncrease, "Configure Through Registers")) {
    OnCbnSelchangeSeqnumDataLength();
    EnableAll({kValueLabel, kValue, kDataLength, 1130}, true);
    Refill(kDataLength, {"1", "2"});
  } else if (Is(kAutoIncrease, "Configure Through Counters")) {
    EnableAll({kValueLabel, kValue, 1012, kDataLength, 1130}, false);
    FillNa(kDataLength, 2);
  }
}

// Length "1" gives "00" with 2 digits, and "2" gives "0000" with 4. Any other text returns early
// and leaves the "0x" label as it is.
void CDlgPage5::OnCbnSelchangeSeqnumDataLength() {
  if (Is(kDataLength, "1")) {
    SetText(kValueLabel, "Value(0~0xFF)");
    SetText(kValue, "00");
    SetLimitText(kValue, 2);
  } else if (Is(kDataLength, "2")) {
    SetText(kValueLabel, "Value(0~0xFFFF)");
    SetText(kValue, "0000");
    SetLimitText(kValue, 4);
  } else {
    return;
  }
  Enable(1012, true);
}

// The main window shows the value with a "0x " prefix, for example "0x 00".
void CDlgPage5::OnEnChangeSeqnumValue() { Main().SetText(id::kSeqnumText, "0x " + Text(kValue)); }

// ---- CDlgPage6 ----

CDlgPage6::CDlgPage6(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(6), parent) {
  On(kFcs2Field, Notify::SelChange, [this] { OnCbnSelchangeFcs2Field(); });
  On(kWaitTime, Notify::KillFocus, [this] { OnEnKillfocusAckWaitTime(); });
}

// FCS2 starts on "Enable" with all three Ack lists on "Disable", a wait time of "1F", and no Ack
// Node box checked.
void CDlgPage6::SetStartValues() {
  Fill(kFcs2Field, kOffOn, 1);
  Fill(kAckRequest, kOffOn, 0);
  Fill(kAutoAck, kOffOn, 0);
  Fill(kAckPayload, kOffOn, 0);
  SetText(kWaitTime, "1F");
  for (int box : {kNodeDataLength, kNodeAddress, kNodeSeqnum, kNodeFcs2Data}) SetCheck(box, false);
}

// One flag switches all fourteen controls. Each Ack list is then refilled keeping its index, or
// filled with two "NA" entries.
void CDlgPage6::OnCbnSelchangeFcs2Field() {
  const bool on = Is(kFcs2Field, "Enable");
  EnableAll({1136, 1137, 1138, kAckRequest, kAutoAck, kAckPayload, 1139, 1023, kWaitTime, 1140,
             kNodeDataLength, kNodeAddress, kNodeSeqnum, kNodeFcs2Data},
            on);
  for (int list : {kAckRequest, kAutoAck, kAckPayload}) {
    if (on) {
      Refill(list, kOffOn);
    } else {
      FillNa(list, 2);
    }
  }
}

void CDlgPage6::ApplyPacketMode() {
  RefillOrNa(kFcs2Field, kOffOn);
  OnCbnSelchangeFcs2Field();
}

// The text is checked with kAckWaitTimeRule only when focus leaves the box. A failing value shows
// the page's message.
void CDlgPage6::OnEnKillfocusAckWaitTime() {
  // A text that is no hexadecimal number is out of range as well; the text
  // stays as typed.
  if (!FieldTakes(kAckWaitTimeRule, Text(kWaitTime))) Message("数值超过范围!", "错误");
}

// ---- CDlgPage7 ----

CDlgPage7::CDlgPage7(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(7), parent) {
  On(kCrcFunction, Notify::SelChange, [this] { OnCbnSelchangeCrcFunction(); });
  On(kLength, Notify::SelChange, [this] { OnCbnSelchangeCrcLength(); });
  On(kPolynomial, Notify::SelChange, [this] { OnCbnSelchangeCrcPolynomial(); });
  On(kRange, Notify::SelChange, [this] { OnCbnSelchangeCrcRange(); });
}

// The Range list starts as two "NA" entries with index 1 selected. Polynomial index 7 and init
// "FFFF" with a limit of 4 match length index 1 ("16 bits").
void CDlgPage7::SetStartValues() {
  Fill(kCrcFunction, kOffOn, 1);
  Fill(kBitOrder, {"LSB", "MSB"}, 0);
  Fill(kLength, kCrcLengths, 1);
  Fill(kRange, {"NA", "NA"}, 1);
  Fill(kBitInvert, kOffOn, 1);
  Fill(kPolynomial, PolynomialItems(), 7);
  SetDroppedWidth(kPolynomial, kPolynomialDropWidth);
  SetLimitText(kInit, 4);
  SetText(kInit, "FFFF");
}

// `fields` includes the captions and the "0x" label 1168 along with the lists. FillNa uses each
// list's real item count (2, 4, 2, 9) and keeps the index, so a later Enable restores the same
// choices.
void CDlgPage7::OnCbnSelchangeCrcFunction() {
  const std::initializer_list<int> fields = {1143, kBitOrder, 1144, kLength, 1146, kBitInvert,
                                             1147, 1168,      kPolynomial, kInitLabel, kInit};
  if (Is(kCrcFunction, "Enable")) {
    // Runs before the refill. It works by index, which FillNa kept, so the init text is reset even
    // while Length still lists "NA".
    OnCbnSelchangeCrcLength();
    EnableAll(fields, true);
    Refill(kBitOrder, {"LSB", "MSB"});
    Refill(kLength, kCrcLengths);
    Refill(kBitInvert, kOffOn);
    Refill(kPolynomial, PolynomialItems());
    SetDroppedWidth(kPolynomial, kPolynomialDropWidth);
    ShowControls(Main(), {id::kCrcBox, id::kCrcButton, id::kCrcText}, true);
    // Writes the CRC text from the polynomial selection last, after the refill restored real
    // entries.
    OnCbnSelchangeCrcPolynomial();
  } else {
    EnableAll(fields, false);
    FillNa(kBitOrder, 2);
    FillNa(kLength, 4);
    FillNa(kBitInvert, 2);
    FillNa(kPolynomial, 9);
    Main().SetText(id::kCrcText, "Disable");
  }
}

// Range becomes a real choice only when its list is enabled and the refilled function list reads
// "Enable". Otherwise it shows two "NA".
void CDlgPage7::ApplyPacketMode() {
  RefillOrNa(kCrcFunction, kOffOn);
  // The range is a real choice only while the CRC is on.
  if (IsEnabled(kRange) && Is(kCrcFunction, "Enable")) {
    Refill(kRange, kCrcRanges);
  } else {
    FillNa(kRange, 2);
  }
  OnCbnSelchangeCrcFunction();
}

// Same choice as in ApplyPacketMode, except that an off CRC uses Fill with index 1 instead of
// keeping the index.
void CDlgPage7::RefillCrcRange() {
  if (Is(kCrcFunction, "Enable")) {
    Refill(kRange, kCrcRanges);
  } else {
    Fill(kRange, {"NA", "NA"}, 1);
  }
}

// Works by index, not text. For example, i = 2 ("24 bits") sets "Init(0~0xFFFFFF)", "FFFFFF" and a
// limit of 6. An index outside 0..3 changes nothing.
void CDlgPage7::OnCbnSelchangeCrcLength() {
  const int i = CurSel(kLength);
  if (i < 0 || i >= static_cast<int>(kCrcInits.size())) return;
  const InitRow& row = kCrcInits[static_cast<std::size_t>(i)];
  SetText(kInitLabel, row.label);
  SetText(kInit, row.value);
  SetLimitText(kInit, 2 * (i + 1));
}

// No selection, or an index past the table, clears the main window's CRC text instead of reading
// out of range.
void CDlgPage7::OnCbnSelchangeCrcPolynomial() {
  const int i = CurSel(kPolynomial);
  const bool known = i >= 0 && i < static_cast<int>(kPolynomials.size());
  Main().SetText(id::kCrcText, known ? kPolynomials[static_cast<std::size_t>(i)].shortName : "");
}

// Shows exactly one CRC bar: hide the other bar and text, size this bar, show it, then place its
// text. "Data Field" uses a 191-wide bar at 723,262. "All Payload" uses a 624-wide bar at 290,262.
// "NA" changes nothing.
void CDlgPage7::OnCbnSelchangeCrcRange() {
  CPelcorDlg& main = Main();
  if (Is(kRange, "Data Field")) {
    ShowControls(main, {id::kPayloadCrcBar, id::kPayloadCrcText}, false);
    main.SizeBar(id::kDataCrcBar, 191, 33);
    ShowDataOnlyCrcBar(main, 723, 262);
    main.PlaceDesign(id::kDataCrcText, 783, 254);
  } else if (Is(kRange, "All Payload")) {
    ShowControls(main, {id::kDataCrcBar, id::kDataCrcText}, false);
    main.SizeBar(id::kPayloadCrcBar, 624, 33);
    ShowPayloadCrcBar(main, 290, 262);
    main.PlaceDesign(id::kPayloadCrcText, 520, 254);
  }
}

}  // namespace kv::kv610
