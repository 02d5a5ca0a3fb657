/*
 * Reads and changes a dialog's controls by template id: text, enabled and shown state, focus,
 * combo lists, check state, progress values, report-list cells and fonts. Every method runs its
 * body through OnUi; when the dialog has been destroyed before a body queued from another thread
 * runs, the body is skipped and a getter returns a default-built value. Most methods look the
 * widget up with Control(id) and cast it to the type they support. An unknown id or a widget of
 * another type makes setters do nothing, while getters return empty, false, 0 or -1.
 */
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QProgressBar>
#include <QRadioButton>
#include <QComboBox>
#include <algorithm>

#include "platform/ButtonControl.h"
#include "platform/ComboControl.h"
#include "platform/DialogPrivate.h"
#include "platform/EditControl.h"
#include "platform/RadioControl.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"
#include "platform/TextFit.h"

// Control state by id; from a worker each call runs on the UI thread.
namespace kv::platform {

namespace {
QString Q(std::string_view s) { return ToQ(s); }
std::string S(const QString& s) { return FromQ(s); }
}  // namespace

std::string Dialog::Text(int id) const {
  return OnUi([&]() -> std::string {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
    // A combo with no selection reports an empty string rather than whatever its field shows.
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex() >= 0 ? S(c->currentText()) : std::string();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
    // Check order matters: buttons and labels are tried before group boxes, and any other widget
    // yields an empty string.
    if (auto* g = qobject_cast<QGroupBox*>(w)) return S(g->title());
    return {};
  });
}

void Dialog::SetText(int id, std::string_view text) {
  OnUi([&] {
    QWidget* w = Control(id);
    const QString t = Q(text);
    if (auto* e = qobject_cast<EditControl*>(w)) {
      // The edit reports a change even when the text stays the same.
      if (e->text() == t) {
        Fire(id, Notify::Change);
      } else {
        // A different text raises Change through the textChanged connection made by Wire, so for a
        // wired edit either branch notifies once. Combo boxes are not handled and keep their text.
        e->setText(t);
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setText(t);
      textfit::Fit(b);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(t);
      textfit::Fit(l);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      g->setTitle(t);
    }
  });
}

void Dialog::Enable(int id, bool enable) {
  OnUi([&] {
    if (QWidget* w = Control(id)) w->setEnabled(enable);
  });
}

bool Dialog::IsEnabled(int id) const {
  return OnUi([&] {
    QWidget* w = Control(id);
    // Reports the control's own disabled flag, not its effective state: a control inside a
    // disabled parent still counts as enabled.
    return w != nullptr && !w->testAttribute(Qt::WA_ForceDisabled);
  });
}

void Dialog::Show(int id, bool show) {
  OnUi([&] {
    if (QWidget* w = Control(id)) w->setVisible(show);
  });
}

bool Dialog::IsShown(int id) const {
  return OnUi([&] {
    QWidget* w = Control(id);
    // True for any control not explicitly hidden, even while the dialog itself is not on screen.
    return w != nullptr && !w->isHidden();
  });
}

void Dialog::SetFocusTo(int id) {
  OnUi([&] {
    if (QWidget* w = Control(id)) w->setFocus(Qt::OtherFocusReason);
  });
}

void Dialog::FocusControl() {
  OnUi([&] {
    // A widget can take the focus when it belongs to this dialog and is not the dialog itself, and
    // when it is visible within the dialog, enabled and reachable by Tab.
    const auto takes = [this](QWidget* w) {
      return w != nullptr && w != this && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
             (w->focusPolicy() & Qt::TabFocus) != 0;
    };
    // Focus that already sits on a suitable control is left alone.
    if (takes(QApplication::focusWidget())) return;
    // Otherwise the dialog's last focused child is tried first, and the search falls back to the
    // dialog itself.
    QWidget* from = focusWidget() != nullptr && isAncestorOf(focusWidget()) ? focusWidget() : this;
    if (takes(from)) {
      from->setFocus(Qt::OtherFocusReason);
      return;
    }
    // On along the Tab order; the chain is a ring through this window.
    for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from; w = w->nextInFocusChain()) {
      if (takes(w)) {
        w->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  });
}

QWidget* Dialog::FocusedControl() const {
  return OnUi([&]() -> QWidget* {
    QWidget* w = focusWidget();
    // Returns any focused descendant, not only a registered control, and null when the focus is on
    // the dialog or outside it.
    return w != nullptr && w != this && isAncestorOf(w) ? w : nullptr;
  });
}

void Dialog::SetLimitText(int id, int maxChars) {
  OnUi([&] {
    if (auto* e = qobject_cast<EditControl*>(Control(id))) e->SetLimit(maxChars);
  });
}

int Dialog::LimitText(int id) const {
  return OnUi([&] {
    auto* e = qobject_cast<EditControl*>(Control(id));
    return e != nullptr ? e->Limit() : 0;
  });
}

int Dialog::CurSel(int id) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    return c != nullptr ? c->currentIndex() : -1;
  });
}

void Dialog::SetCurSel(int id, int index) {
  OnUi([&] {
    if (auto* c = qobject_cast<QComboBox*>(Control(id))) {
      // An out-of-range index clears the selection instead of being ignored: with 3 items, index 3
      // gives -1.
      c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    }
  });
}

int Dialog::Count(int id) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    return c != nullptr ? c->count() : 0;
  });
}

std::string Dialog::ItemText(int id, int index) const {
  return OnUi([&]() -> std::string {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    if (c == nullptr || index < 0 || index >= c->count()) return {};
    return S(c->itemText(index));
  });
}

std::vector<std::string> Dialog::Items(int id) const {
  return OnUi([&] {
    std::vector<std::string> items;
    if (auto* c = qobject_cast<QComboBox*>(Control(id))) {
      for (int i = 0; i < c->count(); ++i) items.push_back(S(c->itemText(i)));
    }
    return items;
  });
}

void Dialog::ResetContent(int id) {
  OnUi([&] {
    if (auto* c = qobject_cast<QComboBox*>(Control(id))) c->clear();
  });
}

int Dialog::AddString(int id, std::string_view text) {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    if (c == nullptr) return -1;
    // Tested before the insert because Qt selects the first item added to an empty combo; the next
    // lines undo that.
    const bool wasEmpty = c->count() == 0;
    c->addItem(Q(text));
    // A list gains no selection by gaining entries.
    if (wasEmpty) c->setCurrentIndex(-1);
    textfit::Fit(c);
    // The new item's index, since addItem appends.
    return c->count() - 1;
  });
}

int Dialog::FindExact(int id, std::string_view text, bool ignoreCase) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    if (c == nullptr) return -1;
    const QString t = Q(text);
    for (int i = 0; i < c->count(); ++i) {
      // Whole-string match only, and the first match wins.
      if (QString::compare(c->itemText(i), t, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) {
        return i;
      }
    }
    return -1;
  });
}

int Dialog::FindExactAfter(int id, int startAfter, std::string_view text) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    if (c == nullptr || c->count() == 0) return -1;
    const QString t = Q(text);
    const int n = c->count();
    // The search starts after startAfter and wraps around, always ignoring case. With 4 items and
    // startAfter 2 it checks 2 last, in the order 3, 0, 1, 2. Any out-of-range startAfter, such as
    // -1, starts at 0.
    const int first = startAfter >= 0 && startAfter < n ? startAfter + 1 : 0;
    for (int k = 0; k < n; ++k) {
      const int i = (first + k) % n;
      if (QString::compare(c->itemText(i), t, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
  });
}

void Dialog::SetFitTextsToFont(bool fit) {
  OnUi([&] {
    // Only direct children of the client area are touched, and only labels, combos, check boxes
    // and radio buttons; push buttons keep their setting.
    for (QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
          qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
        textfit::SetEnabled(w, fit);
      }
    }
  });
}

void Dialog::SetDroppedWidth(int id, int pixels) {
  OnUi([&] {
    if (auto* c = qobject_cast<QComboBox*>(Control(id))) c->view()->setMinimumWidth(pixels);
  });
}

int Dialog::DroppedWidth(int id) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    // Never less than the combo's current width, because the open list is at least as wide as the
    // field.
    return c != nullptr ? std::max(c->view()->minimumWidth(), c->width()) : 0;
  });
}

bool Dialog::IsChecked(int id) const {
  return OnUi([&] {
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    return b != nullptr && b->isChecked();
  });
}

void Dialog::SetCheck(int id, bool checked) {
  OnUi([&] {
    // A push button that is not checkable ignores this.
    if (auto* b = qobject_cast<QAbstractButton*>(Control(id))) b->setChecked(checked);
  });
}

void Dialog::SetRange(int id, int low, int high) {
  OnUi([&] {
    if (auto* p = qobject_cast<QProgressBar*>(Control(id))) p->setRange(low, high);
  });
}

void Dialog::SetPos(int id, int pos) {
  OnUi([&] {
    if (auto* p = qobject_cast<QProgressBar*>(Control(id))) {
      // Out-of-range positions are clamped: with a range of 0 to 100, 150 becomes 100.
      p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
    }
  });
}

int Dialog::Pos(int id) const {
  return OnUi([&] {
    auto* p = qobject_cast<QProgressBar*>(Control(id));
    return p != nullptr ? p->value() : 0;
  });
}

std::string Dialog::CellText(int id, int row, int column) const {
  return OnUi([&] {
    auto* list = qobject_cast<ReportListControl*>(Control(id));
    return list != nullptr ? list->ItemText(row, column) : std::string();
  });
}

void Dialog::SetCellText(int id, int row, int column, std::string_view text) {
  OnUi([&] {
    if (auto* list = qobject_cast<ReportListControl*>(Control(id))) list->SetItemText(row, column, text);
  });
}

int Dialog::FirstSelectedRow(int id) const {
  return OnUi([&] {
    auto* list = qobject_cast<ReportListControl*>(Control(id));
    return list != nullptr ? list->FirstSelected() : -1;
  });
}

void Dialog::SelectRow(int id, int row) {
  OnUi([&] {
    if (auto* list = qobject_cast<ReportListControl*>(Control(id))) list->SelectRow(row);
  });
}

void Dialog::SetControlFont(int id, std::string_view family, int pointSizeTenths) {
  OnUi([&] {
    QWidget* w = Control(id);
    if (w == nullptr) return;
    // Starts from the control's current font, so attributes other than family and size are kept.
    // 85 tenths gives 11 pixels.
    QFont f = w->font();
    f.setFamily(Q(family));
    f.setPixelSize(FontPixelSizeTenths(pointSizeTenths));
    w->setFont(f);
    w->update();
  });
}

}  // namespace kv::platform
