#include "MainDialogTemplate.h"

#include <algorithm>

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/core/SettingLists.h"

namespace kv::ui {

namespace {

using platform::ControlTemplate;
using platform::MakeControl;
using platform::DialogTemplate;
using platform::MenuItemTemplate;
using K = platform::ControlKind;

// A setting: its label above its control, the unit (if any) right of the
// control. x, y is the control's place; every part of it lies within
// `width` units from x, so a field never reaches the next column.
struct FieldPlace {
  int x, y, controlWidth;
};
constexpr int kLabelAbove = 11;  // the label's top above the control's
constexpr int kLabelHeight = 8;
constexpr int kControlHeight = 12;
constexpr int kUnitGap = 5;
constexpr int kUnitWidth = 16;

std::vector<ControlTemplate> Field(int labelId, const char* label, int controlId, K kind, int unitId,
                                   const char* unit, FieldPlace at, int width) {
  std::vector<ControlTemplate> parts;
  parts.push_back(MakeControl(labelId, K::Label, label, at.x, at.y - kLabelAbove, width, kLabelHeight));
  parts.push_back(MakeControl(controlId, kind, "", at.x, at.y, at.controlWidth, kControlHeight));
  if (unitId != 0) {
    parts.push_back(MakeControl(unitId, K::Label, unit, at.x + at.controlWidth + kUnitGap, at.y + 2,
                                kUnitWidth, kLabelHeight));
  }
  return parts;
}

void AddField(std::vector<ControlTemplate>& rows, int labelId, const char* label, int controlId, K kind,
              int unitId, const char* unit, FieldPlace at, int width) {
  for (ControlTemplate& c : Field(labelId, label, controlId, kind, unitId, unit, at, width)) {
    rows.push_back(std::move(c));
  }
}

// The "Basic Settings" group spans the dialog; its settings stand in two rows
// at five columns.
constexpr int kBasicGroupRight = 574;
constexpr int kBasicColumns[5] = {21, 135, 256, 381, 501};
constexpr int kBasicRows[2] = {26, 62};
constexpr int kBasicControlWidth = 50;

// A field's room: up to the next column, or up to the group's border.
int BasicFieldWidth(int x) { return std::min(110, kBasicGroupRight - 3 - x); }

void AddBasicField(std::vector<ControlTemplate>& rows, int labelId, const char* label, int controlId,
                   K kind, int unitId, const char* unit, int column, int row) {
  const int x = kBasicColumns[column];
  AddField(rows, labelId, label, controlId, kind, unitId, unit, {x, kBasicRows[row], kBasicControlWidth},
           BasicFieldWidth(x));
}

// The packet strip's blocks, left to right from the radios to the column.
constexpr int kStripLeft = 68, kStripBlockWidth = 66, kStripGap = 4;

// The right-hand column's default place: the COM group's top and height,
// the operation group's height (it ends with the lower area).
constexpr int kColumnTop = 146, kComHeight = 99, kOperationHeight = 195;

// The operation buttons in the order of their template entries.
struct OperationButton {
  int id;
  const char* text;
};
constexpr OperationButton kOperationButtons[] = {
    {logic::id::kSet, "SET"},           {logic::id::kSendOnce, "SEND ONCE"}, {logic::id::kRead, "READ"},
    {logic::id::kBurnOtp, "BURN OTP"}, {logic::id::kReadOtp, "READ OTP"},   {logic::id::kDownload, "DOWNLOAD"},
};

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

  // Basic settings across the dialog, two rows at five columns.
  r.push_back(MakeControl(logic::id::kBasicGroup, K::GroupBox, "Basic Settings", 7, 2, 567, 80));
  AddBasicField(r, logic::id::kFrequencyLabel, "Frequency (200-960MHz)", logic::id::kFrequency, K::Edit,
                logic::id::kFrequencyUnit, "MHz", 0, 0);
  AddBasicField(r, logic::id::kXtalLabel, "XTAL Frequency", logic::id::kXtal, K::Edit, logic::id::kXtalUnit, "MHz", 1, 0);
  AddBasicField(r, logic::id::kModulationLabel, "Modulation", logic::id::kModulation, K::ComboList, 0, "", 2, 0);
  AddBasicField(r, logic::id::kDataRateLabel, "Data Rate (0.5-300Kbps)", logic::id::kDataRate, K::Edit,
                logic::id::kDataRateUnit, "Kbps", 3, 0);
  AddBasicField(r, logic::id::kDeviationLabel, "Deviation", logic::id::kDeviation, K::Edit, logic::id::kDeviationUnit,
                "KHz", 4, 0);
  AddBasicField(r, logic::id::kPaRampLabel, "PA RAMP", logic::id::kPaRamp, K::ComboList, 0, "", 0, 1);
  AddBasicField(r, logic::id::kPaCompensationLabel, "PA Compensation", logic::id::kPaCompensation, K::ComboList, 0,
                "", 1, 1);
  AddBasicField(r, logic::id::kNetworkLabel, "TRx Matching Network ", logic::id::kNetwork, K::ComboList,
                logic::id::kNetworkUnit, "dBm", 2, 1);
  AddBasicField(r, logic::id::kTxPowerLabel, "TX Power", logic::id::kTxPower, K::ComboList, logic::id::kTxPowerUnit, "dBm",
                3, 1);

  // LBD, LED and GPIO groups side by side below it, each with two rows.
  constexpr int kBandTop = 85, kBandHeight = 60, kUpper = 106, kLower = 131;
  r.push_back(MakeControl(logic::id::kLbdGroup, K::GroupBox, "LBD Setting", 7, kBandTop, 64, kBandHeight));
  AddField(r, logic::id::kLbdVoltLabel, "Volt", logic::id::kLbdVolt, K::ComboList, logic::id::kLbdVoltUnit, "V",
           {14, kUpper, 34}, 50);

  r.push_back(MakeControl(logic::id::kLedGroup, K::GroupBox, "LED Settings", 74, kBandTop, 170, kBandHeight));
  AddField(r, logic::id::kLedEnableLabel, "LED Enable", logic::id::kLedEnable, K::ComboList, 0, "", {81, kUpper, 52}, 76);
  AddField(r, logic::id::kLedOutputLevelLabel, "Output Level", logic::id::kLedOutputLevel, K::ComboList, 0, "",
           {162, kUpper, 52}, 76);
  AddField(r, logic::id::kLedFlickerLabel, "Flicker Frequency", logic::id::kLedFlicker, K::ComboList, 0, "",
           {81, kLower, 52}, 76);
  AddField(r, logic::id::kLedCurrentLabel, "Current Selection", logic::id::kLedCurrent, K::ComboList,
           logic::id::kLedCurrentUnit, "mA", {162, kLower, 40}, 76);

  // The channel step sits with the GPIO pins; without them it moves into the
  // basic settings (MoveBasicField).
  r.push_back(MakeControl(logic::id::kGpioGroup, K::GroupBox, "GPIO Settings", 247, kBandTop, 327, kBandHeight));
  AddField(r, logic::id::kGpio0Label, "GPIO 0", logic::id::kGpio0, K::ComboList, 0, "", {255, kUpper, 60}, 100);
  AddField(r, logic::id::kGpio1Label, "GPIO 1", logic::id::kGpio1, K::ComboList, 0, "", {362, kUpper, 60}, 100);
  AddField(r, logic::id::kChannelStepLabel, "Channel Step", logic::id::kChannelStep, K::Edit, logic::id::kChannelStepUnit,
           "MHz", {469, kUpper, 48}, 100);
  AddField(r, logic::id::kPower1Label, "Power1", logic::id::kPower1, K::ComboList, logic::id::kPower1Unit, "dBm",
           {255, kLower, 30}, 100);
  AddField(r, logic::id::kPower2Label, "Power2", logic::id::kPower2, K::ComboList, logic::id::kPower2Unit, "dBm",
           {362, kLower, 30}, 100);
  AddField(r, logic::id::kPower3Label, "Power3", logic::id::kPower3, K::ComboList, logic::id::kPower3Unit, "dBm",
           {469, kLower, 30}, 100);

  // Mode radios, Direct above Packet, and the packet strip on their right.
  r.push_back(MakeControl(logic::id::kDirect, K::Radio, "Direct", 21, 150, 42, 10, platform::style::kGroup));
  r.push_back(MakeControl(logic::id::kPacket, K::Radio, "Packet", 21, 162, 42, 10));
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
  // Six blocks between the radios and the right-hand column, over the upper
  // part of the Direct panel's place (hidden in Direct mode).
  int x = kStripLeft;
  for (const StripBlock& b : strip) {
    r.push_back(MakeControl(b.frame, K::Frame, "", x, 148, kStripBlockWidth, 80));
    r.push_back(MakeControl(b.button, K::PushButton, b.text, x + 3, 152, kStripBlockWidth - 6, 14,
                            platform::style::kOwnerDraw));
    r.push_back(MakeControl(b.upper, K::Label, b.upperText, x + 4, 177, kStripBlockWidth - 8, 9));
    r.push_back(MakeControl(b.lowerFrame, K::Frame, "", x + 3, 200, kStripBlockWidth - 6, 16));
    if (b.button == logic::id::kStripStopBit) {
      // The stop bit shows its length and its enable state side by side.
      r.push_back(MakeControl(b.lower, K::Label, b.lowerText, x + 5, 204, 25, 9));
      r.push_back(MakeControl(logic::id::kSumStopDisable, K::Label, "Disable", x + 31, 204, kStripBlockWidth - 36, 9));
    } else {
      r.push_back(MakeControl(b.lower, K::Label, b.lowerText, x + 5, 204, kStripBlockWidth - 10, 9));
    }
    x += kStripBlockWidth + kStripGap;
  }

  // Places of the tab host and the Direct panel (their windows are laid over them).
  r.push_back(MakeControl(logic::id::kTabHostPlace, K::Frame, "", 8, 245, 479, 190, platform::style::kHidden));
  r.push_back(MakeControl(logic::id::kDirectPlace, K::Frame, "", 6, 208, 482, 224, platform::style::kHidden));
  r.push_back(MakeControl(logic::id::kPaintHiddenFrame, K::Frame, "", 161, 218, 11, 192));

  // The lower area left of the column: radios, strip, and the tab host or the Direct panel.
  r.push_back(MakeControl(logic::id::kLowerGroup, K::GroupBox, "", 3, 143, 487, 296, platform::style::kGroup));
  // The right-hand column: COM group over the operation group (working mode, CRC, operation buttons).
  r.push_back(MakeControl(logic::id::kComGroup, K::GroupBox, "COM Setting", 0, 0, 0, 0));
  r.push_back(MakeControl(logic::id::kPort, K::ComboList, "", 0, 0, 0, 0));
  r.push_back(MakeControl(logic::id::kConnect, K::PushButton, "Connect", 0, 0, 62, 14));
  ControlTemplate mode = MakeControl(logic::id::kWorkingMode, K::ComboList, "", 0, 0, 0, 0);
  for (std::string_view entry : core::WorkingModeEntries()) mode.items.emplace_back(entry);
  r.push_back(mode);
  r.push_back(MakeControl(logic::id::kCrc, K::Label, "CRC:", 0, 0, 0, 0));
  r.push_back(MakeControl(logic::id::kOperationGroup, K::GroupBox, "", 0, 0, 0, 0));
  for (const OperationButton& button : kOperationButtons) {
    r.push_back(MakeControl(button.id, K::PushButton, button.text, 0, 0, 62, 14));
  }
  logic::pages::ApplyTemplateEdits(t, MoveRightHandColumn(kColumnTop, kComHeight, kOperationHeight));
  FillSettingListItems(r, profile);
  t.menu = MainMenuItems();
  return t;
}

}  // namespace

std::vector<logic::pages::TemplateEdit> MoveBasicField(int labelId, int controlId, int unitId, int x, int y) {
  std::vector<logic::pages::TemplateEdit> edits;
  for (const ControlTemplate& c :
       Field(labelId, "", controlId, K::Edit, unitId, "", {x, y, kBasicControlWidth}, BasicFieldWidth(x))) {
    edits.push_back(logic::pages::MoveControl(c.id, c.x, c.y, c.cx, c.cy));
  }
  return edits;
}

std::vector<logic::pages::TemplateEdit> MoveRightHandColumn(int top, int comHeight, int operationHeight) {
  using logic::pages::MoveControl;
  // The groups share a line; buttons of different working modes share places.
  const int operation = top + comHeight - 1;
  return {
      MoveControl(logic::id::kComGroup, 492, top, 82, comHeight),
      MoveControl(logic::id::kPort, 506, top + 21, 62, 12),
      MoveControl(logic::id::kConnect, 506, top + 46),
      MoveControl(logic::id::kOperationGroup, 492, operation, 82, operationHeight),
      MoveControl(logic::id::kWorkingMode, 506, operation + 11, 62, 12),
      MoveControl(logic::id::kCrc, 508, operation + 35, 60, 8),
      MoveControl(logic::id::kSet, 507, operation + 64),
      MoveControl(logic::id::kDownload, 506, operation + 64),
      MoveControl(logic::id::kBurnOtp, 507, operation + 64),
      MoveControl(logic::id::kSendOnce, 506, operation + 107),
      MoveControl(logic::id::kRead, 509, operation + 150),
      MoveControl(logic::id::kReadOtp, 508, operation + 152),
  };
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
