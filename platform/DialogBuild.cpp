/*
 * Builds a dialog's menu bar and its child widgets from the template tpl_ and records them by id
 * in menuCommands_ and controls_, so the other Dialog methods can reach them. Each menu command
 * and each wired control forwards its Qt signals to Fire as a Notify kind. BuildControls takes
 * each template entry in order: MakeControl creates the widget, BuildControls places it, and Wire
 * connects it. ReplaceControl later swaps in another widget for a registered id, carrying over its
 * geometry and state before rewiring it and deleting the old one.
 */
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <algorithm>

#include "platform/ButtonControl.h"
#include "platform/ComboControl.h"
#include "platform/DialogPrivate.h"
#include "platform/EditControl.h"
#include "platform/GroupBoxControl.h"
#include "platform/RadioControl.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"

// Building the controls and the menu of a dialog from its template.
namespace kv::platform {

namespace {
QString Q(std::string_view s) { return ToQ(s); }
}  // namespace

void Dialog::BuildMenu() {
  // A template with no menu, or one marked child, gets no menu bar; menuCommands_ then stays empty
  // and HasMenuCommand is false for every id.
  if (tpl_.menu.empty() || tpl_.child) return;
  menuBar_ = new QMenuBar(this);
  // Keeps the bar inside the dialog window instead of handing it to a platform-wide menu bar.
  menuBar_->setNativeMenuBar(false);
  // Declared as a std::function, not a plain lambda, so the lambda can call itself through the
  // captured reference to fill submenus at any depth.
  std::function<void(QMenu*, const std::vector<MenuItemTemplate>&)> fill =
      [&](QMenu* menu, const std::vector<MenuItemTemplate>& items) {
        for (const auto& item : items) {
          // An entry with children becomes a submenu, an entry with id 0 and empty text becomes a
          // separator, and anything else becomes a command action.
          if (!item.items.empty()) {
            fill(menu->addMenu(Q(item.text)), item.items);
          } else if (item.id == 0 && item.text.empty()) {
            menu->addSeparator();
          } else {
            QAction* action = menu->addAction(Q(item.text));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { Fire(id, Notify::Clicked); });
            // If two items share an id, the later one overwrites the map entry, so the queries see
            // only that one; both still fire.
            menuCommands_[id] = action;
            // Nested commands listed in grayedCommands start disabled; the top-level bar actions
            // below are not checked against this list.
            if (std::find(tpl_.grayedCommands.begin(), tpl_.grayedCommands.end(), id) !=
                tpl_.grayedCommands.end()) {
              action->setEnabled(false);
            }
          }
        }
      };
  // Top-level entries with children open drop-down menus; those without become actions placed
  // directly on the bar, and they never become separators.
  for (const auto& top : tpl_.menu) {
    if (!top.items.empty()) {
      fill(menuBar_->addMenu(Q(top.text)), top.items);
    } else {
      QAction* action = menuBar_->addAction(Q(top.text));
      const int id = top.id;
      connect(action, &QAction::triggered, this, [this, id] { Fire(id, Notify::Clicked); });
      menuCommands_[id] = action;
    }
  }
}

bool Dialog::HasMenuCommand(int id) const { return menuCommands_.count(id) != 0; }

bool Dialog::IsMenuCommandEnabled(int id) const {
  auto it = menuCommands_.find(id);
  // An id that was never built reports disabled rather than failing.
  return it != menuCommands_.end() && it->second->isEnabled();
}

// Radio buttons get a group number: a new group starts at the first radio after a break or at any
// radio with kGroup. Labels without kGroup do not break a run. Example with Radio, Radio, Label,
// Radio+kGroup, CheckBox, Radio: the groups are 1, 1, 2, 3, because the check box ends the run.
void Dialog::BuildControls() {
  int radioGroup = 0;
  bool inRadioRun = false;
  // Group boxes and frames are kept here so they can be pushed under the other controls once all
  // of them exist.
  std::vector<QWidget*> background;
  for (const auto& ct : tpl_.controls) {
    if (ct.kind == ControlKind::Radio) {
      if (!inRadioRun || (ct.styles & style::kGroup) != 0) ++radioGroup;
      inRadioRun = true;
    } else if ((ct.styles & style::kGroup) != 0 || ct.kind != ControlKind::Label) {
      inRadioRun = false;
    }
    QWidget* w = MakeControl(ct, radioGroup);
    // Geometry comes from the template's x, y, cx, cy in dialog units through DluRect.
    QRect r = DluRect(ct.x, ct.y, ct.cx, ct.cy);
    // The closed field is clamped, so a template height of 120 pixels becomes kComboFieldHeight,
    // 22.
    if (ct.kind == ControlKind::ComboList) r.setHeight(std::min(r.height(), kComboFieldHeight));
    w->setGeometry(r);
    w->setVisible((ct.styles & style::kHidden) == 0);
    if ((ct.styles & style::kDisabled) != 0) w->setEnabled(false);
    if (ct.kind == ControlKind::GroupBox || ct.kind == ControlKind::Frame) background.push_back(w);
    // An id of -1 is never registered. For a repeated id only the first control is stored and
    // wired; later ones are still placed but cannot be reached by id.
    if (ct.id != -1 && controls_.count(ct.id) == 0) {
      controls_[ct.id] = w;
      Wire(ct.id, w);
    }
  }
  // Each lower() sends a widget to the bottom, so walking last to first leaves the first
  // background widget lowest. Background widgets keep their template order among themselves, with
  // every other control above them.
  for (auto it = background.rbegin(); it != background.rend(); ++it) (*it)->lower();
}

QWidget* Dialog::MakeControl(const ControlTemplate& ct, int radioGroup) {
  const QString text = Q(ct.text);
  Qt::Alignment align = Qt::AlignLeft;
  // kRight is checked after kCenter, so it wins when both are set.
  if ((ct.styles & style::kCenter) != 0) align = Qt::AlignHCenter;
  if ((ct.styles & style::kRight) != 0) align = Qt::AlignRight;
  switch (ct.kind) {
    case ControlKind::Label: {
      auto* l = new QLabel(text, client_);
      l->setTextFormat(Qt::PlainText);
      if ((ct.styles & style::kLink) != 0) {
        l->setTextFormat(Qt::RichText);
        // The escaped text serves as both the link target and the shown text, and
        // setOpenExternalLinks makes a click open that target.
        l->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(text.toHtmlEscaped()));
        l->setOpenExternalLinks(true);
      }
      l->setWordWrap(true);
      l->setAlignment(align | Qt::AlignTop);
      if ((ct.styles & style::kBorder) != 0) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return l;
    }
    case ControlKind::Frame: {
      auto* f = new QFrame(client_);
      if ((ct.styles & style::kEtched) != 0) {
        // An etched frame draws a single line, horizontal when it is at least as wide as tall: cx
        // 100 and cy 1 give HLine, and equal sides also give HLine.
        f->setFrameStyle((ct.cx >= ct.cy ? QFrame::HLine : QFrame::VLine) | QFrame::Sunken);
        return f;
      }
      f->setFrameStyle((ct.styles & style::kBorder) != 0 ? (QFrame::Panel | QFrame::Sunken)
                                                         : (QFrame::Box | QFrame::Plain));
      return f;
    }
    case ControlKind::Picture: {
      auto* l = new QLabel(client_);
      // Created empty; any pixmap set on it later is stretched to the control's rectangle.
      l->setScaledContents(true);
      return l;
    }
    case ControlKind::GroupBox:
      return new GroupBoxControl(text, client_);
    case ControlKind::Edit: {
      auto* e = new EditControl(client_);
      e->setText(text);
      e->SetLimit(ct.maxLength);
      e->SetUpperCase((ct.styles & style::kUpperCase) != 0);
      e->setReadOnly((ct.styles & style::kReadOnly) != 0);
      e->setAlignment(align | Qt::AlignVCenter);
      return e;
    }
    case ControlKind::ComboList: {
      auto* c = new ComboControl(client_);
      for (const auto& item : ct.items) c->addItem(Q(item));
      // Combos start with nothing selected, so Text and CurSel report empty and -1 until something
      // is chosen.
      c->setCurrentIndex(-1);
      return c;
    }
    case ControlKind::PushButton: {
      auto* b = new ButtonControl(client_);
      b->setText(text);
      b->SetOwnerDraw((ct.styles & style::kOwnerDraw) != 0);
      if ((ct.styles & style::kFlat) != 0) {
        // A flat button: a thin black frame, no raised face.
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid black; background: transparent; }"
                                        "QPushButton:pressed { background: palette(mid); }"));
      }
      return b;
    }
    case ControlKind::Radio: {
      auto* r = new RadioControl(radioGroup, client_);
      r->setText(text);
      return r;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(text, client_);
    case ControlKind::ReportList:
      return new ReportListControl(client_);
    case ControlKind::Tab: {
      auto* t = new TabControl(client_);
      for (const auto& item : ct.items) t->InsertTab(t->TabCount(), item);
      return t;
    }
    case ControlKind::Progress: {
      auto* p = new QProgressBar(client_);
      // Every progress bar starts at 0 on a 0 to 100 scale until SetRange and SetPos change it.
      p->setRange(0, 100);
      p->setValue(0);
      p->setTextVisible(false);
      return p;
    }
  }
  // Any kind the switch does not handle gets a blank widget, so BuildControls never receives null.
  return new QWidget(client_);
}

// Connects the widget's own signals to Fire under its id. Check boxes and other QAbstractButton
// types report Clicked; labels, frames, pictures and progress bars get no connections.
void Dialog::Wire(int id, QWidget* w) {
  if (auto* e = qobject_cast<EditControl*>(w)) {
    connect(e, &QLineEdit::textChanged, this, [this, id] { Fire(id, Notify::Change); });
    connect(e, &EditControl::FocusLost, this, [this, id] { Fire(id, Notify::KillFocus); });
    connect(e, &EditControl::FocusGained, this, [this, id] { Fire(id, Notify::SetFocus); });
  } else if (auto* c = qobject_cast<ComboControl*>(w)) {
    connect(c, &ComboControl::Chosen, this, [this, id] { Fire(id, Notify::SelChange); });
    connect(c, &ComboControl::FocusLost, this, [this, id] { Fire(id, Notify::KillFocus); });
    connect(c, &ComboControl::FocusGained, this, [this, id] { Fire(id, Notify::SetFocus); });
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    connect(b, &QAbstractButton::clicked, this, [this, id] { Fire(id, Notify::Clicked); });
  } else if (auto* l = qobject_cast<ReportListControl*>(w)) {
    connect(l, &ReportListControl::DoubleClicked, this, [this, id] { Fire(id, Notify::DoubleClick); });
  } else if (auto* t = qobject_cast<TabControl*>(w)) {
    connect(t, &TabControl::TabChanged, this, [this, id] { Fire(id, Notify::TabChange); });
  }
}

void Dialog::ReplaceControl(int id, QWidget* replacement) {
  auto it = controls_.find(id);
  // Does nothing for an unknown id, an empty entry or a null replacement. Otherwise the dialog
  // takes ownership of the replacement, and the old widget is deleted at the end.
  if (it == controls_.end() || !it->second || replacement == nullptr) return;
  QWidget* old = it->second;
  replacement->setParent(old->parentWidget());
  replacement->setGeometry(old->geometry());
  replacement->setFont(old->font());
  // Together with the next line, the replacement ends up enabled exactly when the old control was
  // not explicitly disabled itself. Being greyed only through a disabled parent does not carry
  // over.
  replacement->setEnabled(old->isEnabled() || !old->testAttribute(Qt::WA_ForceDisabled));
  if (old->testAttribute(Qt::WA_ForceDisabled)) replacement->setEnabled(false);
  // Text and check state pass between any two buttons. Owner drawing passes only between two
  // ButtonControls and is only ever switched on.
  if (auto* ob = qobject_cast<QAbstractButton*>(old)) {
    if (auto* nb = qobject_cast<QAbstractButton*>(replacement)) {
      nb->setText(ob->text());
      nb->setChecked(ob->isChecked());
      auto* obc = qobject_cast<ButtonControl*>(old);
      auto* nbc = qobject_cast<ButtonControl*>(replacement);
      if (obc != nullptr && nbc != nullptr && obc->IsOwnerDraw()) nbc->SetOwnerDraw(true);
    }
  } else if (auto* oe = qobject_cast<EditControl*>(old)) {
    if (auto* ne = qobject_cast<EditControl*>(replacement)) {
      // Copying the text before Wire runs means the setText here raises no Change notification;
      // the combo and label copies below rely on the same order.
      ne->SetLimit(oe->Limit());
      ne->setReadOnly(oe->isReadOnly());
      ne->setAlignment(oe->alignment());
      ne->setText(oe->text());
    }
  } else if (auto* oc = qobject_cast<QComboBox*>(old)) {
    if (auto* nc = qobject_cast<QComboBox*>(replacement)) {
      // The replacement's own items are dropped so that it ends with exactly the old list and
      // selection.
      nc->clear();
      for (int i = 0; i < oc->count(); ++i) nc->addItem(oc->itemText(i));
      nc->setCurrentIndex(oc->currentIndex());
    }
  } else if (auto* ol = qobject_cast<QLabel*>(old)) {
    if (auto* nl = qobject_cast<QLabel*>(replacement)) nl->setText(ol->text());
  }
  // Stacked just under the old widget, it takes the old widget's place in the z-order once the old
  // one is deleted.
  replacement->stackUnder(old);
  // Tab goes through it where it went through the old control, and a window
  // that opens gives it the focus if the old one was its first.
  QWidget::setTabOrder(old, replacement);
  // isHidden reflects only an explicit hide, so a control inside a dialog that is not yet shown
  // still counts as visible here.
  replacement->setVisible(!old->isHidden());
  // The map entry and the new connections are in place before the delete, and deleting the old
  // widget drops its connections, so Fire never sees the id from both widgets.
  it->second = replacement;
  Wire(id, replacement);
  delete old;
}

QWidget* Dialog::Client() const { return client_; }
}  // namespace kv::platform
