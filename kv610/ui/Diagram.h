#pragma once
// The packet-structure diagram of the main window: blocks of frame fields,
// the whitening and CRC bars, and the pin groups of "Direct". Coordinates are
// design units of the content: the main window allows for its scrolling.
#include <initializer_list>

class QPainter;

namespace kv::kv610 {

class CPelcorDlg;

void HideDiagram(CPelcorDlg& dlg);
void ShowPreambleBlock(CPelcorDlg& dlg);
void ShowSyncwordBlock(CPelcorDlg& dlg);
void PlacePreambleBlock(CPelcorDlg& dlg, int x, int y);
void PlaceSyncwordBlock(CPelcorDlg& dlg, int x, int y);
void PlaceLengthBlock(CPelcorDlg& dlg, int x, int y);
void PlaceAddressBlock(CPelcorDlg& dlg, int x, int y);
void PlaceDataBlock(CPelcorDlg& dlg, int x, int y);
void PlaceCrcBlock(CPelcorDlg& dlg, int x, int y);
void ShowWhitenBar(CPelcorDlg& dlg, int x, int y);
void ShowPayloadCrcBar(CPelcorDlg& dlg, int x, int y);
void ShowDataOnlyCrcBar(CPelcorDlg& dlg, int x, int y);
void PlaceTxButton(CPelcorDlg& dlg, int x, int y);
void PlaceRxButton(CPelcorDlg& dlg, int x, int y);
// The antennas on the upper ends of the pin groups' vertical lines, painted
// under the controls while those lines show.
void DrawAntennas(CPelcorDlg& dlg, QPainter& painter);

// Shows or hides a list of the main window's controls.
void ShowControls(CPelcorDlg& dlg, std::initializer_list<int> ids, bool show);

}  // namespace kv::kv610
