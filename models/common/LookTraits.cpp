/*
 * Holds look bundles that a model's look applies to its ModelLook, each by appending template
 * edits or setting page and Direct panel fields. Bundles append to shared lists, so calling
 * several keeps each one's edits after those of earlier calls. Among the lists, only the key
 * page's is replaced, by ThreeKeyPages. ThreeKeyPages and DirectPictureInFrame both overwrite
 * direct.picture, so the later call wins.
 */
#include "LookTraits.h"

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/MainDialogTemplate.h"
#include "modeltool/ui/direct/DirectTemplate.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::models {

namespace {

using namespace logic::pages;  // the template edit makers
namespace mid = logic::id;
namespace pid = logic::pages::id;
namespace did = logic::direct::id;

// The sleep-time label right of the time to sleep ends before the picture.
constexpr int kSleepLabelWidth = 80;

void Append(std::vector<TemplateEdit>& to, const std::vector<TemplateEdit>& edits) {
  to.insert(to.end(), edits.begin(), edits.end());
}

}  // namespace

void PlainPageMessages(ui::ModelLook& look) {
  look.pages.rangeBoxIcon = false;
  look.pages.addrBoxOwnedByPage = false;
}

// Removes the five modulation and deviation controls, then closes the rest up into x columns 21,
// 135, 256, 381 and 501 on the first row and 21 and 135 on the second. Network and TX power thus
// sit under frequency and crystal.
void OokOnlyMainDialog(ui::ModelLook& look, int firstRow, int secondRow) {
  auto& e = look.mainTemplateEdits;
  for (int control : {mid::kModulation, mid::kModulationLabel, mid::kDeviation, mid::kDeviationLabel,
                      mid::kDeviationUnit}) {
    e.push_back(RemoveControl(control));
  }
  e.push_back(RelabelControl(mid::kDataRateLabel, "Data Rate (0.5-40Kbps)"));
  Append(e, ui::MoveBasicField(mid::kFrequencyLabel, mid::kFrequency, mid::kFrequencyUnit, 21, firstRow));
  Append(e, ui::MoveBasicField(mid::kXtalLabel, mid::kXtal, mid::kXtalUnit, 135, firstRow));
  Append(e, ui::MoveBasicField(mid::kDataRateLabel, mid::kDataRate, mid::kDataRateUnit, 256, firstRow));
  Append(e, ui::MoveBasicField(mid::kPaRampLabel, mid::kPaRamp, 0, 381, firstRow));
  Append(e, ui::MoveBasicField(mid::kPaCompensationLabel, mid::kPaCompensation, 0, 501, firstRow));
  Append(e, ui::MoveBasicField(mid::kNetworkLabel, mid::kNetwork, mid::kNetworkUnit, 21, secondRow));
  Append(e, ui::MoveBasicField(mid::kTxPowerLabel, mid::kTxPower, mid::kTxPowerUnit, 135, secondRow));
}

// Removes fourteen controls: the GPIO group, both GPIO lists with their labels, and the three
// power levels with a label and unit each. It then moves the channel step with its label and unit.
void MainDialogWithoutGpio(ui::ModelLook& look, int channelStepX, int channelStepY) {
  auto& e = look.mainTemplateEdits;
  for (int control : {mid::kGpioGroup, mid::kGpio0, mid::kGpio0Label, mid::kGpio1, mid::kGpio1Label,
                      mid::kPower1, mid::kPower1Label, mid::kPower1Unit, mid::kPower2,
                      mid::kPower2Label, mid::kPower2Unit, mid::kPower3, mid::kPower3Label,
                      mid::kPower3Unit}) {
    e.push_back(RemoveControl(control));
  }
  Append(e, ui::MoveBasicField(mid::kChannelStepLabel, mid::kChannelStep, mid::kChannelStepUnit,
                               channelStepX, channelStepY));
}

void ThreeKeyPages(ui::ModelLook& look, int sleepLabelId, int sleepX, int sleepY) {
  auto& main = look.mainTemplateEdits;
  main.push_back(RelabelControl(mid::kSumButtonMode, "General"));
  main.push_back(RelabelControl(mid::kSumDataSize, "8  bit"));

  PageLook& pages = look.pages;
  pages.package = PackageKind::Pins8;
  pages.keyPictures = KeyPictureSet::TwoKeyPins;
  // The key page's edits are assigned, not appended, so any edits an earlier bundle put there are
  // dropped.
  pages.keyTemplateId = 153;
  // Data inversion and scan wait time take the same place, x 98 at y 46 and 57. The grid area at
  // 11, 104 lies inside the group box's 4, 34, 245 by 140.
  pages.keyTemplateEdits = {
      MoveControl(pid::kKeyCodeGroup, 4, 34, 245, 140),
      MoveControl(pid::kOnOffButtonsLabel, 106, 4),
      MoveControl(pid::kOnOffButtons, 106, 18),
      MoveControl(pid::kDataSizeLabel, 13, 46),
      MoveControl(pid::kDataSize, 13, 57),
      MoveControl(pid::kDataSizeUnit, 66, 59),
      MoveControl(pid::kDataInvLabel, 98, 46),
      MoveControl(pid::kDataInv, 98, 57),
      MoveControl(pid::kScanWaitTimeLabel, 98, 46),
      MoveControl(pid::kScanWaitTime, 98, 57),
      MoveControl(pid::kScanWaitTimeUnit, 151, 59),
      MoveControl(pid::kKeyInvLabel, 187, 46),
      MoveControl(pid::kKeyInv, 187, 57),
      MoveControl(pid::kPictureArea, 319, 16, 206, 151),
      MoveControl(pid::kKeyGridArea, 11, 104, 234, 68),
  };
  // S1..S3 on the first row of the grid.
  const int columns[] = {16, 65, 117};
  // For key k, the label and edit share a column at y 82 and 92, and the prefix sits 10 units left
  // at 94. For example, S2 has its label and edit at 65 and its prefix at 55.
  for (int k = 0; k < 3; ++k) {
    pages.keyTemplateEdits.push_back(MoveControl(pid::kKeyCodeLabelFirst + k, columns[k], 82));
    pages.keyTemplateEdits.push_back(MoveControl(pid::kKeyCodePrefixFirst + k, columns[k] - 10, 94));
    pages.keyTemplateEdits.push_back(MoveControl(pid::kKeyCodeEdit[k], columns[k], 92));
  }

  DirectLook& direct = pages.direct;
  // With the mode and clock lists and their labels gone, the three lists moved below stack at x
  // 14, y 30, 81 and 134.
  for (int control : {did::kDirectMode, did::kDirectModeLabel, did::kClock, did::kClockLabel}) {
    direct.templateEdits.push_back(RemoveControl(control));
  }
  Append(direct.templateEdits, ui::direct::MoveDirectList(did::kTimeToSleep, 14, 30));
  Append(direct.templateEdits, ui::direct::MoveDirectList(did::kWayToEnterSleep, 14, 81));
  Append(direct.templateEdits, ui::direct::MoveDirectList(did::kWakeUpEdge, 14, 134));
  direct.templateEdits.push_back(MoveControl(did::kSleepTimeLabel, sleepX, sleepY, kSleepLabelWidth, 9));
  // The move names the label by its shared id, so it sits before the renumbering; the new id is
  // also kept in sleepLabelId.
  direct.templateEdits.push_back(RenumberControl(did::kSleepTimeLabel, sleepLabelId));
  direct.sleepLabelId = sleepLabelId;
  direct.picture = {912, 323, 400, 0, 380, 320, 0};
}

void RightHandColumn(ui::ModelLook& look, int top, int comHeight, int operationHeight) {
  Append(look.mainTemplateEdits, ui::MoveRightHandColumn(top, comHeight, operationHeight));
}

// Adds an empty Frame control; the picture place drops to zero size with the frame's id last.
// Example: left 498 starts the picture at W*498/996, half the width.
void DirectPictureInFrame(ui::ModelLook& look, int x, int y, int cx, int cy, int left) {
  DirectLook& direct = look.pages.direct;
  direct.templateEdits.push_back(AddControl(
      platform::MakeControl(did::kPictureFrame, platform::ControlKind::Frame, "", x, y, cx, cy)));
  direct.frameHiddenAtStart = did::kPictureFrame;
  direct.picture = {996, 323, left, 0, 0, 0, did::kPictureFrame};
}

}  // namespace kv::models
