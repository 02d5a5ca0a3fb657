// The packet-mode change: tab row, diagram, page controls and page refreshes,
// in the order the pages' handlers rely on.
#include "kv610/logic/PacketModes.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/Diagram.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"
#include "platform/TabControl.h"

namespace kv::kv610 {

using namespace id;

namespace {
// File-local forms of KvPage::EnableAll that work on any Dialog, so the main window can set
// controls on its pages.
void EnableAll(platform::Dialog& page, std::initializer_list<int> ids, bool enable) {
  for (int i : ids) page.Enable(i, enable);
}
void ShowAll(platform::Dialog& page, std::initializer_list<int> ids, bool show) {
  for (int i : ids) page.Show(i, show);
}
}  // namespace

// A selection outside 0..kModeCount-1, such as -1 when nothing is chosen, changes nothing.
// Otherwise tabs, diagram and page steps run in that order, then every page's ApplyPacketMode.
void CPelcorDlg::OnCbnSelchangePacketMode() {
  const int mode = CurSel(kPacketMode);
  if (mode < 0 || mode >= kModeCount) return;
  ApplyModeTabs(mode);
  ApplyModeDiagram(mode);
  ApplyModePageSteps(mode);
  for (int n = 0; n < kPageCount; ++n) Page(n).ApplyPacketMode();
}

void CPelcorDlg::ApplyModeTabs(int mode) {
  auto* tab = ControlAs<platform::TabControl>(kTab);
  // The page rectangle is read once, before the tab items are deleted.
  const QRect rect = PageRect();
  // Focusing tab 0 raises the tab change, which hides the page shown so far.
  tab->FocusItem(0);
  tab->DeleteAllItems();
  const std::vector<int> pages = PagesOfMode(mode);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Tab i shows the text of page pages[i], is placed in the page rectangle and maps to that page
    // in pageOfTab_.
    tab->InsertTab(static_cast<int>(i), kPageTabTexts[static_cast<std::size_t>(pages[i])]);
    Page(pages[i]).PlaceAt(rect);
    pageOfTab_[i] = &Page(pages[i]);
  }
  // Every listed page but the first is hidden.
  for (std::size_t i = 1; i < pages.size(); ++i) Page(pages[i]).hide();
  page0_->show();
  tab->SetCurSel(0);
  // Kept equal to the tab selection just set.
  currentTab_ = 0;
}

void CPelcorDlg::ApplyModeDiagram(int mode) {
  // The block row in design units: the boxes land at 334 below and 262 above it.
  const int y = 294;
  // Start from an empty diagram so that only this mode's groups are shown again.
  HideDiagram(*this);
  if (mode == kModeDirect) {
    ShowControls(*this, {kTxLine1, kTxButton, kTxPinText, kTxLine2, kTxLine3, kRxLine1, kRxButton,
                         kRxPinText, kRxLine2, kRxLine3},
                 true);
    PlaceTxButton(*this, 300, y);
    PlaceRxButton(*this, 580, y);
    return;
  }
  ShowPreambleBlock(*this);
  ShowSyncwordBlock(*this);
  ShowControls(*this, {kDataBox, kDataButton, kDataText}, true);
  // CRC shows in modes 1 to 3 and Length in modes 2 and 3; the mode 3 case below shows them once
  // more with its own controls.
  if (mode == kModePacket1 || mode == kModePacket2 || mode == kModePacket3) {
    ShowControls(*this, {kCrcBox, kCrcButton, kCrcText}, true);
  }
  if (mode == kModePacket2 || mode == kModePacket3) {
    ShowControls(*this, {kLengthBox, kLengthButton, kLengthText}, true);
  }
  switch (mode) {
    case kModePacket0:
      // Blocks are packed left to right: preamble at 300, syncword at 416, data at 570, with the
      // whiten bar over data only.
      PlacePreambleBlock(*this, 300, y);
      PlaceSyncwordBlock(*this, 416, y);
      PlaceDataBlock(*this, 570, y);
      // The size is set before ShowWhitenBar places the bar. The following PlaceDesign moves the
      // text from where the helper put it; here (570 + 10, 262 - 8) equals (580, 254).
      SizeBar(kWhitenBar, 191, 33);
      ShowWhitenBar(*this, 570, 262);
      PlaceDesign(kWhitenText, 580, 254);
      break;
    case kModePacket1:
      PlacePreambleBlock(*this, 220, y);
      PlaceSyncwordBlock(*this, 336, y);
      PlaceDataBlock(*this, 490, y);
      PlaceCrcBlock(*this, 680, y);
      // The nested bars share a bottom edge: 235 + 60 and 262 + 33 both give 295, just below the
      // block row.
      SizeBar(kWhitenBar, 306, 60);
      ShowWhitenBar(*this, 490, 235);
      SizeBar(kPayloadCrcBar, 191, 33);
      ShowPayloadCrcBar(*this, 490, 262);
      // Overrides ShowWhitenBar's text spot of (500, 227).
      PlaceDesign(kWhitenText, 555, 227);
      PlaceDesign(kPayloadCrcText, 535, 254);
      break;
    case kModePacket2:
      PlacePreambleBlock(*this, 150, y);
      PlaceSyncwordBlock(*this, 266, y);
      PlaceLengthBlock(*this, 420, y);
      PlaceDataBlock(*this, 535, y);
      PlaceCrcBlock(*this, 725, y);
      SizeBar(kWhitenBar, 421, 60);
      ShowWhitenBar(*this, 420, 235);
      SizeBar(kPayloadCrcBar, 306, 33);
      ShowPayloadCrcBar(*this, 420, 262);
      PlaceDesign(kWhitenText, 540, 227);
      PlaceDesign(kPayloadCrcText, 520, 254);
      break;
    default:  // Packet Mode 3
      // Only mode 3 shows the address, seqnum and FCS2 controls.
      ShowControls(*this, {kAddressBox, kAddressButton, kAddressText, kFcs2Button, kSeqnumBox,
                           kSeqnumButton, kSeqnumText, kCrcBox, kCrcButton, kCrcText, kLengthBox,
                           kLengthButton, kLengthText},
                   true);
      PlacePreambleBlock(*this, 20, y);
      PlaceSyncwordBlock(*this, 136, y);
      PlaceLengthBlock(*this, 290, y);
      PlaceAddressBlock(*this, 405, y);
      // Same offsets as the Place helpers: box at y 334, text at x + 30 and y 344.
      PlaceDesign(kSeqnumBox, 520, 334);
      PlaceDesign(kSeqnumButton, 520, 294);
      PlaceDesign(kSeqnumText, 550, 344);
      PlaceDesign(kFcs2Button, 622, 294);
      PlaceDataBlock(*this, 723, y);
      PlaceCrcBlock(*this, 913, y);
      SizeBar(kWhitenBar, 739, 60);
      // Whitening starts at the Length block (x 290), while the data-only CRC bar covers Data
      // alone at 723.
      ShowWhitenBar(*this, 290, 235);
      SizeBar(kDataCrcBar, 191, 33);
      ShowDataOnlyCrcBar(*this, 723, 262);
      PlaceDesign(kWhitenText, 540, 227);
      PlaceDesign(kDataCrcText, 783, 254);
      break;
  }
}

void CPelcorDlg::ShowPacketSetOfBasicPage() {
  // These are page 0's own control ids, not the main window's.
  ShowAll(*page0_, {1005, 1006, 1021, 1022, 1048, 1049, 1028, 1167}, true);
  ShowAll(*page0_, {1011, 1012, 1020, 1013, 1250, 1253}, false);
}

// Besides disabling groups on pages 3 to 7, it shows a set of page 0 controls.
void CPelcorDlg::DisablePageControls() {
  ShowAll(*page0_, {1159, 1099, 1030, 1100, 1132, 1062, 1133, 1136, 1137, 1138, 1141}, true);
  EnableAll(*page3_, {1116, 1037, 1117, 1061, 1051, 1118, 1038, 1119, 1050}, false);
  EnableAll(*page4_, {1121, 1122, 1123, 1124, 1051, 1052, 1053, 1054, 1125, 1060, 1167, 1168, 1127, 1055},
            false);
  EnableAll(*page5_, {1129, 1070, 1130, 1021, 1131, 1071, 1132, 1062, 1012}, false);
  EnableAll(*page6_, {1135, 1136, 1137, 1138, 1061, 1062, 1063, 1064, 1139, 1023, 1065, 1140, 1066, 1067,
                      1068, 1069},
            false);
  EnableAll(*page7_, {1142, 1074, 1143, 1075, 1144, 1076, 1077, 1078, 1145, 1146, 1147, 1034, 1149, 1051,
                      1168},
            false);
}

void CPelcorDlg::ApplyModePageSteps(int mode) {
  CDlgPage3& payload = *page3_;
  if (mode == kModeDirect) {
    DisablePageControls();
    // Direct hides both page 0 sets shown above and in ShowPacketSetOfBasicPage, then shows its
    // own set.
    ShowAll(*page0_, {1159, 1099, 1030, 1100, 1132, 1062, 1133, 1136, 1137, 1138, 1141, 1005, 1022, 1006,
                      1021, 1048, 1049, 1028, 1167},
            false);
    ShowAll(*page0_, {1011, 1012, 1020, 1013, 1250, 1253}, true);
    EnableAll(*page1_, {1019, 1013, 1016, 1014, 1018, 1017, 1015, 1020, 1021, 1022}, false);
    EnableAll(*page2_, {1110, 1034, 1111, 1035, 1150, 1113, 1036, 1112, 1039, 1114, 1051, 1004, 1165, 1164},
              false);
    EnableAll(payload, {1116, 1151, 1037, 1117, 1061, 1051, 1118, 1038, 1119, 1050}, false);
    return;
  }

  // Before the reset: the Data length text of this mode.
  if (mode == kModePacket0 || mode == kModePacket2) page0_->OnCbnSelchangeFifoLengthType();
  if (mode == kModePacket1 || mode == kModePacket3) payload.OnEnChangePayloadValue();
  // This reset follows the handlers above, so the enabling below is what each mode ends with.
  DisablePageControls();
  // The preamble and syncword handlers run in every packet mode, before the per-mode enabling.
  page1_->OnCbnSelchangePreamble();
  page2_->OnCbnSelchangeSyncWord();
  if (mode == kModePacket1 || mode == kModePacket2) page7_->OnCbnSelchangeCrcFunction();
  if (mode == kModePacket3) {
    page4_->OnCbnSelchangeAddrDataLength();
    page6_->OnCbnSelchangeFcs2Field();
  }
  ShowPacketSetOfBasicPage();
  EnableAll(*page1_, {1019, 1013}, true);
  EnableAll(*page2_, {1110, 1034}, true);

  switch (mode) {
    case kModePacket0:
      EnableAll(payload, {1168, 1166}, false);
      // Modes 0 to 2 fix list 1166 to its "Enable" entry while it is disabled.
      payload.SetCurSel(1166, payload.FindExact(1166, "Enable"));
      EnableAll(payload, {1116, 1151, 1037, 1117, 1061, 1051}, false);
      EnableAll(payload, {1118, 1038}, true);
      EnableAll(payload, {1119, 1050}, false);
      break;
    case kModePacket1:
      EnableAll(payload, {1168, 1166}, false);
      payload.SetCurSel(1166, payload.FindExact(1166, "Enable"));
      EnableAll(payload, {1116, 1151, 1037, 1117, 1061, 1051, 1118, 1038, 1119, 1050}, true);
      // Brings the payload-length dependent fields in line after they were all enabled.
      payload.OnCbnSelchangePayloadLength();
      EnableAll(*page7_, {1142, 1074}, true);
      EnableAll(*page7_, {1145, 1077}, false);
      break;
    case kModePacket2:
      EnableAll(payload, {1168, 1166}, false);
      payload.SetCurSel(1166, payload.FindExact(1166, "Enable"));
      EnableAll(payload, {1116, 1151, 1037}, true);
      EnableAll(payload, {1117, 1061, 1051}, false);
      EnableAll(payload, {1118, 1038}, true);
      EnableAll(payload, {1119, 1050}, false);
      EnableAll(*page7_, {1142, 1074}, true);
      EnableAll(*page7_, {1145, 1077}, false);
      break;
    default:  // Packet Mode 3
      EnableAll(payload, {1168, 1166}, true);
      EnableAll(payload, {1116, 1151, 1037, 1117, 1061, 1051, 1118, 1038, 1119, 1050}, true);
      payload.OnCbnSelchangePayloadLength();
      // Length EN last, so that "Disable" keeps its fields off and the Data box hidden.
      payload.OnCbnSelchangeLengthEn();
      EnableAll(*page4_, {1121, 1051}, true);
      page4_->OnCbnSelchangeAddressField();
      EnableAll(*page5_, {1129, 1070}, true);
      EnableAll(*page5_, {1021, 1130}, false);
      page5_->OnCbnSelchangeSeqnumField();
      EnableAll(*page6_, {1135, 1061}, true);
      EnableAll(*page7_, {1142, 1074}, true);
      page7_->OnCbnSelchangeCrcFunction();
      EnableAll(*page7_, {1145, 1077}, true);
      // The refill comes first so the range handler reads the list for this mode.
      page7_->RefillCrcRange();
      // The CRC bar follows the CRC Range choice.
      page7_->OnCbnSelchangeCrcRange();
      break;
  }
}

}  // namespace kv::kv610
