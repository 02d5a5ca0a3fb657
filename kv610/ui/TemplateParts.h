#pragma once
// What the KV610 templates are written with: the platform's template names
// and a drop-down list with its entries.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

namespace kv::kv610::parts {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::MakeControl;
namespace st = platform::style;
using K = ControlKind;

inline ControlTemplate List(int id, int x, int y, int cx, int cy, std::vector<std::string> items = {},
                            std::uint32_t styles = st::kNone) {
  ControlTemplate c = MakeControl(id, K::ComboList, "", x, y, cx, cy, styles);
  c.items = std::move(items);
  return c;
}

}  // namespace kv::kv610::parts
