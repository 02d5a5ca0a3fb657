#include "models/Looks.h"
#include "models/common/DirectOnlyLook.h"
#include "models/common/LookTraits.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"

namespace kv::models {

// The LBD, LED, GPIO, power-level and channel-step controls are hidden (they
// keep their start values); the Direct panel follows the basic settings,
// with the COM group and the operation buttons on its right. The panel hides
// its Direct Mode list, so the tool runs asynchronous Direct mode.
const ui::ModelLook& Kv431pLook() {
  static const ui::ModelLook look = [] {
    namespace id = logic::id;
    using namespace logic::pages;
    ui::ModelLook l = DirectOnlyLook("KV431P", 450);
    l.scrollMaximum = 90;
    l.scrollPage = 7;
    l.hiddenControls = {
        id::kLbdGroup,        id::kLbdVolt,          id::kLbdVoltLabel,    id::kLbdVoltUnit,
        id::kLedGroup,        id::kLedEnable,        id::kLedEnableLabel,  id::kLedOutputLevel,
        id::kLedOutputLevelLabel, id::kLedFlicker,   id::kLedFlickerLabel, id::kLedCurrent,
        id::kLedCurrentLabel, id::kLedCurrentUnit,   id::kGpioGroup,       id::kGpio0,
        id::kGpio0Label,      id::kGpio1,            id::kGpio1Label,      id::kPower1,
        id::kPower1Label,     id::kPower1Unit,       id::kPower2,          id::kPower2Label,
        id::kPower2Unit,      id::kPower3,           id::kPower3Label,     id::kPower3Unit,
        id::kChannelStep,     id::kChannelStepLabel, id::kChannelStepUnit,
    };
    RightHandColumn(l, 95, 88, 239);
    const std::vector<TemplateEdit> edits = {
        MoveControl(id::kDirect, 21, 121),
        MoveControl(id::kPacket, 21, 133),
        MoveControl(id::kDirectPlace, 6, 153, 482, 224),
        MoveControl(id::kTabHostPlace, 8, 190),
        MoveControl(id::kPaintHiddenFrame, 161, 218),
    };
    l.mainTemplateEdits.insert(l.mainTemplateEdits.end(), edits.begin(), edits.end());
    // The Time to Sleep list takes the place of the hidden Direct Mode list.
    namespace did = logic::direct::id;
    l.pages.direct.templateEdits = {
        HideControl(did::kDirectMode),
        HideControl(did::kDirectModeLabel),
        MoveControl(did::kDirectMode, 14, 29),
        MoveControl(did::kDirectModeLabel, 14, 17),
        MoveControl(did::kTimeToSleep, 15, 29),
        MoveControl(did::kTimeToSleepLabel, 15, 19),
        MoveControl(did::kTimeToSleepUnit, 107, 31, 34, 9),  // ends before the sleep time
        MoveControl(did::kWayToEnterSleep, 15, 81),
        MoveControl(did::kWayToEnterSleepLabel, 14, 70),
        MoveControl(did::kWakeUpEdge, 14, 133),
        MoveControl(did::kWakeUpEdgeLabel, 14, 122),
        MoveControl(did::kClock, 141, 137),
        MoveControl(did::kClockLabel, 141, 126),
        MoveControl(did::kSleepTimeLabel, 142, 31, 100, 9),
    };
    // The 6-pin package when asynchronous; an imported synchronous mode
    // shows the 8-pin pictures of the chip family.
    l.pages.direct.pictures[0] = {PackageKind::Pins6, "", 492, 402};
    l.pages.direct.pictures[1].chipLabel = "KV427";
    l.pages.direct.pictures[2].chipLabel = "KV427";
    return l;
  }();
  return look;
}

}  // namespace kv::models
