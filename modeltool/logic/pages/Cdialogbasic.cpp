/*
 * Runs the Basic page, where each integer edit is checked when focus leaves it. Fields() ties the
 * four integer edits to groupNumber, hoppingNumber, packetNumber and groupInterval, so ReadFields
 * and WriteFields move all four between the page and the members at once. Each check remembers the
 * member's previous value and, on refusal, warns and writes that value back. Group and hopping
 * numbers depend on each other and on the auto frequency hop choice, which resets both and reruns
 * their checks. Code0 and Code1 are judged against the Code Length selection.
 */
#include "Cdialogbasic.h"

#include <cstdint>

#include "PageIds.h"
#include "PageRules.h"
#include "modeltool/core/SettingChecks.h"

namespace kv::logic::pages {

namespace {
// These are combo indices: Enable is index 0 and is compared with CurSel directly.
constexpr int kAutoFreqHopEnable = 0;  // "Enable ", "Disable "
constexpr int kSendKeep = 0;           // "Keep ", "packet number "
constexpr int kMaxHoppingNumber = 8;   // the register field holds 1..8
}  // namespace

// Index n covers n+1 bits. Index 3 gives "(0x00-0x0F)", that is 4 bits with values up to 15; index
// 0 is a single bit, hence "0x00/0x01".
std::string CodeRangeText(int lengthIndex) {
  static constexpr const char* kTexts[] = {"(0x00/0x01)", "(0x00-0x03)", "(0x00-0x07)",
                                           "(0x00-0x0F)", "(0x00-0x1F)", "(0x00-0x3F)",
                                           "(0x00-0x7F)", "(0x00-0xFF)"};
  // An index outside 0..7 yields an empty text, so the labels read just "Code0 " and "Code1 ".
  if (lengthIndex < 0 || lengthIndex > 7) return {};
  return kTexts[lengthIndex];
}

void CheckCodeRange(WindowControls& page, int fieldId, int lengthIndex, std::string_view text) {
  if (lengthIndex < 0 || lengthIndex > 7) return;
  // A text that is no hexadecimal number ("ZZ", "1G", "") is out of range
  // too: the image would carry a guess at it.
  if (!core::CodeFits(lengthIndex, text)) {
    WarnValue(page, "Code out of range!");
    // The refused text is replaced by "00", which fits every length.
    page.SetText(fieldId, "00");
  }
}

std::array<IntegerField, 4> Cdialogbasic::Fields() {
  // ReadIntegerFields and WriteIntegerFields walk the fields in this order. The member pointers
  // tie each edit to this object, so the array is only used inside its methods.
  return {IntegerField{id::kGroupNumber, &groupNumber}, IntegerField{id::kHoppingNumber, &hoppingNumber},
          IntegerField{id::kPacketNumber, &packetNumber}, IntegerField{id::kGroupInterval, &groupInterval}};
}

bool Cdialogbasic::ReadFields() {
  const auto fields = Fields();
  return ReadIntegerFields(page_, fields);
}

void Cdialogbasic::WriteFields() {
  const auto fields = Fields();
  WriteIntegerFields(page_, fields);
}

void Cdialogbasic::OnInitDialog() {
  page_.SetCurSel(id::kAutoFreqHop, 1);  // "Disable "
  page_.SetCurSel(id::kCodeLength, 3);   // "4 "
  page_.SetText(id::kCode0, "01");
  page_.SetText(id::kCode1, "07");
  page_.SetText(id::kGroupNumber, "1");
  page_.SetLimitText(id::kGroupNumber, 3);
  page_.SetText(id::kHoppingNumber, "4");
  page_.SetLimitText(id::kHoppingNumber, 3);
  page_.SetCurSel(id::kStartupWaitTime, 3);  // "15 "
  page_.SetCurSel(id::kKeyDataFlush, 0);     // "Once only "
  page_.SetText(id::kGroupInterval, "8");
  page_.SetCurSel(id::kPacketSendingRules, 0);  // "Keep "
  page_.SetCurSel(id::kTimeOutToSleep, 0);      // "Off"
  page_.SetCurSel(id::kPaInTxGap, 0);           // "On "
  page_.SetText(id::kPacketNumber, "9");
  page_.SetLimitText(id::kCode0, 2);
  page_.SetLimitText(id::kCode1, 2);
  // The integer fields start from the texts just set, so that a value refused
  // before any read of the page brings back a valid one.
  groupNumber = 1;
  hoppingNumber = 4;
  packetNumber = 9;
  groupInterval = 8;
}

std::vector<Binding> Cdialogbasic::Bindings() {
  return {
      {id::kAutoFreqHop, Event::SelChange, [this] { OnCbnSelchangeAutoFreqHop(); }},
      {id::kCodeLength, Event::SelChange, [this] { OnCbnSelchangeCodeLength(); }},
      {id::kCode0, Event::KillFocus, [this] { OnEnKillfocusCode0(); }},
      {id::kCode1, Event::KillFocus, [this] { OnEnKillfocusCode1(); }},
      {id::kGroupNumber, Event::KillFocus, [this] { OnEnKillfocusGroupNumber(); }},
      {id::kHoppingNumber, Event::KillFocus, [this] { OnEnKillfocusHoppingNumber(); }},
      {id::kPacketNumber, Event::KillFocus, [this] { OnEnKillfocusPacketNumber(); }},
      {id::kPacketSendingRules, Event::SelChange, [this] { OnCbnSelchangePacketRules(); }},
      {id::kGroupInterval, Event::KillFocus, [this] { OnEnKillfocusGroupInterval(); }},
  };
}

void Cdialogbasic::OnCbnSelchangeAutoFreqHop() {
  // This loads the members from the current texts before they are overwritten, so the checks rerun
  // below have values to fall back on.
  ReadFields();
  if (page_.CurSel(id::kAutoFreqHop) == kAutoFreqHopEnable) {
    // With Enable, group "2" and hopping "2" pass both reruns unchanged: 2 lies in 2..256, and
    // hopping 2 is not above group 2.
    page_.SetText(id::kGroupNumber, "2");
    page_.SetText(id::kHoppingNumber, "2");
    page_.SetText(id::kGroupNumberLabel, "Group Number(2-256)");
  } else {
    // With Disable, group "1" and hopping "4" pass: group 1 forces no hopping reset, and with
    // group 1 the hopping-above-group rule is skipped.
    page_.SetText(id::kGroupNumber, "1");
    page_.SetText(id::kHoppingNumber, "4");
    page_.SetText(id::kGroupNumberLabel, "Group Number(1-256)");
  }
  // Calling the kill-focus checks directly loads the new texts into the members.
  OnEnKillfocusGroupNumber();
  OnEnKillfocusHoppingNumber();
}

void Cdialogbasic::OnEnKillfocusGroupNumber() {
  const int remembered = groupNumber;
  ReadFields();
  if (page_.CurSel(id::kAutoFreqHop) == kAutoFreqHopEnable) {
    // With auto hopping on, 2..256 is accepted and hoppingNumber is left as it is.
    if (groupNumber >= 2 && groupNumber <= 256) return;
    WarnRangeStyled("Group Number out of range!");
    groupNumber = remembered;
    WriteFields();
    return;
  }
  // With auto hopping off, 1..256 is accepted; a value outside it brings back the previous one.
  if (groupNumber < 1 || groupNumber > 256) {
    WarnRangeStyled("Group Number out of range!");
    groupNumber = remembered;
    WriteFields();
  }
  // Any group of 2 or more forces hopping to 1, a restored group included. Typing 5 gives group 5
  // and hopping 1.
  if (groupNumber >= 2) {
    hoppingNumber = 1;
    WriteFields();
  }
}

void Cdialogbasic::OnEnKillfocusHoppingNumber() {
  const int remembered = hoppingNumber;
  ReadFields();
  // A hopping number below 1 would borrow into the register's neighbouring bits.
  if (hoppingNumber < 1) {
    WarnRange(page_, "Hopping Number out of range!");
    // A remembered value outside 1..8 is not brought back; 1 is used instead.
    hoppingNumber = remembered >= 1 && remembered <= kMaxHoppingNumber ? remembered : 1;
    WriteFields();
    return;
  }
  // This only applies with more than one group: group 5 and hopping 7 give hopping 1. With group
  // 1, any hopping number passes this test.
  if (groupNumber > 1 && hoppingNumber > groupNumber) {
    WarnRangeStyled("Hopping Number should be less than Group Number!");
    hoppingNumber = 1;
    WriteFields();
  }
  if (hoppingNumber > kMaxHoppingNumber) {
    WarnRange(page_, "Hopping Number should be less than 9!");
    // The group number, as far as the register field can hold it.
    hoppingNumber = groupNumber <= kMaxHoppingNumber ? groupNumber : kMaxHoppingNumber;
    WriteFields();
  }
}

void Cdialogbasic::OnEnKillfocusPacketNumber() {
  const int remembered = packetNumber;
  ReadFields();
  // 1..256 is accepted; anything else brings back the previous value.
  if (packetNumber >= 1 && packetNumber <= 256) return;
  WarnRange(page_, "Packet Number out of range!");
  packetNumber = remembered;
  WriteFields();
}

void Cdialogbasic::OnEnKillfocusGroupInterval() {
  const int remembered = groupInterval;
  ReadFields();
  // The accepted range is 2..255.
  if (groupInterval >= 2 && groupInterval <= 255) return;
  WarnRangeStyled("Group Interval out of range!");
  groupInterval = remembered;
  WriteFields();
}

void Cdialogbasic::OnCbnSelchangePacketRules() {
  // The sleep time-out applies only to the Keep rule (index 0); every other rule disables it and
  // its label.
  const bool keep = page_.CurSel(id::kPacketSendingRules) == kSendKeep;
  page_.Enable(id::kTimeOutToSleep, keep);
  page_.Enable(id::kTimeOutToSleepLabel, keep);
}

void Cdialogbasic::OnCbnSelchangeCodeLength() {
  // A new length resets the codes to "00" and "01", which both fit even the one-bit range of index
  // 0.
  page_.SetText(id::kCode0, "00");
  page_.SetText(id::kCode1, "01");
  page_.SetLimitText(id::kCode0, 2);
  page_.SetLimitText(id::kCode1, 2);
  const std::string range = CodeRangeText(page_.CurSel(id::kCodeLength));
  page_.SetText(id::kCode0Label, "Code0 " + range);
  page_.SetText(id::kCode1Label, "Code1 " + range);
}

void Cdialogbasic::CheckCode(int fieldId) {
  // The four integer fields are read and written back around the check; the code field itself
  // changes only through CheckCodeRange.
  const int lengthIndex = page_.CurSel(id::kCodeLength);
  const std::string text = page_.Text(fieldId);
  ReadFields();
  CheckCodeRange(page_, fieldId, lengthIndex, text);
  WriteFields();
  // The focus stays where the engineer sent it (Tab, Shift+Tab, a click):
  // taking it to the page would leave it on nothing that shows it.
}

void Cdialogbasic::OnEnKillfocusCode0() { CheckCode(id::kCode0); }
void Cdialogbasic::OnEnKillfocusCode1() { CheckCode(id::kCode1); }

void Cdialogbasic::ReadSettings(core::S_RadioSettings& s) const {
  s.autoFreqHop = page_.CurSel(id::kAutoFreqHop);
  s.groupNumber = page_.Text(id::kGroupNumber);
  // groupNumberValidated carries the member, which is the last accepted group number, next to the
  // raw text of the field.
  s.groupNumberValidated = groupNumber;
  s.hoppingNumber = page_.Text(id::kHoppingNumber);
  s.packetNumber = page_.Text(id::kPacketNumber);
  s.codeLength = page_.CurSel(id::kCodeLength);
  s.code0 = page_.Text(id::kCode0);
  s.code1 = page_.Text(id::kCode1);
  s.startupWaitTime = page_.CurSel(id::kStartupWaitTime);
  s.paInTxGap = page_.CurSel(id::kPaInTxGap);
  s.keyDataFlush = page_.CurSel(id::kKeyDataFlush);
  s.timeOutToSleep = page_.CurSel(id::kTimeOutToSleep);
  s.packetSendingRules = page_.CurSel(id::kPacketSendingRules);
  s.groupInterval = page_.Text(id::kGroupInterval);
}

}  // namespace kv::logic::pages
