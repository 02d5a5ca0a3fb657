#pragma once
// What an import does to the windows, as data: the controls it sets and the
// handlers it runs, in order. The window layer replays the steps on its
// controls; ApplyImportSteps replays them on a settings record.
#include <string>
#include <vector>

#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RegisterImage.h"
#include "modeltool/core/SettingLists.h"
#include "ImportRecord.h"

namespace kv::header {

// Edit fields an import writes.
enum class TextField {
  Frequency,       // main dialog 1036
  XtalFrequency,   // 1037
  DataRate,        // 1040
  Deviation,       // 1041
  ChannelStep,     // 1053
  GroupNumber,     // Basic 1095
  HoppingNumber,   // Basic 1094
  PacketNumber,    // Basic 1097
  GroupInterval,   // Basic 1221
  Code0,           // Basic 1056
  Code1,           // Basic 1057
  PreambleLength,  // Preamble 1094 (its text change runs)
  SyncLength,      // Head/Sync 1094 (its text change runs: the value becomes "0")
  SyncValue,       // Head/Sync 1007
  IdLength,        // ID/ADDR 1094 (its text change runs: the value becomes "0")
  IdValue,         // ID/ADDR 1008
  KeyCode,         // Key Value S1..S15, by keyIndex
};

// Handlers an import runs after setting controls, as a user's change would.
enum class ImportHandler {
  ClickedDirect,            // main dialog: new Direct panel, GPIO lists reset
  ClickedPacket,            // main dialog: new tab host (page defaults), GPIO lists reset
  ModulationChanged,
  MatchingNetworkChanged,
  FillPaLevelLists,
  LedEnableChanged,
  UpdatePaPowerControls,
  AutoFreqHopChanged,       // Basic
  PacketRulesChanged,       // Basic: Time-Out to Sleep enabled only for "Keep "
  CodeLengthChanged,        // Basic
  Code0KillFocus,           // Basic
  Code1KillFocus,           // Basic
  PreambleEnableChanged,
  PreambleLengthChanged,
  PreambleValueChanged,
  SyncEnableChanged,
  StopBitEnableChanged,
  AddrLengthChanged,
  ButtonModeChanged,        // Key Value
  DataSizeChanged,          // Key Value
  LbdEnableChanged,
  LbdDataSelectorChanged,
  DirectModeChanged,        // Direct panel
  DirectPanelRepaint,
};

enum class StepAction {
  CheckModeRadio,   // `direct`: check "Direct" 1061 and uncheck "Packet" 1064, or the reverse
  SelectIndex,      // `list`, `index` (an index outside the list leaves no selection)
  SetText,          // `field` (`keyIndex` for KeyCode), `text`
  RunHandler,       // `handler`
  SendClockPin,     // WM_CLOCK_PIN(wParam, lParam) to the main dialog
};

struct S_ApplyStep {
  StepAction action = StepAction::RunHandler;
  bool direct = false;
  core::SettingList list = core::SettingList::Modulation;
  int index = core::kNoSelection;
  TextField field = TextField::Frequency;
  int keyIndex = 0;
  std::string text;
  ImportHandler handler = ImportHandler::ClickedPacket;
  int wParam = 0;
  int lParam = 0;
};

// The steps that set the windows back from an imported image, in order.
// `current` gives what a step keeps (the crystal when the header has no
// positive one). A control of the main dialog or the Direct panel whose source
// registers all lack a row in the file (`present`) keeps its value. The
// record's control texts are filled as the steps write them.
std::vector<S_ApplyStep> BuildImportSteps(const core::RegisterImage& image,
                                          const core::RegisterRows& present,
                                          const core::ModelProfile& profile,
                                          const core::S_RadioSettings& current,
                                          S_ImportRecord& record);

// What replaying the steps does with each kind of step; a replay on the
// settings record and one on the windows implement it.
class StepReplay {
 public:
  virtual ~StepReplay() = default;

  void ReplayAll(const std::vector<S_ApplyStep>& steps) {
    for (const S_ApplyStep& step : steps) Replay(step);
  }

  void Replay(const S_ApplyStep& step) {
    switch (step.action) {
      case StepAction::CheckModeRadio: CheckMode(step.direct); break;
      case StepAction::SelectIndex: Select(step.list, step.index); break;
      case StepAction::SetText: SetText(step); break;
      case StepAction::RunHandler: Run(step.handler); break;
      case StepAction::SendClockPin: ClockPin(step.wParam, step.lParam); break;
    }
  }

 protected:
  virtual void CheckMode(bool direct) = 0;
  virtual void Select(core::SettingList list, int index) = 0;
  virtual void SetText(const S_ApplyStep& step) = 0;
  virtual void Run(ImportHandler handler) = 0;
  virtual void ClockPin(int wParam, int lParam) = 0;
};

// Replays the steps on a settings record, with the effects their handlers
// have on settings (page defaults, list refills, texts the handlers write).
void ApplyImportSteps(const std::vector<S_ApplyStep>& steps, const core::ModelProfile& profile,
                      core::S_RadioSettings& settings);

}  // namespace kv::header
