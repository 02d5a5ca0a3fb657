/*
 * Moves, shows and hides the controls of CPelcorDlg's packet diagram, using design-unit anchors
 * (x, y) given by the caller. HideDiagram clears the whole diagram. The Show helpers unhide
 * groups, and the Place helpers put each block's box, button and texts at fixed offsets from the
 * anchor. The TX and RX pin groups are then stretched so their lines meet the box and the corner.
 * Their antennas are painted rather than being controls, so each move invalidates the antennas'
 * old and new areas, and DrawAntennas paints them from the masts' current rectangles.
 */
#include "kv610/ui/Diagram.h"

#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"

#include <QPainter>
#include <algorithm>

namespace kv::kv610 {

using namespace id;

// Calls Show once per id, in list order; an empty list changes nothing.
void ShowControls(CPelcorDlg& dlg, std::initializer_list<int> ids, bool show) {
  for (int i : ids) dlg.Show(i, show);
}

namespace {
// Declared ahead because HideDiagram, defined above its body, must invalidate the antenna areas.
void RepaintAntennas(CPelcorDlg& dlg);
}  // namespace

void HideDiagram(CPelcorDlg& dlg) {
  // Invalidated while the masts are still shown. DrawAntennas then skips the now hidden masts, so
  // the antennas painted there are erased.
  RepaintAntennas(dlg);
  // Seqnum and FCS2 are in the list although no helper here shows them, so every mode starts from
  // an empty diagram.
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

// PlacePreambleBlock(dlg, 300, 294) puts the lower box at (300, 334), the upper box at (300, 262),
// the length text at (325, 254) and the value text at (335, 344).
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

// Only the position is set here; the bar's size is set by the caller beforehand.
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

namespace {

// The pin lines' lengths are the template's dialog units, their places design
// units: depending on the font they fall short of their box or run into it. Each is cut to run exactly from box to corner.
void SpanLine(CPelcorDlg& dlg, int id, int left, int top, int right, int bottom) {
  // The max calls keep the rectangle from inverting: with left 100 and right 90 it spans 100..100,
  // one pixel wide, since QRect corners are inclusive.
  dlg.MoveControl(id, QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom))));
}

// Pin text -> TX box -> corner -> up to the antenna.
void JoinTxLines(CPelcorDlg& dlg) {
  const QRect box = dlg.ControlRect(kTxButton);
  const QRect in = dlg.ControlRect(kTxLine1);
  const QRect out = dlg.ControlRect(kTxLine2);
  const QRect up = dlg.ControlRect(kTxLine3);
  SpanLine(dlg, kTxLine1, in.left(), in.top(), box.left() - 1, in.bottom());
  SpanLine(dlg, kTxLine2, box.right() + 1, out.top(), up.right(), out.bottom());
  SpanLine(dlg, kTxLine3, up.left(), up.top(), up.right(), out.bottom());
}

// Antenna -> down to the corner -> RX box -> pin text.
void JoinRxLines(CPelcorDlg& dlg) {
  const QRect box = dlg.ControlRect(kRxButton);
  const QRect in = dlg.ControlRect(kRxLine2);
  const QRect down = dlg.ControlRect(kRxLine3);
  const QRect out = dlg.ControlRect(kRxLine1);
  SpanLine(dlg, kRxLine3, down.left(), down.top(), down.right(), in.bottom());
  SpanLine(dlg, kRxLine2, down.left(), in.top(), box.left() - 1, in.bottom());
  SpanLine(dlg, kRxLine1, box.right() + 1, out.top(), box.right() + out.width(), out.bottom());
}

// An antenna standing on the upper end of a vertical pin line.
int ArmX(const CPelcorDlg& dlg) { return dlg.DluX(5); }
// The antenna rises 2 * ArmY above the mast top, with its arms starting halfway up.
int ArmY(const CPelcorDlg& dlg) { return dlg.DluY(4); }

QRect AntennaArea(const CPelcorDlg& dlg, const QRect& mast) {
  const int x = mast.center().x();
  // The area adds one pixel of margin around the drawn lines. With centre x 200, top 100, ArmX 8
  // and ArmY 6 it is (191, 87)-(209, 101).
  return QRect(QPoint(x - ArmX(dlg) - 1, mast.top() - 2 * ArmY(dlg) - 1), QPoint(x + ArmX(dlg) + 1, mast.top() + 1));
}

void DrawAntenna(const CPelcorDlg& dlg, QPainter& painter, const QRect& mast) {
  const int x = mast.center().x();
  const int foot = mast.top();
  const int top = foot - 2 * ArmY(dlg);
  // The stem continues the mast upward. The two arms run from its midpoint out to (x ± ArmX, top),
  // making a V that opens upward.
  painter.drawLine(x, foot, x, top);
  painter.drawLine(x, top + ArmY(dlg), x - ArmX(dlg), top);
  painter.drawLine(x, top + ArmY(dlg), x + ArmX(dlg), top);
}

// The antennas are painted on the client, not controls: where they were and
// where they go is painted again when the pin lines move, show or hide.
void RepaintAntennas(CPelcorDlg& dlg) {
  // update only schedules a repaint of the areas; both masts are invalidated, shown or not.
  for (int mast : {kTxLine3, kRxLine3}) dlg.Client()->update(AntennaArea(dlg, dlg.ControlRect(mast)));
}

}  // namespace

void PlaceTxButton(CPelcorDlg& dlg, int x, int y) {
  // The first call clears the antenna at the old place, and the last one paints it at the place
  // JoinTxLines settles on. Dropping either call leaves a stale or missing antenna.
  RepaintAntennas(dlg);
  dlg.PlaceDesign(kTxLine1, x - 63, y + 20);
  dlg.PlaceDesign(kTxLine2, x + 115, y + 20);
  dlg.PlaceDesign(kTxLine3, x + 145, y - 72);
  dlg.PlaceDesign(kTxButton, x, y);
  dlg.PlaceDesign(kTxPinText, x - 63, y);
  // Runs after every PlaceDesign because it reads the controls' resulting rectangles.
  JoinTxLines(dlg);
  RepaintAntennas(dlg);
}

void PlaceRxButton(CPelcorDlg& dlg, int x, int y) {
  RepaintAntennas(dlg);
  dlg.PlaceDesign(kRxLine1, x + 115, y + 20);
  dlg.PlaceDesign(kRxLine2, x - 25, y + 20);
  dlg.PlaceDesign(kRxLine3, x - 25, y - 70);
  dlg.PlaceDesign(kRxButton, x, y);
  dlg.PlaceDesign(kRxPinText, x + 120, y);
  JoinRxLines(dlg);
  RepaintAntennas(dlg);
}

void DrawAntennas(CPelcorDlg& dlg, QPainter& painter) {
  painter.save();
  // save and restore leave the caller's painter unchanged; the pen is one pixel in the palette's
  // Dark colour.
  painter.setPen(QPen(dlg.palette().color(QPalette::Dark), 1));
  for (int mast : {kTxLine3, kRxLine3}) {
    // Hidden masts are skipped, so after HideDiagram no antenna is drawn.
    if (dlg.IsShown(mast)) DrawAntenna(dlg, painter, dlg.ControlRect(mast));
  }
  painter.restore();
}

}  // namespace kv::kv610
