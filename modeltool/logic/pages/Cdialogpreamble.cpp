/*
 * Drives the Preamble page. An enable combo switches the mode, value and length controls together
 * with their labels. The length edit is held to 1..256 on kill-focus, and the length and value are
 * mirrored into the owner dialog's summary while enabled. ReadSettings passes the three selections
 * and the raw length text.
 */
#include "Cdialogpreamble.h"

#include "PageIds.h"
#include "PageRules.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

namespace {
constexpr int kEnable = 1;  // "Disable ", "Enable "
}

void Cdialogpreamble::OnInitDialog() {
  page_.SetCurSel(id::kPreambleEnable, kEnable);
  page_.SetCurSel(id::kPreambleMode, 1);   // "Each group"
  page_.SetCurSel(id::kPreambleValue, 0);  // "0x55 "
  preambleLength = 16;  // with its text, so a first refusal restores a valid length
  page_.SetText(id::kPreambleLength, "16");
  page_.SetLimitText(id::kPreambleLength, 3);
}

std::vector<Binding> Cdialogpreamble::Bindings() {
  return {
      {id::kPreambleEnable, Event::SelChange, [this] { OnCbnSelchangePreambleEnable(); }},
      {id::kPreambleLength, Event::KillFocus, [this] { OnEnKillfocusPreambleLength(); }},
      {id::kPreambleLength, Event::Change, [this] { OnEnChangePreambleLength(); }},
      {id::kPreambleValue, Event::SelChange, [this] { OnCbnSelchangePreambleValue(); }},
  };
}

// Disabling shows "Disable" as the length summary and hides the preamble frame and value summary;
// enabling refreshes both summaries from the current controls.
void Cdialogpreamble::OnCbnSelchangePreambleEnable() {
  const bool enable = page_.CurSel(id::kPreambleEnable) == kEnable;
  for (int control : {id::kPreambleMode, id::kPreambleValue, id::kPreambleLength,
                      id::kPreambleModeLabel, id::kPreambleValueLabel, id::kPreambleLengthLabel,
                      id::kPreambleLengthUnit}) {
    page_.Enable(control, enable);
  }
  if (enable) {
    OnEnChangePreambleLength();
    ShowOwner(strip::kPreambleFrame, true);
    ShowOwner(logic::id::kSumPreambleValue, true);
    OnCbnSelchangePreambleValue();
  } else {
    SetOwnerText(logic::id::kSumPreambleLength, "Disable");
    ShowOwner(strip::kPreambleFrame, false);
    ShowOwner(logic::id::kSumPreambleValue, false);
  }
}

void Cdialogpreamble::OnEnChangePreambleLength() {
  // Each keystroke updates the summary, so "16" shows as "16 byte" before any range check on
  // kill-focus.
  SetOwnerText(logic::id::kSumPreambleLength, page_.Text(id::kPreambleLength) + " byte");
}

void Cdialogpreamble::OnEnKillfocusPreambleLength() {
  const int remembered = preambleLength;
  const IntegerField fields[] = {{id::kPreambleLength, &preambleLength}};
  ReadIntegerFields(page_, fields);
  // Example: 300 warns and brings back the previous value, which is 16 right after set-up.
  if (preambleLength >= 1 && preambleLength <= 256) return;
  WarnRangeStyled("Preamble Length Out of Range!");
  preambleLength = remembered;
  WriteIntegerFields(page_, fields);
}

void Cdialogpreamble::OnCbnSelchangePreambleValue() {
  const auto entries = core::FixedListEntries(core::SettingList::PreambleValue);
  const int index = page_.CurSel(id::kPreambleValue);
  // An index outside the value list leaves the summary unchanged.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
  SetOwnerText(logic::id::kSumPreambleValue, entries[static_cast<std::size_t>(index)]);
}

void Cdialogpreamble::ReadSettings(core::S_RadioSettings& s) const {
  s.preambleEnable = page_.CurSel(id::kPreambleEnable);
  s.preambleMode = page_.CurSel(id::kPreambleMode);
  s.preambleValue = page_.CurSel(id::kPreambleValue);
  s.preambleLength = page_.Text(id::kPreambleLength);
}

}  // namespace kv::logic::pages
