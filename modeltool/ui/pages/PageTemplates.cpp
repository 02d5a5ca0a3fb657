/*
 * Builds the dialog templates of the tab host and the packet pages as plain data. Page makes an
 * empty child template of a given size. Small helpers add labels 9 units high, edits 12 high and
 * drop lists 80 high, and the Labelled forms put a label 11 units above its control. Controls that
 * no code looks up take id -1, and the rest take ids from logic::pages::id. KeyPageTemplate alone
 * depends on its inputs: it takes its template id from the look, adds the model's button modes to
 * the Button Mode list once every control exists, and applies the look's edits last so they see
 * the finished template.
 */
#include "PageTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/core/SettingLists.h"

namespace kv::ui::pages {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::MakeControl;
using platform::DialogTemplate;
namespace st = platform::style;
using core::SettingList;

// Id for controls no code looks up, such as most labels and the group boxes; many controls share
// it.
constexpr int kUnaddressed = -1;

// A page shows whole in the tab host's page area, 479 units wide: a label
// above a control in the last column ends a little short of that edge.
constexpr int kPageAreaRight = 475;
// Caps a label so it ends by kPageAreaRight: a label at x 369 asking for 115 gets min(115, 475 -
// 369) = 106, while one at x 11 keeps its 115.
int LabelWidth(int x, int wanted) { return std::min(wanted, kPageAreaRight - x); }

// Every template made here is marked as a child; the caller fills t.controls afterwards.
DialogTemplate Page(int templateId, int cx, int cy) {
  DialogTemplate t;
  t.id = templateId;
  t.cx = cx;
  t.cy = cy;
  t.child = true;
  return t;
}

ControlTemplate Label(int controlId, std::string text, int x, int y, int cx = 110,
                      std::uint32_t styles = st::kNone) {
  return MakeControl(controlId, ControlKind::Label, std::move(text), x, y, cx, 9, styles);
}

ControlTemplate Edit(int controlId, int x, int y, int cx, std::uint32_t styles = st::kNone) {
  return MakeControl(controlId, ControlKind::Edit, "", x, y, cx, 12, styles);
}

// The fixed entries of `list` are copied in order into the template's items, so the list carries
// its choices as data.
ControlTemplate List(int controlId, SettingList list, int x, int y, int cx,
                     std::uint32_t styles = st::kNone) {
  ControlTemplate c = MakeControl(controlId, ControlKind::ComboList, "", x, y, cx, 80, styles);
  for (std::string_view entry : core::FixedListEntries(list)) c.items.emplace_back(entry);
  return c;
}

// A list with its label above it.
void LabelledList(std::vector<ControlTemplate>& c, int labelId, const char* label, int listId,
                  SettingList list, int x, int y, int cx, std::uint32_t styles = st::kNone) {
  // The label sits 11 units above the list's top, and both take `styles`, so a hidden list also
  // hides its label.
  c.push_back(Label(labelId, label, x, y - 11, LabelWidth(x, 110), styles));
  c.push_back(List(listId, list, x, y, cx, styles));
}

// An edit with its label above it.
void LabelledEdit(std::vector<ControlTemplate>& c, int labelId, const char* label, int editId,
                  int x, int y, int cx) {
  // Laid out like LabelledList, but the label may take up to 115 units and neither control takes
  // extra styles.
  c.push_back(Label(labelId, label, x, y - 11, LabelWidth(x, 115)));
  c.push_back(Edit(editId, x, y, cx));
}

}  // namespace

DialogTemplate TabHostTemplate() {
  // The tab control starts at the host's top-left corner and covers nearly all of its 560 x 192.
  DialogTemplate t = Page(logic::pages::id::kTabHostTemplate, 560, 192);
  t.controls.push_back(MakeControl(logic::pages::id::kTab, ControlKind::Tab, "", 0, 0, 523, 188));
  return t;
}

DialogTemplate BasicPageTemplate() {
  DialogTemplate t = Page(logic::pages::id::kBasicTemplate, 487, 162);
  auto& c = t.controls;
  // Controls stand in four columns at x 11, 131, 252 and 369 and in rows at y 24, 63, 104 and 142;
  // each y is the control's top, with its label at y - 11.
  LabelledList(c, kUnaddressed, "Auto Freq Hop", logic::pages::id::kAutoFreqHop, SettingList::AutoFreqHop, 11, 24, 100);
  LabelledEdit(c, logic::pages::id::kGroupNumberLabel, "Group Number(1-256)", logic::pages::id::kGroupNumber, 131, 24, 100);
  LabelledEdit(c, kUnaddressed, "Hopping Number", logic::pages::id::kHoppingNumber, 252, 24, 100);
  LabelledEdit(c, kUnaddressed, "Packet Number(1-256)", logic::pages::id::kPacketNumber, 369, 24, 100);

  LabelledList(c, kUnaddressed, "Key Data Flush", logic::pages::id::kKeyDataFlush, SettingList::KeyDataFlush, 11, 63, 100);
  LabelledEdit(c, kUnaddressed, "Group Interval(2-255)", logic::pages::id::kGroupInterval, 131, 63, 70);
  // A unit label sits 2 units below the top of a narrower 70-wide control and just to its right:
  // 131 + 70 = 201, so the text starts at 205.
  c.push_back(Label(kUnaddressed, "symbols", 205, 65, 40));
  LabelledList(c, kUnaddressed, "Packet Sending Rules", logic::pages::id::kPacketSendingRules,
               SettingList::PacketSendingRules, 252, 63, 100);
  LabelledList(c, logic::pages::id::kTimeOutToSleepLabel, "Time-Out to Sleep", logic::pages::id::kTimeOutToSleep,
               SettingList::TimeOutToSleep, 369, 63, 100);

  LabelledList(c, kUnaddressed, "PA in TX Gap", logic::pages::id::kPaInTxGap, SettingList::PaInTxGap, 11, 104, 100);
  LabelledList(c, kUnaddressed, "Code Length", logic::pages::id::kCodeLength, SettingList::CodeLength, 131, 104, 70);
  c.push_back(Label(kUnaddressed, "bit", 205, 106, 20));
  // The "0x" prefix stands 11 units left of the code edit (252 - 11 = 241), in the gap between
  // columns.
  LabelledEdit(c, logic::pages::id::kCode0Label, "Code0 (0x00-0x0F)", logic::pages::id::kCode0, 252, 104, 100);
  c.push_back(Label(kUnaddressed, "0x", 241, 106, 10));
  LabelledEdit(c, logic::pages::id::kCode1Label, "Code1 (0x00-0x0F)", logic::pages::id::kCode1, 369, 104, 100);
  c.push_back(Label(kUnaddressed, "0x", 358, 106, 10));

  LabelledList(c, kUnaddressed, "Startup Wait Time", logic::pages::id::kStartupWaitTime,
               SettingList::StartupWaitTime, 11, 142, 70);
  c.push_back(Label(kUnaddressed, "ms", 85, 144, 20));
  return t;
}

DialogTemplate LbdPageTemplate() {
  DialogTemplate t = Page(logic::pages::id::kLbdTemplate, 487, 132);
  auto& c = t.controls;
  LabelledList(c, kUnaddressed, "Enable", logic::pages::id::kLbdEnable, SettingList::LbdEnable, 15, 26, 100);
  // The Data Selector label has an id of its own, unlike the Enable label, so page code can reach
  // it.
  LabelledList(c, logic::pages::id::kLbdDataSelectorLabel, "Data Selector", logic::pages::id::kLbdDataSelector,
               SettingList::LbdDataSelector, 135, 26, 110);
  return t;
}

DialogTemplate PreamblePageTemplate() {
  // Narrower than the other packet pages (478 against 487), and every label here, the byte unit
  // included, carries an id.
  DialogTemplate t = Page(logic::pages::id::kPreambleTemplate, 478, 132);
  auto& c = t.controls;
  LabelledList(c, logic::pages::id::kPreambleEnableLabel, "Enable", logic::pages::id::kPreambleEnable,
               SettingList::PreambleEnable, 17, 27, 100);
  LabelledEdit(c, logic::pages::id::kPreambleLengthLabel, "Length (1-256)", logic::pages::id::kPreambleLength, 133, 27, 80);
  c.push_back(Label(logic::pages::id::kPreambleLengthUnit, "byte", 217, 29, 25));
  LabelledList(c, logic::pages::id::kPreambleValueLabel, "Value", logic::pages::id::kPreambleValue, SettingList::PreambleValue,
               257, 27, 100);
  LabelledList(c, logic::pages::id::kPreambleModeLabel, "Mode", logic::pages::id::kPreambleMode, SettingList::PreambleMode,
               17, 78, 100);
  return t;
}

DialogTemplate SyncPageTemplate() {
  DialogTemplate t = Page(logic::pages::id::kSyncTemplate, 487, 132);
  auto& c = t.controls;
  LabelledList(c, kUnaddressed, "Enable", logic::pages::id::kSyncEnable, SettingList::SyncEnable, 16, 26, 100);
  LabelledEdit(c, logic::pages::id::kSyncLengthLabel, "Length (1-32)", logic::pages::id::kSyncLength, 135, 26, 80);
  c.push_back(Label(kUnaddressed, "bit", 219, 28, 20));
  LabelledEdit(c, logic::pages::id::kSyncValueLabel, "Value (0x00/0x01)", logic::pages::id::kSyncValue, 257, 26, 100);
  // The prefix is added after its edit but placed to its left, at 257 - 11 = 246.
  c.push_back(Label(logic::pages::id::kSyncValuePrefix, "0x", 246, 28, 10));
  return t;
}

DialogTemplate StopBitPageTemplate() {
  DialogTemplate t = Page(logic::pages::id::kStopBitTemplate, 487, 132);
  auto& c = t.controls;
  LabelledList(c, kUnaddressed, "Enable", logic::pages::id::kStopBitEnable, SettingList::StopBitEnable, 14, 26, 70);
  c.push_back(Label(kUnaddressed, "* Stop Bit Data Configurations are the same as them of Head/Sync.",
                    98, 30, 380));
  return t;
}

DialogTemplate AddrPageTemplate() {
  // Unlike the other pages, this one holds a group box with radios and is 429 x 188.
  DialogTemplate t = Page(logic::pages::id::kAddrTemplate, 429, 188);
  auto& c = t.controls;
  LabelledEdit(c, kUnaddressed, "Length (1-32)", logic::pages::id::kAddrLength, 18, 23, 80);
  c.push_back(Label(kUnaddressed, "bit", 102, 25, 20));
  LabelledEdit(c, logic::pages::id::kAddrValueLabel, "Value (0x00/0x01)", logic::pages::id::kAddrValue, 135, 23, 100);
  c.push_back(Label(kUnaddressed, "0x", 124, 25, 10));
  c.push_back(MakeControl(kUnaddressed, ControlKind::GroupBox, "", 127, 41, 199, 127));
  // The three radios lie between two controls that carry st::kGroup, this first radio and the step
  // edit after the last radio, so they form one group inside the box at x 127.
  c.push_back(MakeControl(logic::pages::id::kIdNoChange, ControlKind::Radio, "No Change", 135, 50, 90, 10, st::kGroup));
  c.push_back(MakeControl(logic::pages::id::kIdStep, ControlKind::Radio, "Step", 135, 72, 90, 10));
  c.push_back(MakeControl(logic::pages::id::kIdCustom, ControlKind::Radio, "Custom", 135, 107, 90, 10));
  c.push_back(Edit(logic::pages::id::kIdStepValue, 144, 85, 100, st::kGroup));
  // The import button and the disabled, read-only path edit share the Custom row, and the progress
  // bar sits below them at y 135.
  c.push_back(MakeControl(logic::pages::id::kImportIdList, ControlKind::PushButton, "Import *.h File", 251, 120, 65, 13));
  c.push_back(Edit(logic::pages::id::kIdListPath, 144, 121, 100, st::kDisabled | st::kReadOnly));
  c.push_back(MakeControl(logic::pages::id::kIdProgress, ControlKind::Progress, "", 144, 135, 108, 6));
  return t;
}

DialogTemplate KeyPageTemplate(const core::ModelProfile& profile, const logic::pages::PageLook& look) {
  // The template id comes from the look, not from a fixed id, so this one builder serves every
  // look.
  DialogTemplate t = Page(look.keyTemplateId, 569, 186);
  auto& c = t.controls;
  // The key code group box spans x 4 to 252 and y 31 to 171, around the Data Size row and the key
  // grid.
  c.push_back(MakeControl(logic::pages::id::kKeyCodeGroup, ControlKind::GroupBox, "", 4, 31, 248, 140));
  LabelledList(c, logic::pages::id::kButtonModeLabel, "Button Mode", logic::pages::id::kButtonMode, SettingList::ButtonMode,
               9, 19, 80);
  LabelledList(c, logic::pages::id::kDataSizeLabel, "Data Size", logic::pages::id::kDataSize, SettingList::DataSize, 13, 50, 50);
  c.push_back(Label(logic::pages::id::kDataSizeUnit, "bit", 66, 52, 20));
  LabelledList(c, logic::pages::id::kDataInvLabel, "Data Inv", logic::pages::id::kDataInv, SettingList::DataInv, 97, 53, 75);
  // Key Inv, Scan Wait Time with its unit, the ON/OFF list and every key grid control below all
  // start hidden.
  LabelledList(c, logic::pages::id::kKeyInvLabel, "Key Inv", logic::pages::id::kKeyInv, SettingList::KeyInv, 187, 51, 60,
               st::kHidden);
  LabelledList(c, logic::pages::id::kScanWaitTimeLabel, "Scan Wait Time", logic::pages::id::kScanWaitTime,
               SettingList::ScanWaitTime, 98, 53, 50, st::kHidden);
  c.push_back(Label(logic::pages::id::kScanWaitTimeUnit, "us", 151, 55, 20, st::kHidden));
  LabelledList(c, logic::pages::id::kOnOffButtonsLabel, "ON/OFF Button(s)", logic::pages::id::kOnOffButtons,
               SettingList::OnOffButtons, 13, 82, 80, st::kHidden);
  // Fifteen keys fill a 5 x 3 grid, where k picks column k % 5 and row k / 5. For example, k = 7
  // lands at x 117, y 115, with its name S8 at y 105 and its "0x" at x 107, y 117.
  static constexpr int kColumns[] = {16, 65, 117, 168, 220};
  static constexpr int kRows[] = {83, 115, 148};
  for (int k = 0; k < 15; ++k) {
    const int x = kColumns[k % 5];
    const int y = kRows[k / 5];
    const std::string name = "S" + std::to_string(k + 1);
    // Name and prefix ids run on from consecutive bases, while the edit ids come from the
    // kKeyCodeEdit table indexed by k.
    c.push_back(Label(logic::pages::id::kKeyCodeLabelFirst + k, name, x, y - 10, 25, st::kHidden));
    c.push_back(Label(logic::pages::id::kKeyCodePrefixFirst + k, "0x", x - 10, y + 2, 10, st::kHidden));
    c.push_back(Edit(logic::pages::id::kKeyCodeEdit[k], x, y, 22, st::kHidden));
  }
  // Areas of the pictures; never shown themselves.
  c.push_back(MakeControl(logic::pages::id::kPictureArea, ControlKind::Frame, "", 330, 16, 181, 151, st::kHidden));
  c.push_back(MakeControl(logic::pages::id::kKeyGridArea, ControlKind::Frame, "", 11, 95, 234, 68, st::kHidden));
  // Button Mode is found by id after the fact, and the model's mode texts are appended after the
  // fixed entries that List already put there.
  for (ControlTemplate& control : c) {
    if (control.id != logic::pages::id::kButtonMode) continue;
    for (const core::KeyMode& mode : profile.keys.modes) control.items.push_back(mode.text);
  }
  // The look's edits run last, after the mode items, so they act on the complete template.
  logic::pages::ApplyTemplateEdits(t, look.keyTemplateEdits);
  return t;
}

}  // namespace kv::ui::pages
