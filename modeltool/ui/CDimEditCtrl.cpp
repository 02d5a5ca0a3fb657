/*
 * An edit field that paints a hint over itself while its text is empty. The hint colour is the
 * field's base palette colour shifted channel by channel by signed offsets, computed at
 * construction and again on a palette change while followSystem_ is set. Text changes and focus
 * loss refresh showHint_, and paintEvent draws the hint after the base painting whenever that flag
 * is set.
 */
#include "CDimEditCtrl.h"

#include <QEvent>
#include <QPainter>

namespace kv::ui {

namespace {
// Adds a signed offset to one 8-bit channel and keeps only the low byte, so the result wraps. With
// an offset of -64, 0xFF gives 0xBF, and 0x20 gives -32, which the mask turns into 0xE0.
ColourRef Channel(ColourRef value, int shift, std::int8_t offset) {
  const int channel = static_cast<int>((value >> shift) & 0xFFu) + offset;
  return static_cast<ColourRef>(channel & 0xFF) << shift;
}
}  // namespace

CDimEditCtrl::CDimEditCtrl(QWidget* parent) : platform::EditControl(parent) {
  // Runs before any paint, so the hint never uses the zero (black) start value of dimColour_.
  RecomputeDim();
  // Text set by code counts as a change too, like the user's typing.
  connect(this, &QLineEdit::textChanged, this, [this] { OnTextOrFocusChange(); });
  connect(this, &platform::EditControl::FocusLost, this, [this] { OnTextOrFocusChange(); });
}

ColourRef CDimEditCtrl::DimFromWindow(ColourRef window, std::int8_t red, std::int8_t green,
                                      std::int8_t blue) {
  return Channel(window, 0, red) | Channel(window, 8, green) | Channel(window, 16, blue);
}

void CDimEditCtrl::RecomputeDim() {
  dimColour_ = DimFromWindow(FromQColor(palette().color(QPalette::Base)), redOffset_,
                             greenOffset_, blueOffset_);
  update();
}

void CDimEditCtrl::SetHint(const QString& hint) {
  hintText_ = hint.left(kMaxHintLength);
  hintLength_ = static_cast<int>(hintText_.size());
  if (showHint_ != 0) update();
}

void CDimEditCtrl::OnTextOrFocusChange() {
  showHint_ = text().isEmpty() ? 1 : 0;
  update();
}

void CDimEditCtrl::DrawHint(QPainter& painter) const {
  if (hintLength_ == 0) return;
  painter.save();
  const QRect area = rect().translated(1, 1);
  painter.setFont(font());
  const QString hint = hintText_.left(hintLength_);
  const int flags = Qt::AlignHCenter | Qt::AlignTop;
  // Clears the text's bounding box first, so the hint always stands on the base colour.
  painter.fillRect(painter.fontMetrics().boundingRect(area, flags, hint),
                   palette().color(QPalette::Base));
  painter.setPen(ToQColor(dimColour_));
  painter.drawText(area, flags, hint);
  painter.restore();
}

void CDimEditCtrl::paintEvent(QPaintEvent* event) {
  platform::EditControl::paintEvent(event);
  if (showHint_ != 0) {
    QPainter painter(this);
    DrawHint(painter);
  }
}

void CDimEditCtrl::focusInEvent(QFocusEvent* event) {
  platform::EditControl::focusInEvent(event);
  if (showHint_ != 0) update();
}

void CDimEditCtrl::changeEvent(QEvent* event) {
  platform::EditControl::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && followSystem_ != 0) RecomputeDim();
}

}  // namespace kv::ui
