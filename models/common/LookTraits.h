#pragma once
// Bundles of look data that several models share: the OOK-only main dialog,
// the main dialog without GPIO pins, the three-key pages, the Direct panel
// that draws into a frame of its own.
#include <string>

#include "modeltool/ui/ModelLook.h"

namespace kv::models {

// Plain boxes for the range messages; the address-length box owned by the
// window under the cursor.
void PlainPageMessages(ui::ModelLook& look);

// No modulation list or deviation edit; the data rate fixed at 0.5-40 kbps;
// the basic settings close up: frequency, crystal, data rate, PA ramp and PA
// compensation in the first row (controls at y `firstRow`, dialog units),
// network and TX power in the second (`secondRow`).
void OokOnlyMainDialog(ui::ModelLook& look, int firstRow, int secondRow);

// No "GPIO Settings" group: no GPIO lists, no power levels; the channel step
// moves into the basic settings, its control at x, y.
void MainDialogWithoutGpio(ui::ModelLook& look, int channelStepX, int channelStepY);

// The two-mode key page (template 153, "General "/"Scan ", S1..S3) with its
// pictures on the 8-pin package, the strip's key summary at "General"/"8  bit",
// and a Direct panel without the synchronous lists: its three lists one under
// the other at the panel's left, its sleep-time label carrying `sleepLabelId`
// at sleepX, sleepY (dialog units) right of the time to sleep.
void ThreeKeyPages(ui::ModelLook& look, int sleepLabelId, int sleepX, int sleepY);

// The COM group (port, Connect) above the operation group (working mode, CRC,
// the operation buttons) in one column at the right edge of the dialog, the
// COM group's top at `top`, the two groups `comHeight` and `operationHeight`
// tall (dialog units). The groups share a line; buttons of different working
// modes share places.
void RightHandColumn(ui::ModelLook& look, int top, int comHeight, int operationHeight);

// The Direct panel draws its picture into frame 1225 (x, y, cx, cy in dialog
// units), from left W*left/996; the frame only marks the place.
void DirectPictureInFrame(ui::ModelLook& look, int x, int y, int cx, int cy, int left);

}  // namespace kv::models
