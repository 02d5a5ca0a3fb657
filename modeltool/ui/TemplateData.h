#pragma once
// Dialog templates and menus as plain data: controls with their ids, texts,
// list items and positions in dialog units. The windowing layer builds the
// windows from these rows.
#include <string>
#include <vector>

namespace kv::ui {

enum class ControlKind { Group, Label, Edit, List, Radio, Button, OwnerButton, Frame };

struct ControlRow {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string text;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  std::vector<std::string> items;  // list entries in template order
  bool visible = true;
  bool enabled = true;
};

struct TemplateData {
  int id = 0;
  std::string caption;
  int width = 0, height = 0;  // dialog units
  std::string fontFace;
  int fontPoints = 0;
  std::vector<ControlRow> controls;
};

struct MenuItemRow {
  int id = 0;
  std::string text;
};

struct MenuPopupRow {
  std::string text;
  std::vector<MenuItemRow> items;
};

struct MenuData {
  int id = 0;
  std::vector<MenuPopupRow> popups;
};

}  // namespace kv::ui
