#include "DirectTemplate.h"

#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/core/SettingLists.h"

namespace kv::ui::direct {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::MakeControl;
namespace st = platform::style;

ControlTemplate List(int controlId, core::SettingList list, int x, int y, int cx,
                     std::uint32_t styles = st::kNone) {
  ControlTemplate c = MakeControl(controlId, ControlKind::ComboList, "", x, y, cx, 80, styles);
  for (std::string_view entry : core::FixedListEntries(list)) c.items.emplace_back(entry);
  return c;
}

}  // namespace

platform::DialogTemplate DirectPanelTemplate(const logic::pages::PageLook& look) {
  platform::DialogTemplate t;
  t.id = logic::direct::id::kDirectTemplate;
  t.cx = 521;
  t.cy = 172;
  t.child = true;
  auto& c = t.controls;
  using core::SettingList;
  // Settings on the left; the package picture takes the right half.
  c.push_back(MakeControl(logic::direct::id::kDirectModeLabel, ControlKind::Label, "Direct Mode", 15, 13, 110, 9));
  c.push_back(List(logic::direct::id::kDirectMode, SettingList::DirectModeSync, 15, 24, 110));
  c.push_back(MakeControl(logic::direct::id::kClockLabel, ControlKind::Label, "Clock", 140, 13, 60, 9, st::kHidden));
  c.push_back(List(logic::direct::id::kClock, SettingList::ClockPin, 140, 24, 70, st::kHidden));
  c.push_back(MakeControl(-1, ControlKind::Label, "Time to Sleep", 15, 45, 110, 9));
  c.push_back(List(logic::direct::id::kTimeToSleep, SettingList::TimeToSleep, 15, 56, 60));
  c.push_back(MakeControl(-1, ControlKind::Label, "symbols", 80, 58, 40, 9));
  c.push_back(MakeControl(-1, ControlKind::Label, "Way to Enter Sleep", 15, 77, 110, 9));
  c.push_back(List(logic::direct::id::kWayToEnterSleep, SettingList::WayToEnterSleep, 15, 88, 150));
  c.push_back(MakeControl(-1, ControlKind::Label, "Edge for Wake-up", 15, 109, 110, 9));
  c.push_back(List(logic::direct::id::kWakeUpEdge, SettingList::WakeUpEdge, 15, 120, 150));
  c.push_back(MakeControl(logic::direct::id::kSleepTimeLabel, ControlKind::Label, "[ Sleep Time: ", 15, 145, 200, 9));
  logic::pages::ApplyTemplateEdits(t, look.direct.templateEdits);
  return t;
}

}  // namespace kv::ui::direct
