#pragma once
// Dialog templates as plain data: controls with their ids, kinds, texts, list
// entries, places and styles. No Qt here, so templates are written as data and
// the Qt-free page rules can edit them. Places and sizes are in dialog units
// (see platform/DialogUnits.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kv::templates {

enum class ControlKind {
  Label,        // static text
  Frame,        // static frame or rectangle, no text
  Picture,      // static picture (the dialog sets the image)
  GroupBox,     // frame with a caption; not a container
  Edit,         // single-line edit
  ComboList,    // drop-down list (no typing)
  PushButton,
  Radio,        // auto radio button
  CheckBox,     // auto check box
  ReportList,   // list control in report view (columns, cells)
  Tab,          // tab control; pages are child dialogs placed on it
  Progress,     // progress bar
};

// Style flags of a control (combine with |).
namespace style {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kHidden = 1u << 0;     // not visible at start
inline constexpr std::uint32_t kDisabled = 1u << 1;   // disabled at start
inline constexpr std::uint32_t kReadOnly = 1u << 2;   // edit: read-only
inline constexpr std::uint32_t kGroup = 1u << 3;      // starts a new radio group
inline constexpr std::uint32_t kOwnerDraw = 1u << 4;  // button drawn by its class (ButtonControl::DrawItem)
inline constexpr std::uint32_t kCenter = 1u << 5;     // label / edit text centred
inline constexpr std::uint32_t kRight = 1u << 6;      // label / edit text right-aligned
inline constexpr std::uint32_t kBorder = 1u << 7;     // label or frame with a sunken border
inline constexpr std::uint32_t kDefault = 1u << 8;    // default push button (drawn as default only)
inline constexpr std::uint32_t kNoTabStop = 1u << 9;
inline constexpr std::uint32_t kFlat = 1u << 10;       // push button drawn flat
inline constexpr std::uint32_t kEtched = 1u << 11;     // frame: an etched line (across when wider than high)
inline constexpr std::uint32_t kUpperCase = 1u << 12;  // edit: typed letters become upper case
inline constexpr std::uint32_t kLink = 1u << 13;       // label: its text is a web address opened on click
}  // namespace style

struct ControlTemplate {
  int id = 0;  // -1 (or any id used twice) for labels nobody addresses
  ControlKind kind = ControlKind::Label;
  std::string text;  // UTF-8 caption or edit text
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::uint32_t styles = style::kNone;
  int maxLength = 0;                // edit: typing limit in characters, 0 = none
  std::vector<std::string> items;   // list entries in template order; tab texts
};

// One control at a rectangle in dialog units.
inline ControlTemplate MakeControl(int id, ControlKind kind, std::string text, int x, int y, int cx,
                                   int cy, std::uint32_t styles = style::kNone) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  c.styles = styles;
  return c;
}

// A menu item: a command (id != 0, no children), a separator (id 0, empty
// text, no children) or a popup (children).
struct MenuItemTemplate {
  int id = 0;
  std::string text;
  std::vector<MenuItemTemplate> items;
};

struct DialogTemplate {
  int id = 0;                // resource number, for diagnostics
  std::string caption;       // UTF-8 window caption
  int cx = 0, cy = 0;        // client size in dialog units
  std::string fontName = "Microsoft Sans Serif";
  int fontPointSize = 9;     // decides the base units
  bool child = false;        // child dialog (page, panel) or top-level window
  bool minimizeBox = false;  // top-level: minimise box in the caption
  std::vector<ControlTemplate> controls;  // in creation (z and tab) order
  std::vector<MenuItemTemplate> menu;     // top-level menu bar; empty = none
  std::vector<int> grayedCommands;        // menu commands shown greyed (never chosen)
};

}  // namespace kv::templates
