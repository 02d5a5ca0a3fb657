// "Basic Settings" and "Preamble Settings".
#include "kv610/core/Kv610Settings.h"
#include "kv610/core/TypedFields.h"
#include "kv610/logic/PacketModes.h"
#include "kv610/logic/RadioRules.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/Diagram.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"

namespace kv::kv610 {

using platform::Notify;

namespace {
// These lists are shared by SetStartValues and ApplyPacketMode. Handlers test the shown text
// ("Share", "Enable", "Disable"), so these texts must stay exactly as written.
const std::vector<std::string> kFifoItems = {"Independent", "Share"};
const std::vector<std::string> kWhitenItems = {"Enable", "Disable"};
const std::vector<std::string> kEncodingItems = {"NRZ", "Manchester Code", "None", "Interleaved Code"};
const std::vector<std::string> kFecItems = {"No FEC", "1/3 FEC", "2/3 FEC", "1/2 FEC"};
const std::vector<std::string> kManchesterInvItems = {"Rising edge--code 1，falling edge--code 0",
                                                      "Rising edge--code 0，falling edge--code 1"};
const std::vector<std::string> kInterruptItems = {"Level", "Pulse (1us)"};
// Index 1 is "Enable", so a fill with selection 1 turns the option on.
const std::vector<std::string> kOffOn = {"Disable", "Enable"};
}  // namespace

// ---- CDlgPage0 ----

CDlgPage0::CDlgPage0(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(0), parent) {
  // Each combo change runs its handler, which updates this page and the main window's diagram
  // texts.
  On(kTxPin, Notify::SelChange, [this] { OnCbnSelchangeTxPin(); });
  On(kPktEncType, Notify::SelChange, [this] { OnCbnSelchangePktEncType(); });
  On(kDataWhitening, Notify::SelChange, [this] { OnCbnSelchangeDataWhitening(); });
  On(kFecType, Notify::SelChange, [this] { OnCbnSelchangeFecType(); });
  On(kRxPin, Notify::SelChange, [this] { OnCbnSelchangeRxPin(); });
  On(kFifoLengthType, Notify::SelChange, [this] { OnCbnSelchangeFifoLengthType(); });
  On(kDirectMode, Notify::SelChange, [this] { OnCbnSelchangeDirectMode(); });
}

void CDlgPage0::SetStartValues() {
  // Every list starts on its first item. The direct mode selection is set without a fill, and the
  // TX and RX pins show "NA" until the direct mode handler runs.
  Fill(kFifoLengthType, kFifoItems, 0);
  Fill(kDataWhitening, kWhitenItems, 0);
  Fill(kPktEncType, kEncodingItems, 0);
  Fill(kFecType, kFecItems, 0);
  Fill(kManchesterInv, kManchesterInvItems, 0);
  SetText(kScrambleInit, "FF");
  Fill(kScrambleLength, {"PN9", "PN7"}, 0);
  Fill(kScrambleOrder, {"LSB", "MSB"}, 0);
  Fill(kInterruptSignal, kInterruptItems, 0);
  SetCurSel(kDirectMode, 0);
  Fill(kTxPin, {"NA"}, 0);
  Fill(kRxPin, {"NA"}, 0);
}

namespace {
// Copies the string_view lists from TxPinItems and RxPinItems into owned strings that Fill takes.
std::vector<std::string> Strings(const std::vector<std::string_view>& items) {
  return {items.begin(), items.end()};
}
}  // namespace

// Mode 0 names the pins TX and RX, and any other mode names them Data and Clock, on this page and
// on the main window's buttons. An empty pin list returns before anything changes.
void CDlgPage0::OnCbnSelchangeDirectMode() {
  const int d = CurSel(kDirectMode);
  const std::vector<std::string> txItems = Strings(TxPinItems(d));
  if (txItems.empty()) return;
  const char* tx = d == 0 ? "TX" : "Data";
  const char* rx = d == 0 ? "RX" : "Clock";
  SetText(1020, tx);
  SetText(1013, rx);
  Main().SetText(id::kTxButton, tx);
  Main().SetText(id::kRxButton, rx);
  Fill(kTxPin, txItems, 0);
  // The TX list must be filled first, because the RX list is built from the TX selection, which is
  // now 0.
  OnCbnSelchangeTxPin();
  // OnCbnSelchangeTxPin skips its text updates when the RX list is empty, so the TX text is
  // written here too.
  Main().SetText(id::kTxPinText, txItems.front());
  OnCbnSelchangeRxPin();
  Redraw();
}

void CDlgPage0::OnCbnSelchangeTxPin() {
  // The RX pin can be any pin of the mode but the TX pin.
  const std::vector<std::string> rx = Strings(RxPinItems(CurSel(kDirectMode), CurSel(kTxPin)));
  // With no RX candidates, the RX list and both diagram texts stay as they were.
  if (rx.empty()) return;
  Fill(kRxPin, rx, 0);
  Main().SetText(id::kTxPinText, Text(kTxPin));
  Main().SetText(id::kRxPinText, Text(kRxPin));
}

void CDlgPage0::OnCbnSelchangeRxPin() { Main().SetText(id::kRxPinText, Text(kRxPin)); }

// Each handler changes only its own part and then rewrites the whole text. For example, "1/3 FEC"
// + "/ Whiten" + "/ Manchester" gives "1/3 FEC/ Whiten/ Manchester".
void CDlgPage0::WriteWhitenText() { Main().SetText(id::kWhitenText, fecPart_ + whitenPart_ + manchesterPart_); }

void CDlgPage0::OnCbnSelchangePktEncType() {
  // Item 1 is "Manchester Code"; any other encoding drops that part.
  manchesterPart_ = CurSel(kPktEncType) == 1 ? "/ Manchester" : "";
  WriteWhitenText();
}

void CDlgPage0::OnCbnSelchangeDataWhitening() {
  const bool on = Is(kDataWhitening, "Enable");
  // Any other text, such as a list ApplyPacketMode set to NA, leaves the parts and controls
  // unchanged.
  if (!on && !Is(kDataWhitening, "Disable")) return;
  whitenPart_ = on ? "/ Whiten" : "";
  EnableAll({kScrambleInit, kScrambleLength, kScrambleOrder, 1136, 1137, 1138, 1141}, on);
  if (on) {
    Refill(kScrambleLength, {"PN9", "PN7"});
    Refill(kScrambleOrder, {"LSB", "MSB"});
  } else {
    // Two items are kept, as many as the enabled lists hold.
    FillNa(kScrambleLength, 2);
    FillNa(kScrambleOrder, 2);
  }
  WriteWhitenText();
}

void CDlgPage0::OnCbnSelchangeFecType() {
  // The whole item text is used, so "No FEC" also appears in the diagram.
  fecPart_ = Text(kFecType);
  WriteWhitenText();
}

void CDlgPage0::OnCbnSelchangeFifoLengthType() {
  if (CurSel(kFifoLengthType) < 0) return;
  const int mode = Main().CurSel(id::kPacketMode);
  // The FIFO size is shown in the data block only in packet modes 0 and 2.
  if (mode != kModePacket0 && mode != kModePacket2) return;
  Main().SetText(id::kDataText, Is(kFifoLengthType, "Share") ? "256 Bytes" : "128 Bytes");
}

void CDlgPage0::ApplyPacketMode() {
  RefillOrNa(kFifoLengthType, kFifoItems);
  RefillOrNa(kDataWhitening, kWhitenItems);
  RefillOrNa(kPktEncType, kEncodingItems);
  RefillOrNa(kManchesterInv, kManchesterInvItems);
  RefillOrNa(kInterruptSignal, kInterruptItems);
  // An enabled pin reruns the direct mode handler, which refills both pins. A disabled pin is set
  // to NA afterwards, so the order matters: a disabled RX pin filled by the TX pass ends as NA.
  for (int pin : {kTxPin, kRxPin}) {
    if (IsEnabled(pin)) {
      OnCbnSelchangeDirectMode();
    } else {
      Fill(pin, {"NA"}, 0);
    }
  }
}

// ---- CDlgPage1 ----

CDlgPage1::CDlgPage1(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(1), parent) {
  On(kPreamble, Notify::SelChange, [this] { OnCbnSelchangePreamble(); });
  On(kLength, Notify::Change, [this] { OnEnChangePreambleLength(); });
  On(kLength, Notify::KillFocus, [this] { OnEnKillfocusPreambleLength(); });
  On(kValue, Notify::Change, [this] { OnEnChangePreambleValue(); });
  On(kMatchLength, Notify::KillFocus, [this] { OnEnKillfocusMatchLength(); });
}

void CDlgPage1::SetStartValues() {
  // Preamble starts enabled, with length 32, value 55, interrupt disabled and match length 6.
  Fill(kPreamble, kOffOn, 1);
  SetText(kLength, "32");
  SetText(kValue, "55");
  Fill(kIrq, kOffOn, 0);
  SetText(kMatchLength, "6");
}

void CDlgPage1::OnCbnSelchangePreamble() {
  const bool on = Is(kPreamble, "Enable");
  // These controls follow the preamble choice. When it is off, the diagram hides the length and
  // shows "Disable" as its value.
  EnableAll({1016, kLength, 1017, 1018, 1015, kValue, 1021, kIrq}, on);
  if (on) {
    Refill(kIrq, kOffOn);
    ShowPreambleBlock(Main());
    // The value and length texts are rewritten because the off branch replaced or hid them.
    OnEnChangePreambleValue();
    OnEnChangePreambleLength();
  } else {
    FillNa(kIrq, 2);
    ShowControls(Main(), {id::kPreambleBoxAbove, id::kPreambleLengthText}, false);
    Main().SetText(id::kPreambleValueText, "Disable");
  }
}

void CDlgPage1::ApplyPacketMode() {
  RefillOrNa(kPreamble, kOffOn);
  // Rerunning the handler keeps the controls and diagram in step with the refilled list; an NA
  // list is not "Enable" and takes the off branch.
  OnCbnSelchangePreamble();
}

// For example, a length text of 32 shows "32 Bytes"; the text goes over as typed, unchecked.
void CDlgPage1::OnEnChangePreambleLength() { Main().SetText(id::kPreambleLengthText, Text(kLength) + " Bytes"); }

void CDlgPage1::OnEnChangePreambleValue() { Main().SetText(id::kPreambleValueText, "0x " + Text(kValue)); }

void CDlgPage1::ReadNumbers() {
  // A field that holds no number keeps the last number.
  if (const auto v = ReadFieldNumber(OnLeaving(kPreambleLengthRule), Text(kLength))) length_ = static_cast<float>(*v);
  if (const auto v = ReadFieldNumber(OnLeaving(kMatchLengthRule), Text(kMatchLength))) {
    matchLength_ = static_cast<float>(*v);
  }
}

void CDlgPage1::WriteNumbers() {
  // Only a field's own check replaces a text that is no number.
  if (ReadFieldNumber(OnLeaving(kPreambleLengthRule), Text(kLength))) SetText(kLength, WriteFloatField(length_));
  if (ReadFieldNumber(OnLeaving(kMatchLengthRule), Text(kMatchLength))) {
    SetText(kMatchLength, WriteFloatField(matchLength_));
  }
}

// A text that is no number is out of range as well.
void CDlgPage1::OnEnKillfocusPreambleLength() {
  // The old length is saved first, because ReadNumbers overwrites length_ with any number, in
  // range or not.
  const float kept = length_;
  ReadNumbers();
  if (!FieldTakes(OnLeaving(kPreambleLengthRule), Text(kLength))) {
    Message("Preamble Length out of range!", "错误");
    length_ = kept;
    // A text such as "abc" leaves length_ untouched in ReadNumbers; here the saved value is put
    // back and written over it.
    SetText(kLength, WriteFloatField(length_));
    // This also rewrites the match length field in its normal form.
    WriteNumbers();
  }
}

void CDlgPage1::OnEnKillfocusMatchLength() {
  constexpr FieldRule rule = OnLeaving(kMatchLengthRule);
  ReadNumbers();
  if (!FieldTakes(rule, Text(kMatchLength))) {
    Message("Match Length out of range!", "Wrong");
    // The nearest bound; a text that is no number counts as one too large.
    const auto n = ReadFieldNumber(rule, Text(kMatchLength));
    // A number below the minimum becomes the minimum; anything else that fails, including above
    // the maximum or no number at all, becomes the maximum.
    matchLength_ = n && *n < rule.min ? static_cast<float>(rule.min) : static_cast<float>(rule.max);
    SetText(kMatchLength, WriteFloatField(matchLength_));
    WriteNumbers();
  }
}

}  // namespace kv::kv610
