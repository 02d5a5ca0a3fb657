/*
 * Drives the Head/Sync page. The length edit (1..32 bits) sets the label, limit and width of the
 * hexadecimal value edit through CheckHexWidthRange. Change handlers mirror the length and value
 * texts into the main dialog's sync summary labels while enabled, and into the stop-bit summary
 * labels always. Kill-focus handlers run the range checks, and syncLength holds the last accepted
 * length.
 */
#include "Cdialogsync.h"

#include "PageIds.h"
#include "PageRules.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

namespace {
constexpr int kEnable = 1;  // "Disable ", "Enable "
}

bool Cdialogsync::Enabled() const { return page_.CurSel(id::kSyncEnable) == kEnable; }

void Cdialogsync::OnInitDialog() {
  // Enable first: the length and value changes below write the summary labels
  // only while it shows "Enable ", and the set-up must leave them reading
  // "32 bit" and "0x00000001".
  page_.SetCurSel(id::kSyncEnable, kEnable);
  syncLength = 32;
  page_.SetText(id::kSyncLength, "32");
  // Comes after the length text, because the length edit's Change handler resets the value to "0".
  page_.SetText(id::kSyncValue, "00000001");
  // Two characters are enough for lengths up to 32.
  page_.SetLimitText(id::kSyncLength, 2);
}

std::vector<Binding> Cdialogsync::Bindings() {
  return {
      {id::kSyncLength, Event::Change, [this] { OnEnChangeSyncLength(); }},
      {id::kSyncLength, Event::KillFocus, [this] { OnEnKillfocusSyncLength(); }},
      {id::kSyncEnable, Event::SelChange, [this] { OnCbnSelchangeSyncEnable(); }},
      {id::kSyncValue, Event::Change, [this] { OnEnChangeSyncValue(); }},
      {id::kSyncValue, Event::KillFocus, [this] { OnEnKillfocusSyncValue(); }},
  };
}

void Cdialogsync::CheckSyncRange(int labelId, int valueFieldId, std::string_view lengthText,
                                 std::string_view valueText) {
  CheckHexWidthRange(page_, labelId, valueFieldId, lengthText, valueText,
                     "Sync Value out of range!");
}

void Cdialogsync::OnEnChangeSyncLength() {
  page_.SetLimitText(id::kSyncValue, 8);
  // The value is cleared before the check, so each length change discards the old value and the
  // check mainly adapts the label and limit.
  page_.SetText(id::kSyncValue, "0");
  CheckSyncRange(id::kSyncValueLabel, id::kSyncValue, page_.Text(id::kSyncLength),
                 page_.Text(id::kSyncValue));
  // Turns any zero fill the check wrote back into a single "0".
  page_.SetText(id::kSyncValue, "0");
  const std::string bits = page_.Text(id::kSyncLength) + " bit";
  if (Enabled()) SetOwnerText(logic::id::kSumSyncLength, bits);
  // The stop bit shares the sync length, so its summary follows even while sync is disabled.
  SetOwnerText(logic::id::kSumStopLength, bits);
}

void Cdialogsync::OnEnKillfocusSyncLength() {
  // Fallback for an out-of-range entry. For example, with 20 accepted and "40" typed, syncLength
  // becomes 40, fails the test and is restored to 20, and "20" is written back.
  const int remembered = syncLength == 0 ? 1 : syncLength;
  const IntegerField fields[] = {{id::kSyncLength, &syncLength}};
  // A text that is not an integer leaves syncLength as it was and restores the edit, so the range
  // test below sees the old length.
  ReadIntegerFields(page_, fields);
  if (syncLength < 1 || syncLength > 32) {
    WarnRangeStyled("Sync Length out of range!");
    syncLength = remembered;
    WriteIntegerFields(page_, fields);
  }
  if (Enabled()) SetOwnerText(logic::id::kSumSyncLength, page_.Text(id::kSyncLength) + " bit");
}

void Cdialogsync::OnCbnSelchangeSyncEnable() {
  if (Enabled()) {
    // Replaying both Change handlers refreshes the summary labels; this also resets the value edit
    // to "0".
    OnEnChangeSyncLength();
    ShowOwner(strip::kSyncFrame, true);
    ShowOwner(logic::id::kSumSyncValue, true);
    OnEnChangeSyncValue();
  } else {
    SetOwnerText(logic::id::kSumSyncLength, "Disable");
    ShowOwner(strip::kSyncFrame, false);
    ShowOwner(logic::id::kSumSyncValue, false);
  }
}

void Cdialogsync::OnEnChangeSyncValue() {
  const std::string value = "0x" + page_.Text(id::kSyncValue);
  if (Enabled()) SetOwnerText(logic::id::kSumSyncValue, value);
  // The stop value always follows the sync value.
  SetOwnerText(logic::id::kSumStopValue, value);
}

void Cdialogsync::OnEnKillfocusSyncValue() {
  CheckSyncRange(id::kSyncValueLabel, id::kSyncValue, page_.Text(id::kSyncLength),
                 page_.Text(id::kSyncValue));
}

void Cdialogsync::ReadSettings(core::S_RadioSettings& s) const {
  s.syncEnable = page_.CurSel(id::kSyncEnable);
  s.syncLength = page_.Text(id::kSyncLength);
  s.syncValue = page_.Text(id::kSyncValue);
}

}  // namespace kv::logic::pages
