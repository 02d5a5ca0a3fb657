/*
 * Drives the ID/ADDR page. The ID length edit (1..32) and the hex value edit feed the owner
 * dialog's summary texts. Three radios choose how the ID changes from chip to chip; their state
 * goes through ReadIdModeRadios into store_.idMode, and the step value bytes and list path are
 * written into store_ too, so they outlive the page. ApplyWorkingMode enables the radios and the
 * controls that depend on them only in Offline. OnInitDialog must run first: it sets the values
 * the kill-focus handlers restore, and the 0..100 range that SetIdProgress relies on.
 */
#include "Cdialogaddr.h"

#include <cstdint>

#include "PageIds.h"
#include "PageRules.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/core/SettingChecks.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

void ChooseIdListFile(core::S_RegisterStore& store, WindowControls& page) {
  const std::optional<std::string> path = page.ChooseOpenFile(std::string(kIdListFilter));
  // ChooseOpenFile gives no value when the file dialog is dismissed, so returning here leaves both
  // store.idListPath and the shown path untouched.
  if (!path) return;
  store.idListPath = *path;
  page.SetText(id::kIdListPath, store.idListPath);
}

void Cdialogaddr::OnInitDialog() {
  // idLength, stepValue and stepText are set together with their texts, so a refusal before any
  // accepted entry brings back 32 and "1".
  idLength = 32;
  page_.SetText(id::kAddrLength, "32");
  page_.SetText(id::kAddrValue, "00000000");
  // Two characters cover every accepted length, the largest being 32.
  page_.SetLimitText(id::kAddrLength, 2);
  page_.SetCheck(id::kIdNoChange, true);
  page_.SetCheck(id::kIdStep, false);
  page_.SetCheck(id::kIdCustom, false);
  stepValue = 1;
  stepText = "1";
  page_.SetText(id::kIdStepValue, stepText);
  page_.SetText(id::kIdListPath, store_.idListPath);

  // Without an owner dialog the page counts as not offline.
  const bool offline =
      owner_ != nullptr && owner_->CurSel(logic::id::kWorkingMode) == core::kWorkingModeOffline;
  const std::int32_t mode = store_.idMode;
  // A stored idMode outside NO_CHANGE..CUSTOM keeps the default radios set above, with No Change
  // checked.
  if (mode >= core::IDMODE_NO_CHANGE && mode <= core::IDMODE_CUSTOM) {
    page_.SetCheck(id::kIdNoChange, mode == core::IDMODE_NO_CHANGE);
    page_.SetCheck(id::kIdStep, mode == core::IDMODE_STEP);
    page_.SetCheck(id::kIdCustom, mode == core::IDMODE_CUSTOM);
    if (offline) {
      // In Offline the checked radios are read back into store_.idMode, and the step field or the
      // list button follows that mode; any other mode is handled below instead.
      ReadIdModeRadios();
      page_.Enable(id::kIdStepValue, store_.idMode == core::IDMODE_STEP);
      page_.Enable(id::kImportIdList, store_.idMode == core::IDMODE_CUSTOM);
    }
  }
  // This disables all three radios, the step field and the list button.
  if (!offline) ApplyWorkingMode(core::kWorkingModeOnline);

  // A 0..100 range lets SetIdProgress pass a percent unchanged.
  page_.SetRange(id::kIdProgress, 0, 100);
  page_.SetPos(id::kIdProgress, 0);
}

std::vector<Binding> Cdialogaddr::Bindings() {
  return {
      {id::kAddrLength, Event::KillFocus, [this] { OnEnKillfocusAddrLength(); }},
      {id::kAddrLength, Event::Change, [this] { OnEnChangeAddrLength(); }},
      {id::kIdStep, Event::Clicked, [this] { OnBnClickedStep(); }},
      {id::kIdCustom, Event::Clicked, [this] { OnBnClickedCustom(); }},
      {id::kIdNoChange, Event::Clicked, [this] { OnBnClickedNoChange(); }},
      {id::kImportIdList, Event::Clicked, [this] { OnBnClickedImportIdList(); }},
      {id::kAddrValue, Event::Change, [this] { OnEnChangeAddrValue(); }},
      {id::kAddrValue, Event::KillFocus, [this] { OnEnKillfocusAddrValue(); }},
      {id::kIdStepValue, Event::KillFocus, [this] { OnEnKillfocusStepValue(); }},
  };
}

void Cdialogaddr::CheckAddrRange(int labelId, int valueFieldId, std::string_view lengthText,
                                 std::string_view valueText) {
  CheckHexWidthRange(page_, labelId, valueFieldId, lengthText, valueText,
                     "ADDR Value out of range!");
}

void Cdialogaddr::OnEnChangeAddrLength() {
  page_.SetLimitText(id::kAddrValue, 8);
  // Any change of the length throws away the typed value. The range check runs on the new length
  // text with the value "0", the field is then reset to "0", and the summary shows, say, "24 bit".
  CheckAddrRange(id::kAddrValueLabel, id::kAddrValue, page_.Text(id::kAddrLength), "0");
  page_.SetText(id::kAddrValue, "0");
  SetOwnerText(logic::id::kSumIdLength, page_.Text(id::kAddrLength) + " bit");
}

void Cdialogaddr::OnEnKillfocusAddrLength() {
  // A stored length of 0 would restore 0, so 1 is remembered instead. Example: idLength 32 and the
  // user types 40, which warns, sets idLength back to 32 and rewrites the field as "32".
  const int remembered = idLength == 0 ? 1 : idLength;
  const IntegerField fields[] = {{id::kAddrLength, &idLength}};
  ReadIntegerFields(page_, fields);
  if (idLength < 1 || idLength > 32) {
    // The box is owned by the page when look_->addrBoxOwnedByPage is set; otherwise
    // BoxOwner::UnderCursor is used.
    page_.ShowMessage({"Addr Length Out of Range!", std::string(kWarningCaption), BoxIcon::None,
                       look_->addrBoxOwnedByPage ? BoxOwner::Self : BoxOwner::UnderCursor});
    idLength = remembered;
    WriteIntegerFields(page_, fields);
  }
  // This runs after any restore, so the summary shows what the field finally holds, accepted or
  // restored.
  SetOwnerText(logic::id::kSumIdLength, page_.Text(id::kAddrLength) + " bit");
}

void Cdialogaddr::OnEnChangeAddrValue() {
  // Each edit updates the summary, so "1A2B" shows as "0x1A2B"; the range is only checked when
  // focus leaves.
  SetOwnerText(logic::id::kSumIdValue, "0x" + page_.Text(id::kAddrValue));
}

void Cdialogaddr::OnEnKillfocusAddrValue() {
  // The typed value is judged against whatever length text the page holds now.
  CheckAddrRange(id::kAddrValueLabel, id::kAddrValue, page_.Text(id::kAddrLength),
                 page_.Text(id::kAddrValue));
}

std::int32_t Cdialogaddr::ReadIdModeRadios() {
  // The three check states are passed in No Change, Step, Custom order together with the store;
  // the callers then read store_.idMode.
  return core::ReadIdModeRadios(
      store_, {page_.IsChecked(id::kIdNoChange), page_.IsChecked(id::kIdStep),
               page_.IsChecked(id::kIdCustom)});
}

void Cdialogaddr::OnBnClickedStep() {
  // The mode is stored before the controls are toggled. Step enables only the step value field.
  ReadIdModeRadios();
  page_.Enable(id::kIdStepValue, true);
  page_.Enable(id::kImportIdList, false);
}

void Cdialogaddr::OnBnClickedCustom() {
  // Custom enables only the list import button.
  ReadIdModeRadios();
  page_.Enable(id::kIdStepValue, false);
  page_.Enable(id::kImportIdList, true);
}

void Cdialogaddr::OnBnClickedNoChange() {
  // No Change enables neither dependent control.
  ReadIdModeRadios();
  page_.Enable(id::kIdStepValue, false);
  page_.Enable(id::kImportIdList, false);
}

void Cdialogaddr::OnBnClickedImportIdList() { ChooseIdListFile(store_, page_); }

void Cdialogaddr::OnEnKillfocusStepValue() {
  // Only a whole number that fits the board's 32-bit step is taken (a
  // negative one counts down: -1 is FF FF FF FF); anything else ("12abc",
  // "1.5") is refused like the page's integer fields, and the previous value
  // comes back (and is the one stored).
  if (const std::optional<std::uint32_t> typed = core::ReadWhole32Bits(page_.Text(id::kIdStepValue))) {
    stepValue = *typed;
    stepText = page_.Text(id::kIdStepValue);
  } else {
    page_.SetText(id::kIdStepValue, stepText);
    page_.ShowMessage({std::string(kIntegerPrompt), std::nullopt, BoxIcon::Warning, BoxOwner::UnderCursor});
  }
  for (unsigned k = 0; k < 4; ++k) {
    // Bytes are stored low byte first, so stepValue 0x12345678 gives idStepValue {0x78, 0x56,
    // 0x34, 0x12}. This runs after a refusal too, with the previous stepValue.
    store_.idStepValue[k] = static_cast<std::uint8_t>((stepValue >> (8 * k)) & 0xFFu);
  }
}

bool Cdialogaddr::StepValueIsWhole() const {
  // This uses the same parse as OnEnKillfocusStepValue but has no side effects, so it judges the
  // text as it stands even before focus leaves.
  return core::ReadWhole32Bits(page_.Text(id::kIdStepValue)).has_value();
}

void Cdialogaddr::ApplyWorkingMode(int workingMode) {
  // Everything is disabled first, so any mode other than Offline leaves all five controls off.
  for (int control : {id::kIdNoChange, id::kIdStep, id::kIdCustom, id::kIdStepValue, id::kImportIdList}) {
    page_.Enable(control, false);
  }
  if (workingMode != core::kWorkingModeOffline) return;
  for (int radio : {id::kIdNoChange, id::kIdStep, id::kIdCustom}) page_.Enable(radio, true);
  // The re-enabled radios are read into store_.idMode so that the step field and the list button
  // follow the checked radio.
  ReadIdModeRadios();
  page_.Enable(id::kIdStepValue, store_.idMode == core::IDMODE_STEP);
  page_.Enable(id::kImportIdList, store_.idMode == core::IDMODE_CUSTOM);
}

void Cdialogaddr::SetIdProgress(int percent) { page_.SetPos(id::kIdProgress, percent); }

void Cdialogaddr::ReadSettings(core::S_RadioSettings& s) const {
  // These are raw field texts. idLength is not used here, so a length that has not yet been
  // checked on kill-focus is passed as typed.
  s.idLength = page_.Text(id::kAddrLength);
  s.idValue = page_.Text(id::kAddrValue);
}

}  // namespace kv::logic::pages
