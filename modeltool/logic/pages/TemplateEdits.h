#pragma once
// A model's changes to a shared dialog template, as data: controls removed,
// hidden, moved or relabelled by id, and controls added.
#include <vector>

#include "shared/templates/DialogTemplate.h"

namespace kv::logic::pages {

struct TemplateEdit {
  enum class Kind { Remove, Hide, Move, Relabel, Renumber, Add };
  Kind kind = Kind::Remove;
  int id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // Move: new place; cx, cy 0 keep the size
  std::string text;                  // Relabel
  int newId = 0;                     // Renumber
  templates::ControlTemplate control; // Add (appended)
};

inline TemplateEdit MakeEdit(TemplateEdit::Kind kind, int id) {
  TemplateEdit e;
  e.kind = kind;
  e.id = id;
  return e;
}
inline TemplateEdit RemoveControl(int id) { return MakeEdit(TemplateEdit::Kind::Remove, id); }
inline TemplateEdit HideControl(int id) { return MakeEdit(TemplateEdit::Kind::Hide, id); }
inline TemplateEdit MoveControl(int id, int x, int y, int cx = 0, int cy = 0) {
  TemplateEdit e = MakeEdit(TemplateEdit::Kind::Move, id);
  e.x = x;
  e.y = y;
  e.cx = cx;
  e.cy = cy;
  return e;
}
inline TemplateEdit RelabelControl(int id, std::string text) {
  TemplateEdit e = MakeEdit(TemplateEdit::Kind::Relabel, id);
  e.text = std::move(text);
  return e;
}
inline TemplateEdit RenumberControl(int id, int newId) {
  TemplateEdit e = MakeEdit(TemplateEdit::Kind::Renumber, id);
  e.newId = newId;
  return e;
}
inline TemplateEdit AddControl(templates::ControlTemplate control) {
  TemplateEdit e = MakeEdit(TemplateEdit::Kind::Add, control.id);
  e.control = std::move(control);
  return e;
}

// Applies the edits in order; an edit naming an id the template lacks changes
// nothing (every control with that id is edited).
void ApplyTemplateEdits(templates::DialogTemplate& dialog, const std::vector<TemplateEdit>& edits);

}  // namespace kv::logic::pages
