#include "MainDialogTemplate.h"

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/core/SettingLists.h"

namespace kv::ui {

namespace {

using platform::ControlTemplate;
using platform::MakeControl;
using platform::DialogTemplate;
using platform::MenuItemTemplate;
using K = platform::ControlKind;

// Label, control and optional unit on one row of a settings group.
void AddField(std::vector<ControlTemplate>& rows, int labelId, const char* label, int controlId,
              K kind, int unitId, const char* unit, int y, int labelX, int labelW, int controlX,
              int controlW) {
  rows.push_back(MakeControl(labelId, K::Label, label, labelX, y + 2, labelW, 8));
  rows.push_back(MakeControl(controlId, kind, "", controlX, y, controlW, 12));
  if (unitId != 0) rows.push_back(MakeControl(unitId, K::Label, unit, controlX + controlW + 3, y + 2, 16, 8));
}

// The two columns of the "Basic Settings" group and its five rows.
struct FieldColumn {
  int labelX, labelWidth, controlX, controlWidth;
};
constexpr FieldColumn kBasicColumns[2] = {{14, 92, 108, 52}, {188, 86, 278, 46}};
constexpr int kBasicRows[5] = {18, 44, 70, 96, 122};

void AddBasicField(std::vector<ControlTemplate>& rows, int labelId, const char* label, int controlId,
                   K kind, int unitId, const char* unit, int column, int row) {
  const FieldColumn& c = kBasicColumns[column];
  AddField(rows, labelId, label, controlId, kind, unitId, unit, kBasicRows[row], c.labelX, c.labelWidth,
           c.controlX, c.controlWidth);
}

struct StripBlock {
  int button;
  const char* text;
  int frame;
  int upper;
  const char* upperText;
  int lowerFrame;
  int lower;
  const char* lowerText;
};

// List entries of the settings lists, taken from the one table of them.
void FillSettingListItems(std::vector<ControlTemplate>& rows, const core::ModelProfile& profile) {
  using core::SettingList;
  const SettingList lists[] = {
      SettingList::Modulation,          SettingList::PaRamp,         SettingList::PaCompensation,
      SettingList::TrxMatchingNetwork,  SettingList::TxPower,        SettingList::LbdVolt,
      SettingList::LedEnable,           SettingList::LedOutputLevel, SettingList::LedFlickerFrequency,
      SettingList::LedCurrentSelection, SettingList::Gpio0,          SettingList::Gpio1,
      SettingList::Power1,              SettingList::Power2,         SettingList::Power3,
  };
  const core::S_RadioSettings startSettings{};  // network "+13 ", TX power "+13 ", GPIOs "NA"
  for (SettingList list : lists) {
    const int controlId = core::SettingListControlId(list);
    for (ControlTemplate& row : rows) {
      if (row.id == controlId && row.kind == K::ComboList) {
        row.items = core::ListEntries(list, startSettings, profile);
      }
    }
  }
}

std::vector<MenuItemTemplate> MainMenuItems() {
  return {
      {0, "Select", {{logic::id::kMenuCatalogue, "Catalogue", {}}, {logic::id::kMenuClose, "Close", {}}}},
      {0,
       "Operation",
       {{logic::id::kMenuExport, "Export", {}},
        {logic::id::kMenuImport, "Import", {}},
        {logic::id::kMenuCustomBurn, "Custom Burn", {}}}},
      {0, "Help", {{logic::id::kMenuAbout, "About", {}}}},
  };
}

DialogTemplate BuildMain(const core::ModelProfile& profile) {
  DialogTemplate t;
  t.id = logic::id::kMainTemplate;
  t.caption = " " + profile.name;
  t.cx = 586;
  t.cy = 443;
  t.fontName = "Microsoft Sans Serif";
  t.fontPointSize = 9;
  t.minimizeBox = true;
  auto& r = t.controls;

  // Basic settings: two columns of five rows.
  r.push_back(MakeControl(logic::id::kBasicGroup, K::GroupBox, "Basic Settings", 7, 4, 340, 142));
  AddBasicField(r, logic::id::kFrequencyLabel, "Frequency (200-960MHz)", logic::id::kFrequency, K::Edit,
                logic::id::kFrequencyUnit, "MHz", 0, 0);
  AddBasicField(r, logic::id::kXtalLabel, "XTAL Frequency", logic::id::kXtal, K::Edit, logic::id::kXtalUnit, "MHz", 0, 1);
  AddBasicField(r, logic::id::kModulationLabel, "Modulation", logic::id::kModulation, K::ComboList, 0, "", 0, 2);
  AddBasicField(r, logic::id::kDataRateLabel, "Data Rate (0.5-300Kbps)", logic::id::kDataRate, K::Edit,
                logic::id::kDataRateUnit, "Kbps", 0, 3);
  AddBasicField(r, logic::id::kDeviationLabel, "Deviation", logic::id::kDeviation, K::Edit, logic::id::kDeviationUnit,
                "KHz", 0, 4);
  AddBasicField(r, logic::id::kPaRampLabel, "PA RAMP", logic::id::kPaRamp, K::ComboList, 0, "", 1, 0);
  AddBasicField(r, logic::id::kPaCompensationLabel, "PA Compensation", logic::id::kPaCompensation, K::ComboList, 0,
                "", 1, 1);
  AddBasicField(r, logic::id::kNetworkLabel, "TRx Matching Network ", logic::id::kNetwork, K::ComboList,
                logic::id::kNetworkUnit, "dBm", 1, 2);
  AddBasicField(r, logic::id::kTxPowerLabel, "TX Power", logic::id::kTxPower, K::ComboList, logic::id::kTxPowerUnit, "dBm",
                1, 3);
  AddBasicField(r, logic::id::kChannelStepLabel, "Channel Step", logic::id::kChannelStep, K::Edit,
                logic::id::kChannelStepUnit, "MHz", 1, 4);

  // LBD, LED and GPIO groups on the right.
  r.push_back(MakeControl(logic::id::kLbdGroup, K::GroupBox, "LBD Setting", 352, 4, 227, 32));
  AddField(r, logic::id::kLbdVoltLabel, "Volt", logic::id::kLbdVolt, K::ComboList, logic::id::kLbdVoltUnit, "V", 17, 357, 62,
           420, 40);

  r.push_back(MakeControl(logic::id::kLedGroup, K::GroupBox, "LED Settings", 352, 38, 227, 50));
  AddField(r, logic::id::kLedEnableLabel, "LED Enable", logic::id::kLedEnable, K::ComboList, 0, "", 51, 357, 62, 420,
           40);
  AddField(r, logic::id::kLedOutputLevelLabel, "Output Level", logic::id::kLedOutputLevel, K::ComboList, 0, "", 51,
           464, 60, 526, 34);
  AddField(r, logic::id::kLedFlickerLabel, "Flicker Frequency", logic::id::kLedFlicker, K::ComboList, 0, "", 69, 357,
           62, 420, 40);
  AddField(r, logic::id::kLedCurrentLabel, "Current Selection", logic::id::kLedCurrent, K::ComboList,
           logic::id::kLedCurrentUnit, "mA", 69, 464, 60, 526, 34);

  r.push_back(MakeControl(logic::id::kGpioGroup, K::GroupBox, "GPIO Settings", 352, 90, 227, 56));
  AddField(r, logic::id::kGpio0Label, "GPIO 0", logic::id::kGpio0, K::ComboList, 0, "", 103, 357, 28, 387, 60);
  AddField(r, logic::id::kGpio1Label, "GPIO 1", logic::id::kGpio1, K::ComboList, 0, "", 103, 464, 28, 494, 60);
  // Three blocks of 74 units: the label's whole text, a list wide enough for
  // "10", "dBm", and room before the next block and the group's border.
  AddField(r, logic::id::kPower1Label, "Power1", logic::id::kPower1, K::ComboList, logic::id::kPower1Unit, "dBm", 124, 356,
           26, 384, 24);
  AddField(r, logic::id::kPower2Label, "Power2", logic::id::kPower2, K::ComboList, logic::id::kPower2Unit, "dBm", 124, 430,
           26, 458, 24);
  AddField(r, logic::id::kPower3Label, "Power3", logic::id::kPower3, K::ComboList, logic::id::kPower3Unit, "dBm", 124, 504,
           26, 532, 24);

  // Mode radios and the packet strip.
  r.push_back(MakeControl(logic::id::kPacket, K::Radio, "Packet", 12, 158, 42, 10, platform::style::kGroup));
  r.push_back(MakeControl(logic::id::kDirect, K::Radio, "Direct", 12, 178, 42, 10));
  const StripBlock strip[] = {
      {logic::id::kStripPreamble, "Preamble", 1194, logic::id::kSumPreambleValue, "0x55", 1208,
       logic::id::kSumPreambleLength, "16 byte"},
      {logic::id::kStripHeadSync, "Head / Sync", 1195, logic::id::kSumSyncValue, "Static", 1209,
       logic::id::kSumSyncLength, "Static"},
      {logic::id::kStripIdAddr, "ID / ADDR", 1197, logic::id::kSumIdValue, "Static", 1210, logic::id::kSumIdLength,
       "Static"},
      {logic::id::kStripKeyValue, "Key Value", 1198, logic::id::kSumButtonMode, "Normal", 1211,
       logic::id::kSumDataSize, "7 bit"},
      {logic::id::kStripLbd, "LBD Status", 1199, logic::id::kSumLbdStatus, "Static", 1207, logic::id::kSumLbdBits,
       "Static"},
      {logic::id::kStripStopBit, "Stop Bit", 1200, logic::id::kSumStopValue, "Static", 1212, logic::id::kSumStopLength,
       "32 bit"},
  };
  int x = 58;
  for (const StripBlock& b : strip) {
    r.push_back(MakeControl(b.frame, K::Frame, "", x, 150, 84, 48));
    r.push_back(MakeControl(b.button, K::PushButton, b.text, x + 3, 153, 78, 14, platform::style::kOwnerDraw));
    r.push_back(MakeControl(b.upper, K::Label, b.upperText, x + 3, 170, 78, 9));
    r.push_back(MakeControl(b.lowerFrame, K::Frame, "", x + 3, 182, 78, 13));
    if (b.button == logic::id::kStripStopBit) {
      // The stop bit shows its length and its enable state side by side.
      r.push_back(MakeControl(b.lower, K::Label, b.lowerText, x + 5, 184, 36, 9));
      r.push_back(MakeControl(logic::id::kSumStopDisable, K::Label, "Disable", x + 43, 184, 36, 9));
    } else {
      r.push_back(MakeControl(b.lower, K::Label, b.lowerText, x + 5, 184, 74, 9));
    }
    x += 87;
  }

  // Places of the tab host and the Direct panel (their windows are laid over them).
  r.push_back(MakeControl(logic::id::kTabHostPlace, K::Frame, "", 7, 202, 560, 192, platform::style::kHidden));
  r.push_back(MakeControl(logic::id::kDirectPlace, K::Frame, "", 7, 202, 521, 172, platform::style::kHidden));
  r.push_back(MakeControl(logic::id::kPaintHiddenFrame, K::Frame, "", 568, 202, 11, 192));

  // Lower area: COM group, working mode, CRC and the operation buttons.
  r.push_back(MakeControl(logic::id::kLowerGroup, K::GroupBox, "", 7, 396, 572, 44, platform::style::kGroup));
  r.push_back(MakeControl(logic::id::kComGroup, K::GroupBox, "COM Setting", 12, 402, 152, 34));
  r.push_back(MakeControl(logic::id::kPort, K::ComboList, "", 18, 416, 72, 12));
  r.push_back(MakeControl(logic::id::kConnect, K::PushButton, "Connect", 96, 415, 62, 14));
  ControlTemplate mode = MakeControl(logic::id::kWorkingMode, K::ComboList, "", 170, 416, 52, 12);
  for (std::string_view entry : core::WorkingModeEntries()) mode.items.emplace_back(entry);
  r.push_back(mode);
  r.push_back(MakeControl(logic::id::kCrc, K::Label, "CRC:", 228, 418, 70, 8));
  r.push_back(MakeControl(logic::id::kOperationGroup, K::GroupBox, "", 300, 402, 274, 34));
  // One working mode shows SET and SEND ONCE, another BURN OTP, another DOWNLOAD:
  // the buttons of different modes share places.
  const int slot[] = {306, 372, 438};
  r.push_back(MakeControl(logic::id::kSet, K::PushButton, "SET", slot[0], 415, 62, 14));
  r.push_back(MakeControl(logic::id::kSendOnce, K::PushButton, "SEND ONCE", slot[1], 415, 62, 14));
  r.push_back(MakeControl(logic::id::kRead, K::PushButton, "READ", slot[2], 415, 62, 14));
  r.push_back(MakeControl(logic::id::kBurnOtp, K::PushButton, "BURN OTP", slot[0], 415, 62, 14));
  r.push_back(MakeControl(logic::id::kReadOtp, K::PushButton, "READ OTP", slot[1], 415, 62, 14));
  r.push_back(MakeControl(logic::id::kDownload, K::PushButton, "DOWNLOAD", slot[0], 415, 62, 14));
  FillSettingListItems(r, profile);
  t.menu = MainMenuItems();
  return t;
}

}  // namespace

std::vector<logic::pages::TemplateEdit> MoveBasicField(int labelId, int controlId, int unitId, int column,
                                                int row) {
  std::vector<ControlTemplate> placed;
  AddBasicField(placed, labelId, "", controlId, K::Edit, unitId, "", column, row);
  std::vector<logic::pages::TemplateEdit> edits;
  for (const ControlTemplate& c : placed) edits.push_back(logic::pages::MoveControl(c.id, c.x, c.y, c.cx, c.cy));
  return edits;
}

DialogTemplate AboutTemplate() {
  DialogTemplate t;
  t.id = logic::id::kAboutTemplate;
  t.caption = "About";
  t.cx = 190;
  t.cy = 70;
  t.controls = {
      MakeControl(logic::id::kIcon, K::Picture, "", 12, 12, 21, 20),
      MakeControl(-1, K::Label, "Tarnel_V2.4", 42, 12, 140, 9),
      MakeControl(-1, K::Label, "版权所有 (C) 2018-2026 Calvenor", 42, 25, 140, 9),
      MakeControl(-1, K::Label, "Calvenor 微电子有限公司", 42, 38, 140, 9),
      MakeControl(logic::id::kAboutOk, K::PushButton, "确定", 133, 50, 50, 14, platform::style::kDefault),
  };
  return t;
}

DialogTemplate MainDialogTemplate(const core::ModelProfile& profile, const ModelLook& look) {
  DialogTemplate t = BuildMain(profile);
  logic::pages::ApplyTemplateEdits(t, look.mainTemplateEdits);
  return t;
}

}  // namespace kv::ui
