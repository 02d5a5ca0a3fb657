/*
 * Keeps the Stop Bit page's single on/off list in step with the main dialog's packet strip. Set-up
 * starts disabled with the stop-bit frame and its summary labels hidden, and each user choice
 * shows or hides them. The Head/Sync page writes those labels' texts.
 */
#include "Cdialogstopbit.h"

#include "PageIds.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

void Cdialogstopbit::OnInitDialog() {
  page_.SetCurSel(id::kStopBitEnable, 0);  // "Disable "
  ShowOwner(strip::kStopBitFrame, false);
  ShowOwner(logic::id::kSumStopValue, false);
  ShowOwner(logic::id::kSumStopLength, false);
}

std::vector<Binding> Cdialogstopbit::Bindings() {
  return {{id::kStopBitEnable, Event::SelChange, [this] { OnCbnSelchangeStopBitEnable(); }}};
}

void Cdialogstopbit::OnCbnSelchangeStopBitEnable() {
  // Index 1 is "Enable "; every other index counts as disabled.
  const bool enable = page_.CurSel(id::kStopBitEnable) == 1;
  if (!enable) {
    ShowOwner(logic::id::kSumStopDisable, true);
    SetOwnerText(logic::id::kSumStopDisable, "Disable");
  }
  ShowOwner(strip::kStopBitFrame, enable);
  ShowOwner(logic::id::kSumStopValue, enable);
  ShowOwner(logic::id::kSumStopLength, enable);
  // The "Disable" label is hidden only when enabling, after the value and length labels that
  // replace it are shown.
  if (enable) ShowOwner(logic::id::kSumStopDisable, false);
}

void Cdialogstopbit::ReadSettings(core::S_RadioSettings& s) const {
  s.stopBitEnable = page_.CurSel(id::kStopBitEnable);
}

}  // namespace kv::logic::pages
