/*
 * Applies a model's template edits to a dialog template's control list in list order, so each edit
 * sees the results of earlier ones. For example, a Move placed after a Renumber must name the new
 * id. Remove and Add change the list itself, and the other kinds change matching controls in
 * place.
 */
#include "TemplateEdits.h"

#include <algorithm>

namespace kv::logic::pages {

void ApplyTemplateEdits(templates::DialogTemplate& dialog, const std::vector<TemplateEdit>& edits) {
  auto& controls = dialog.controls;
  for (const TemplateEdit& edit : edits) {
    using Kind = TemplateEdit::Kind;
    if (edit.kind == Kind::Remove) {
      // Removes every control carrying the id, not just the first.
      std::erase_if(controls, [&](const templates::ControlTemplate& c) { return c.id == edit.id; });
      continue;
    }
    if (edit.kind == Kind::Add) {
      // Appended at the end, whatever controls already use its id.
      controls.push_back(edit.control);
      continue;
    }
    for (templates::ControlTemplate& c : controls) {
      if (c.id != edit.id) continue;
      switch (edit.kind) {
        case Kind::Hide: c.styles |= templates::style::kHidden; break;
        case Kind::Move:
          c.x = edit.x;
          c.y = edit.y;
          // A zero or negative size keeps the control's current width or height.
          if (edit.cx > 0) c.cx = edit.cx;
          if (edit.cy > 0) c.cy = edit.cy;
          break;
        case Kind::Relabel: c.text = edit.text; break;
        case Kind::Renumber: c.id = edit.newId; break;
        // Already handled above; listed so the switch names every kind.
        case Kind::Remove:
        case Kind::Add: break;
      }
    }
  }
}

}  // namespace kv::logic::pages
