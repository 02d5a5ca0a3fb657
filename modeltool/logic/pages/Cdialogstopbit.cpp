#include "Cdialogstopbit.h"

#include "PageIds.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::ui::pages {

void Cdialogstopbit::OnInitDialog() {
  page_.SetCurSel(id::kStopBitEnable, 0);  // "Disable "
  ShowOwner(strip::kStopBitFrame, false);
  ShowOwner(ui::id::kSumStopValue, false);
  ShowOwner(ui::id::kSumStopLength, false);
}

std::vector<Binding> Cdialogstopbit::Bindings() {
  return {{id::kStopBitEnable, Event::SelChange, [this] { OnCbnSelchangeStopBitEnable(); }}};
}

void Cdialogstopbit::OnCbnSelchangeStopBitEnable() {
  const bool enable = page_.CurSel(id::kStopBitEnable) == 1;
  if (!enable) {
    ShowOwner(ui::id::kSumStopDisable, true);
    SetOwnerText(ui::id::kSumStopDisable, "Disable");
  }
  ShowOwner(strip::kStopBitFrame, enable);
  ShowOwner(ui::id::kSumStopValue, enable);
  ShowOwner(ui::id::kSumStopLength, enable);
  if (enable) ShowOwner(ui::id::kSumStopDisable, false);
}

void Cdialogstopbit::ReadSettings(core::S_RadioSettings& s) const {
  s.stopBitEnable = page_.CurSel(id::kStopBitEnable);
}

}  // namespace kv::ui::pages
