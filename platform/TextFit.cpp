/*
 * Grows controls beyond their placed rectangle so that their text fits, and keeps the pixels grown
 * on each side as two dynamic properties on the widget. Placed subtracts that growth from the
 * current geometry to recover the placed rectangle. Fit measures the shortfall, splits it between
 * left and right by the label's alignment, and applies it. Place and SetEnabled reset the growth
 * to zero and set the placed geometry before calling Fit.
 */
#include "platform/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

namespace kv::platform::textfit {

namespace {

constexpr char kEnabled[] = "kvTextFit";
constexpr char kGrowLeft[] = "kvTextGrowLeft";
constexpr char kGrowRight[] = "kvTextGrowRight";

// A missing property reads as 0, so a widget that has never been fitted has a placed rectangle
// equal to its geometry.
int Property(const QWidget* w, const char* name) { return w->property(name).toInt(); }

// Pixels the control lacks in width for its text when placed at `placed`.
int Shortfall(QWidget* w, const QRect& placed) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = label->text();
    // A label high enough for several lines wraps its text on purpose.
    const bool multiLine = label->wordWrap() && placed.height() >= 2 * label->fontMetrics().lineSpacing();
    // Rich text and empty text are not measured. For example, plain text 120 pixels wide with no
    // margins in a place 100 wide lacks 20.
    if (multiLine || text.isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
      return 0;
    }
    const int margins = 2 * label->margin() + label->contentsMargins().left() + label->contentsMargins().right();
    return label->fontMetrics().horizontalAdvance(text) + margins - placed.width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(QPoint(0, 0), placed.size());
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    // The widest entry is compared with the edit field's width at the placed size; an empty list
    // lacks nothing.
    for (int i = 0; i < combo->count(); ++i) {
      widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
    // The field draws its text a few pixels in from its left edge.
    return widest == 0 ? 0 : widest + 4 - field.width();
  }
  if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
    // The size hint covers both the indicator and the text.
    return w->sizeHint().width() - placed.width();
  }
  return 0;
}

}  // namespace

QRect Placed(const QWidget* w) {
  const QRect g = w->geometry();
  const int left = Property(w, kGrowLeft);
  const int right = Property(w, kGrowRight);
  // For example, a geometry at x 10, 140 wide, grown 10 left and 30 right, gives a placed
  // rectangle at x 20, 100 wide.
  return QRect(g.left() + left, g.top(), g.width() - left - right, g.height());
}

void Fit(QWidget* w) {
  if (w == nullptr || !w->property(kEnabled).toBool()) return;
  const QRect placed = Placed(w);
  // A negative shortfall is clamped to 0, so controls never shrink below their placed width.
  const int lack = std::max(0, Shortfall(w, placed));
  int left = 0;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
    // Centred text splits the lack, giving a lack of 21 as 10 left and 11 right. Right-aligned
    // text grows all to the left; everything else, including non-labels, grows to the right.
    if (h & Qt::AlignHCenter) {
      left = lack / 2;
    } else if (h & Qt::AlignRight) {
      left = lack;
    }
  }
  const int right = lack - left;
  w->setProperty(kGrowLeft, left);
  w->setProperty(kGrowRight, right);
  w->setGeometry(placed.adjusted(-left, 0, right, 0));
}

void SetEnabled(QWidget* w, bool enabled) {
  // The placed rectangle is read before the growth is reset, so it survives. When growing is
  // turned off, Fit returns early and the control stays at that rectangle.
  const QRect placed = Placed(w);
  w->setProperty(kEnabled, enabled);
  w->setProperty(kGrowLeft, 0);
  w->setProperty(kGrowRight, 0);
  w->setGeometry(placed);
  Fit(w);
}

void Place(QWidget* w, const QRect& placed) {
  // The growth is reset before setGeometry, so the new rectangle is taken as given rather than
  // reduced by the old growth.
  w->setProperty(kGrowLeft, 0);
  w->setProperty(kGrowRight, 0);
  w->setGeometry(placed);
  Fit(w);
}

}  // namespace kv::platform::textfit
