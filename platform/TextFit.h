#pragma once
// Controls that grow beyond their placed rectangle where the font draws a
// text wider than the template's place for it: a label to its
// text (to the right, to both sides when centred, to the left when
// right-aligned), a drop-down list and a check box to the right. The control
// keeps its place: Placed() is the rectangle the template or MoveControl
// gave it, the geometry is that rectangle grown.
#include <QRect>

class QWidget;

namespace kv::platform::textfit {

// Turns growing on or off for a control and fits it at once.
void SetEnabled(QWidget* w, bool enabled);
// The control's rectangle before growing, in its parent's coordinates.
QRect Placed(const QWidget* w);
// Gives the control a new placed rectangle and fits it there.
void Place(QWidget* w, const QRect& placed);
// Fits the control to its current text or entries (nothing when not enabled).
void Fit(QWidget* w);

}  // namespace kv::platform::textfit
