/*
 * Builds the Direct-mode panel's template from a table of lists, each placed with its label above
 * it and any unit to its right, then applies the look's edits. MoveDirectList produces edits that
 * keep the same arrangement when a list moves.
 */
#include "DirectTemplate.h"

#include <algorithm>
#include <iterator>

#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/core/SettingLists.h"

namespace kv::ui::direct {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::MakeControl;
namespace st = platform::style;
namespace did = logic::direct::id;

// A drop-down list control, 80 units tall, filled with the fixed entries of the given setting
// list.
ControlTemplate List(int controlId, core::SettingList list, int x, int y, int cx,
                     std::uint32_t styles = st::kNone) {
  ControlTemplate c = MakeControl(controlId, ControlKind::ComboList, "", x, y, cx, 80, styles);
  for (std::string_view entry : core::FixedListEntries(list)) c.items.emplace_back(entry);
  return c;
}

// A list's label stands above it; the time to sleep has its unit on its right.
constexpr int kLabelAbove = 11;
// These offsets tie the label and unit to their list. For example, Time to Sleep at x 15, y 56
// with width 60 gets its label at y 45 and its unit at x 80, y 58.
constexpr int kUnitRight = 5, kUnitBelow = 2;

// The panel's lists: ids, label, unit (0 for none) and widths.
struct DirectList {
  int list, label, unit;
  int width, labelWidth;
};
constexpr DirectList kLists[] = {
    {did::kDirectMode, did::kDirectModeLabel, 0, 110, 110},
    {did::kTimeToSleep, did::kTimeToSleepLabel, did::kTimeToSleepUnit, 60, 110},
    {did::kWayToEnterSleep, did::kWayToEnterSleepLabel, 0, 150, 110},
    {did::kWakeUpEdge, did::kWakeUpEdgeLabel, 0, 150, 110},
    {did::kClock, did::kClockLabel, 0, 70, 60},
};

// nullptr for an id that is no list of the panel.
const DirectList* ListOf(int listId) {
  const DirectList* list =
      std::find_if(std::begin(kLists), std::end(kLists), [&](const DirectList& l) { return l.list == listId; });
  return list != std::end(kLists) ? list : nullptr;
}

// The list with its label (and unit) at x, y.
void AddList(std::vector<ControlTemplate>& c, int listId, const char* label, core::SettingList items, int x, int y,
             std::uint32_t styles = st::kNone) {
  // listId must be one of the ids in kLists.
  const DirectList& list = *ListOf(listId);
  c.push_back(MakeControl(list.label, ControlKind::Label, label, x, y - kLabelAbove, list.labelWidth, 9, styles));
  c.push_back(List(listId, items, x, y, list.width, styles));
  if (list.unit != 0) {
    c.push_back(MakeControl(list.unit, ControlKind::Label, "symbols", x + list.width + kUnitRight, y + kUnitBelow, 40, 9));
  }
}

}  // namespace

platform::DialogTemplate DirectPanelTemplate(const logic::pages::PageLook& look) {
  platform::DialogTemplate t;
  t.id = did::kDirectTemplate;
  t.cx = 521;
  t.cy = 172;
  t.child = true;
  auto& c = t.controls;
  using core::SettingList;
  // Settings on the left; the package picture takes the right half.
  AddList(c, did::kDirectMode, "Direct Mode", SettingList::DirectModeSync, 15, 24);
  // The Clock list and its label both start hidden, because the same styles are passed to each of
  // them.
  AddList(c, did::kClock, "Clock", SettingList::ClockPin, 140, 24, st::kHidden);
  AddList(c, did::kTimeToSleep, "Time to Sleep", SettingList::TimeToSleep, 15, 56);
  AddList(c, did::kWayToEnterSleep, "Way to Enter Sleep", SettingList::WayToEnterSleep, 15, 88);
  AddList(c, did::kWakeUpEdge, "Edge for Wake-up", SettingList::WakeUpEdge, 15, 120);
  c.push_back(MakeControl(did::kSleepTimeLabel, ControlKind::Label, "[ Sleep Time: ", 15, 145, 200, 9));
  // Applied only after every control has been added to the template.
  logic::pages::ApplyTemplateEdits(t, look.direct.templateEdits);
  return t;
}

std::vector<logic::pages::TemplateEdit> MoveDirectList(int listId, int x, int y) {
  using logic::pages::MoveControl;
  const DirectList* list = ListOf(listId);
  // An id outside the table yields an empty edit list.
  if (list == nullptr) return {};
  // Uses the same offsets as AddList, so a moved list keeps its label 11 units above it and its
  // unit 5 units past its right edge.
  std::vector<logic::pages::TemplateEdit> edits = {MoveControl(list->list, x, y),
                                                   MoveControl(list->label, x, y - kLabelAbove)};
  if (list->unit != 0) edits.push_back(MoveControl(list->unit, x + list->width + kUnitRight, y + kUnitBelow));
  return edits;
}

}  // namespace kv::ui::direct
