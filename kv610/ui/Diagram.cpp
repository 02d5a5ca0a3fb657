#include "kv610/ui/Diagram.h"

#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"

namespace kv::kv610 {

using namespace id;

void ShowControls(CPelcorDlg& dlg, std::initializer_list<int> ids, bool show) {
  for (int i : ids) dlg.Show(i, show);
}

void HideDiagram(CPelcorDlg& dlg) {
  ShowControls(dlg,
               {kPreambleButton, kPreambleBoxAbove, kPreambleLengthText, kPreambleBoxBelow,
                kPreambleValueText, kSyncButton, kSyncBoxAbove, kSyncManchesterText, kSyncBoxBelow,
                kSyncValueText, kLengthButton, kLengthBox, kLengthText, kAddressButton, kAddressBox,
                kAddressText, kSeqnumButton, kSeqnumBox, kSeqnumText, kFcs2Button, kDataButton,
                kDataBox, kDataText, kCrcButton, kCrcBox, kCrcText, kWhitenBar, kWhitenText,
                kPayloadCrcBar, kPayloadCrcText, kDataCrcBar, kDataCrcText, kTxButton, kTxPinText,
                kTxLine1, kTxLine2, kTxLine3, kRxButton, kRxPinText, kRxLine1, kRxLine2, kRxLine3},
               false);
}

void ShowPreambleBlock(CPelcorDlg& dlg) {
  ShowControls(dlg, {kPreambleBoxBelow, kPreambleBoxAbove, kPreambleButton, kPreambleLengthText,
                     kPreambleValueText},
               true);
}

void ShowSyncwordBlock(CPelcorDlg& dlg) {
  ShowControls(dlg, {kSyncBoxBelow, kSyncBoxAbove, kSyncButton, kSyncManchesterText, kSyncValueText},
               true);
}

void PlacePreambleBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kPreambleBoxBelow, x, y + 40);
  dlg.PlaceDesign(kPreambleBoxAbove, x, y - 32);
  dlg.PlaceDesign(kPreambleButton, x, y);
  dlg.PlaceDesign(kPreambleLengthText, x + 25, y - 40);
  dlg.PlaceDesign(kPreambleValueText, x + 35, y + 50);
}

void PlaceSyncwordBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kSyncBoxBelow, x, y + 40);
  dlg.PlaceDesign(kSyncBoxAbove, x, y - 32);
  dlg.PlaceDesign(kSyncButton, x, y);
  dlg.PlaceDesign(kSyncManchesterText, x + 33, y - 40);
  dlg.PlaceDesign(kSyncValueText, x + 20, y + 50);
}

void PlaceLengthBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kLengthBox, x, y + 40);
  dlg.PlaceDesign(kLengthButton, x, y);
  dlg.PlaceDesign(kLengthText, x + 35, y + 50);
}

void PlaceAddressBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kAddressBox, x, y + 40);
  dlg.PlaceDesign(kAddressButton, x, y);
  dlg.PlaceDesign(kAddressText, x + 20, y + 50);
}

void PlaceDataBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kDataBox, x, y + 40);
  dlg.PlaceDesign(kDataButton, x, y);
  dlg.PlaceDesign(kDataText, x + 65, y + 50);
}

void PlaceCrcBlock(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kCrcBox, x, y + 40);
  dlg.PlaceDesign(kCrcButton, x, y);
  dlg.PlaceDesign(kCrcText, x + 20, y + 50);
}

void ShowWhitenBar(CPelcorDlg& dlg, int x, int y) {
  ShowControls(dlg, {kWhitenText, kWhitenBar}, true);
  dlg.PlaceDesign(kWhitenBar, x, y);
  dlg.PlaceDesign(kWhitenText, x + 10, y - 8);
}

void ShowPayloadCrcBar(CPelcorDlg& dlg, int x, int y) {
  ShowControls(dlg, {kPayloadCrcBar, kPayloadCrcText}, true);
  dlg.PlaceDesign(kPayloadCrcBar, x, y);
  dlg.PlaceDesign(kPayloadCrcText, x + 45, y - 8);
}

void ShowDataOnlyCrcBar(CPelcorDlg& dlg, int x, int y) {
  ShowControls(dlg, {kDataCrcBar, kDataCrcText}, true);
  dlg.PlaceDesign(kDataCrcBar, x, y);
  dlg.PlaceDesign(kDataCrcText, x + 10, y - 7);
}

void PlaceTxButton(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kTxLine1, x - 63, y + 20);
  dlg.PlaceDesign(kTxLine2, x + 115, y + 20);
  dlg.PlaceDesign(kTxLine3, x + 145, y - 72);
  dlg.PlaceDesign(kTxButton, x, y);
  dlg.PlaceDesign(kTxPinText, x - 63, y);
}

void PlaceRxButton(CPelcorDlg& dlg, int x, int y) {
  dlg.PlaceDesign(kRxLine1, x + 115, y + 20);
  dlg.PlaceDesign(kRxLine2, x - 25, y + 20);
  dlg.PlaceDesign(kRxLine3, x - 25, y - 70);
  dlg.PlaceDesign(kRxButton, x, y);
  dlg.PlaceDesign(kRxPinText, x + 120, y);
}

}  // namespace kv::kv610
