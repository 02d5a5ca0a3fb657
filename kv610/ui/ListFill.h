#pragma once
// Filling a drop-down list of a KV610 window from a list of texts.
#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace kv::kv610 {

// The list holds exactly items, with entry select chosen.
inline void FillList(platform::Dialog& d, int listId, const std::vector<std::string>& items, int select) {
  d.ResetContent(listId);
  for (const auto& item : items) d.AddString(listId, item);
  d.SetCurSel(listId, select);
}

// The same, keeping the entry chosen before.
inline void RefillList(platform::Dialog& d, int listId, const std::vector<std::string>& items) {
  FillList(d, listId, items, d.CurSel(listId));
}

}  // namespace kv::kv610
