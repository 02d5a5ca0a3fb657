/*
 * Drives the LBD Status page. The enable combo (index 1 enables) switches the data selector on or
 * off and shows or hides the owner's LBD summary and frame. The selector then picks the summary
 * texts.
 */
#include "Cdialoglbd.h"

#include "PageIds.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

void Cdialoglbd::OnInitDialog() {
  page_.SetCurSel(id::kLbdEnable, 0);  // "Disable"
  // Running the handler makes the selector, summary and frame match "Disable" from the start.
  OnCbnSelchangeLbdEnable();
  page_.SetCurSel(id::kLbdDataSelector, 0);
}

std::vector<Binding> Cdialoglbd::Bindings() {
  return {
      {id::kLbdEnable, Event::SelChange, [this] { OnCbnSelchangeLbdEnable(); }},
      {id::kLbdDataSelector, Event::SelChange, [this] { OnCbnSelchangeDataSelector(); }},
  };
}

void Cdialoglbd::OnCbnSelchangeLbdEnable() {
  const bool enable = page_.CurSel(id::kLbdEnable) == 1;
  page_.Enable(id::kLbdDataSelector, enable);
  page_.Enable(id::kLbdDataSelectorLabel, enable);
  if (!enable) {
    SetOwnerText(logic::id::kSumLbdBits, "Disable");
    ShowOwner(logic::id::kSumLbdStatus, false);
    ShowOwner(strip::kLbdFrame, false);
    return;
  }
  ShowOwner(logic::id::kSumLbdStatus, true);
  ShowOwner(strip::kLbdFrame, true);
  OnCbnSelchangeDataSelector();
}

void Cdialoglbd::OnCbnSelchangeDataSelector() {
  const int selector = page_.CurSel(id::kLbdDataSelector);
  // Only indexes 0 and 1 change the summary; any other value leaves it as it was.
  if (selector == 0) {
    SetOwnerText(logic::id::kSumLbdBits, "1 bit");
    SetOwnerText(logic::id::kSumLbdStatus, "LBD status");
  } else if (selector == 1) {
    SetOwnerText(logic::id::kSumLbdBits, "4 bit");
    SetOwnerText(logic::id::kSumLbdStatus, "Volt value");
  }
}

void Cdialoglbd::ReadSettings(core::S_RadioSettings& s) const {
  s.lbdEnable = page_.CurSel(id::kLbdEnable);
  s.lbdDataSelector = page_.CurSel(id::kLbdDataSelector);
}

}  // namespace kv::logic::pages
