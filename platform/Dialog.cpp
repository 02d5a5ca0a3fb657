#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>
#include <type_traits>

#include "platform/ButtonControl.h"
#include "platform/ComboControl.h"
#include "platform/EditControl.h"
#include "platform/KeyFilter.h"
#include "platform/ModalLoop.h"
#include "platform/RadioControl.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"
#include "platform/UiThread.h"
#include "platform/WindowRef.h"

namespace kv::platform {

namespace {

// Width of the vertical scroll bar; it narrows the client area when shown.
constexpr int kScrollBarWidth = 17;
// A drop-down list's template height includes its open list; the closed
// field is this high at most.
constexpr int kComboFieldHeight = 22;

std::vector<Dialog*>& Registry() {
  static std::vector<Dialog*> dialogs;
  return dialogs;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// The client area: paints under the controls and reports its size.
class DialogClient : public QWidget {
 public:
  explicit DialogClient(Dialog* dialog) : QWidget(dialog), dialog_(dialog) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    dialog_->ClientPainted(painter);
  }
  void resizeEvent(QResizeEvent*) override { dialog_->ClientResized(); }

 private:
  Dialog* dialog_;
};

template <class Fn>
auto Dialog::OnUi(Fn&& fn) const -> decltype(fn()) {
  using R = decltype(fn());
  if (IsUiThread()) return fn();
  QPointer<const Dialog> self(this);
  if constexpr (std::is_void_v<R>) {
    RunOnUiThread([&] {
      if (self) fn();
    });
  } else {
    R result{};
    RunOnUiThread([&] {
      if (self) result = fn();
    });
    return result;
  }
}

Dialog::Dialog(DialogTemplate tpl, QWidget* parent)
    : QWidget(parent, tpl.child ? Qt::Widget : Qt::Window), tpl_(std::move(tpl)) {
  InstallKeyFilter();
  // Windows of the tools end by the quit message, never because the last one closed.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  units_ = BaseUnitsFor(tpl_.fontName, tpl_.fontPointSize);
  QFont f = font();
  f.setPixelSize(FontPixelSize(tpl_.fontPointSize));
  setFont(f);
  client_ = new DialogClient(this);
  client_->setAutoFillBackground(false);
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->hide();
  connect(scrollBar_, &QAbstractSlider::actionTriggered, this, [this](int a) { ScrollAction(a); });
  connect(scrollBar_, &QAbstractSlider::sliderReleased, this, [this] {
    OnVScroll(ScrollCode::ThumbPosition, scrollBar_->sliderPosition());
    OnVScroll(ScrollCode::EndScroll, 0);
    scrollBar_->setSliderPosition(scroll_.pos);
  });
  if (!tpl_.child) {
    setWindowTitle(Q(tpl_.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tpl_.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
  }
  resize(DluX(tpl_.cx), DluY(tpl_.cy));
  Registry().push_back(this);
}

Dialog::~Dialog() {
  auto& reg = Registry();
  reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
  for (auto& [id, qtId] : timers_) killTimer(qtId);
}

std::vector<Dialog*> Dialog::All() { return Registry(); }

int Dialog::DluX(int dlu) const { return DluToPixelsX(dlu, units_); }
int Dialog::DluY(int dlu) const { return DluToPixelsY(dlu, units_); }
QRect Dialog::DluRect(int x, int y, int cx, int cy) const {
  return QRect(DluX(x), DluY(y), DluX(cx), DluY(cy));
}

void Dialog::Create() {
  if (created_) return;
  created_ = true;
  BuildMenu();
  BuildControls();
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  resize(DluX(tpl_.cx), DluY(tpl_.cy) + menuHeight);
  LayoutFrame();
  OnInitDialog();
}

void Dialog::BuildMenu() {
  if (tpl_.menu.empty() || tpl_.child) return;
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  std::function<void(QMenu*, const std::vector<MenuItemTemplate>&)> fill =
      [&](QMenu* menu, const std::vector<MenuItemTemplate>& items) {
        for (const auto& item : items) {
          if (!item.items.empty()) {
            fill(menu->addMenu(Q(item.text)), item.items);
          } else if (item.id == 0 && item.text.empty()) {
            menu->addSeparator();
          } else {
            QAction* action = menu->addAction(Q(item.text));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { Fire(id, Notify::Clicked); });
            menuCommands_[id] = action;
          }
        }
      };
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

void Dialog::BuildControls() {
  int radioGroup = 0;
  bool inRadioRun = false;
  std::vector<QWidget*> background;
  for (const auto& ct : tpl_.controls) {
    if (ct.kind == ControlKind::Radio) {
      if (!inRadioRun || (ct.styles & style::kGroup) != 0) ++radioGroup;
      inRadioRun = true;
    } else if ((ct.styles & style::kGroup) != 0 || ct.kind != ControlKind::Label) {
      inRadioRun = false;
    }
    QWidget* w = MakeControl(ct, radioGroup);
    QRect r = DluRect(ct.x, ct.y, ct.cx, ct.cy);
    if (ct.kind == ControlKind::ComboList) r.setHeight(std::min(r.height(), kComboFieldHeight));
    w->setGeometry(r);
    w->setVisible((ct.styles & style::kHidden) == 0);
    if ((ct.styles & style::kDisabled) != 0) w->setEnabled(false);
    if (ct.kind == ControlKind::GroupBox || ct.kind == ControlKind::Frame) background.push_back(w);
    if (ct.id != -1 && controls_.count(ct.id) == 0) {
      controls_[ct.id] = w;
      Wire(ct.id, w);
    }
  }
  for (auto it = background.rbegin(); it != background.rend(); ++it) (*it)->lower();
}

QWidget* Dialog::MakeControl(const ControlTemplate& ct, int radioGroup) {
  const QString text = Q(ct.text);
  Qt::Alignment align = Qt::AlignLeft;
  if ((ct.styles & style::kCenter) != 0) align = Qt::AlignHCenter;
  if ((ct.styles & style::kRight) != 0) align = Qt::AlignRight;
  switch (ct.kind) {
    case ControlKind::Label: {
      auto* l = new QLabel(text, client_);
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      l->setAlignment(align | Qt::AlignTop);
      if ((ct.styles & style::kBorder) != 0) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return l;
    }
    case ControlKind::Frame: {
      auto* f = new QFrame(client_);
      f->setFrameStyle((ct.styles & style::kBorder) != 0 ? (QFrame::Panel | QFrame::Sunken)
                                                         : (QFrame::Box | QFrame::Plain));
      return f;
    }
    case ControlKind::Picture: {
      auto* l = new QLabel(client_);
      l->setScaledContents(true);
      return l;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text, client_);
    case ControlKind::Edit: {
      auto* e = new EditControl(client_);
      e->setText(text);
      e->SetLimit(ct.maxLength);
      e->setReadOnly((ct.styles & style::kReadOnly) != 0);
      e->setAlignment(align | Qt::AlignVCenter);
      return e;
    }
    case ControlKind::ComboList: {
      auto* c = new ComboControl(client_);
      for (const auto& item : ct.items) c->addItem(Q(item));
      c->setCurrentIndex(-1);
      return c;
    }
    case ControlKind::PushButton: {
      auto* b = new ButtonControl(client_);
      b->setText(text);
      b->SetOwnerDraw((ct.styles & style::kOwnerDraw) != 0);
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
      p->setRange(0, 100);
      p->setValue(0);
      p->setTextVisible(false);
      return p;
    }
  }
  return new QWidget(client_);
}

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
  if (it == controls_.end() || !it->second || replacement == nullptr) return;
  QWidget* old = it->second;
  replacement->setParent(old->parentWidget());
  replacement->setGeometry(old->geometry());
  replacement->setFont(old->font());
  replacement->setEnabled(old->isEnabled() || !old->testAttribute(Qt::WA_ForceDisabled));
  if (old->testAttribute(Qt::WA_ForceDisabled)) replacement->setEnabled(false);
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
      ne->SetLimit(oe->Limit());
      ne->setReadOnly(oe->isReadOnly());
      ne->setAlignment(oe->alignment());
      ne->setText(oe->text());
    }
  } else if (auto* oc = qobject_cast<QComboBox*>(old)) {
    if (auto* nc = qobject_cast<QComboBox*>(replacement)) {
      nc->clear();
      for (int i = 0; i < oc->count(); ++i) nc->addItem(oc->itemText(i));
      nc->setCurrentIndex(oc->currentIndex());
    }
  } else if (auto* ol = qobject_cast<QLabel*>(old)) {
    if (auto* nl = qobject_cast<QLabel*>(replacement)) nl->setText(ol->text());
  }
  replacement->stackUnder(old);
  replacement->setVisible(!old->isHidden());
  it->second = replacement;
  Wire(id, replacement);
  delete old;
}

QWidget* Dialog::Client() const { return client_; }
QSize Dialog::ClientSize() const {
  return OnUi([&] {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int barWidth = scrollShown_ ? kScrollBarWidth : 0;
    return QSize(std::max(0, width() - barWidth), std::max(0, height() - menuHeight));
  });
}

QWidget* Dialog::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.data();
}

QRect Dialog::ControlRect(int id) const {
  return OnUi([&]() -> QRect {
    QWidget* w = Control(id);
    if (w == nullptr) return {};
    QWidget* p = w->parentWidget();
    if (p == client_ || p == nullptr) return w->geometry();
    return QRect(p->mapTo(client_, w->geometry().topLeft()), w->size());
  });
}

void Dialog::MoveControl(int id, const QRect& clientRect) {
  OnUi([&] {
    if (QWidget* w = Control(id)) w->setGeometry(clientRect);
  });
}

void Dialog::PlaceAt(const QRect& rect) {
  OnUi([&] {
    setGeometry(rect);
    LayoutFrame();  // a hidden widget gets its resize event only when shown
  });
}

void Dialog::ScrollClient(int dx, int dy) {
  OnUi([&] { client_->scroll(dx, dy); });
}

void Dialog::Redraw() {
  OnUi([&] {
    update();
    repaint();
  });
}

// ---- control state ----

std::string Dialog::Text(int id) const {
  return OnUi([&]() -> std::string {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex() >= 0 ? S(c->currentText()) : std::string();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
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
        e->setText(t);
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(t);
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
    return w != nullptr && !w->isHidden();
  });
}

void Dialog::SetFocusTo(int id) {
  OnUi([&] {
    if (QWidget* w = Control(id)) w->setFocus(Qt::OtherFocusReason);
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
    const bool wasEmpty = c->count() == 0;
    c->addItem(Q(text));
    // A list gains no selection by gaining entries.
    if (wasEmpty) c->setCurrentIndex(-1);
    return c->count() - 1;
  });
}

int Dialog::FindExact(int id, std::string_view text, bool ignoreCase) const {
  return OnUi([&] {
    auto* c = qobject_cast<QComboBox*>(Control(id));
    if (c == nullptr) return -1;
    const QString t = Q(text);
    for (int i = 0; i < c->count(); ++i) {
      if (QString::compare(c->itemText(i), t, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) {
        return i;
      }
    }
    return -1;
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

// ---- notifications and messages ----

void Dialog::On(int id, Notify what, Handler handler) {
  handlers_[{id, static_cast<int>(what)}] = std::move(handler);
}

void Dialog::Command(int id) {
  OnUi([&] { Fire(id, Notify::Clicked); });
}

void Dialog::Fire(int id, Notify what) {
  auto it = handlers_.find({id, static_cast<int>(what)});
  if (it != handlers_.end() && it->second) {
    Handler h = it->second;  // the handler may replace itself
    h();
    return;
  }
  if (what == Notify::Clicked && id == kIdOk) OnOK();
  if (what == Notify::Clicked && id == kIdCancel) OnCancel();
}

void Dialog::OnMessage(unsigned msg, MessageHandler handler) { messages_[msg] = std::move(handler); }

LResult Dialog::Dispatch(unsigned msg, WParam wParam, LParam lParam) {
  auto it = messages_.find(msg);
  if (it == messages_.end() || !it->second) return 0;
  MessageHandler h = it->second;
  return h(wParam, lParam);
}

LResult Dialog::SendMessage(unsigned msg, WParam wParam, LParam lParam) {
  if (IsUiThread()) return Dispatch(msg, wParam, lParam);
  return WindowRef(this).Send(msg, wParam, lParam);
}

void Dialog::PostMessage(unsigned msg, WParam wParam, LParam lParam) {
  WindowRef(this).Post(msg, wParam, lParam);
}

// ---- timers ----

void Dialog::SetTimer(int timerId, int periodMs) {
  OnUi([&] {
    auto it = timers_.find(timerId);
    if (it != timers_.end()) killTimer(it->second);
    timers_[timerId] = startTimer(std::max(periodMs, kShortestTimerPeriodMs));
  });
}

void Dialog::KillTimer(int timerId) {
  OnUi([&] {
    auto it = timers_.find(timerId);
    if (it == timers_.end()) return;
    killTimer(it->second);
    timers_.erase(it);
  });
}

void Dialog::timerEvent(QTimerEvent* event) {
  for (const auto& [id, qtId] : timers_) {
    if (qtId == event->timerId()) {
      OnTimer(id);
      return;
    }
  }
  QWidget::timerEvent(event);
}

void Dialog::OnTimer(int) {}

// ---- modal run ----

int Dialog::DoModal() {
  modalResult_ = kModalEndedByQuit;
  bool ended = false;
  std::function<void()> wake;
  endModal_ = [&](int result) {
    modalResult_ = result;
    ended = true;
    if (wake) wake();
  };
  Create();  // OnInitDialog may end the dialog already
  if (parentWidget() != nullptr) setWindowModality(Qt::WindowModal);
  if (!ended && !QuitPending()) {
    show();
    raise();
    activateWindow();
  }
  modalRunning_ = true;
  RunModal(this, [&] { return ended; }, &wake);
  modalRunning_ = false;
  endModal_ = nullptr;
  hide();
  return ended ? modalResult_ : kModalEndedByQuit;
}

void Dialog::EndDialog(int result) {
  OnUi([&] {
    hide();
    if (endModal_) endModal_(result);
  });
}

// ---- close, keys, painting, size, scrolling ----

void Dialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnClose();
}

void Dialog::OnClose() { Fire(kIdCancel, Notify::Clicked); }

bool Dialog::PreTranslateKey(int key, Qt::KeyboardModifiers) {
  if (!swallowEnterEsc_) return false;
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool Dialog::TranslateKey(int key, Qt::KeyboardModifiers mods) {
  for (Dialog* d = this; d != nullptr;) {
    if (d->PreTranslateKey(key, mods)) return true;
    if (d->isWindow()) break;
    QWidget* p = d->parentWidget();
    d = nullptr;
    for (; p != nullptr; p = p->parentWidget()) {
      if (auto* pd = qobject_cast<Dialog*>(p)) {
        d = pd;
        break;
      }
    }
  }
  return false;
}

void Dialog::ClientPainted(QPainter& painter) { OnPaint(painter); }
void Dialog::OnPaint(QPainter&) {}

void Dialog::ClientResized() {
  if (created_) OnSize(client_->width(), client_->height());
}
void Dialog::OnSize(int, int) {}

void Dialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutFrame();
}

void Dialog::LayoutFrame() {
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const int barWidth = scrollShown_ ? kScrollBarWidth : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
  client_->setGeometry(0, menuHeight, std::max(0, width() - barWidth), std::max(0, height() - menuHeight));
  scrollBar_->setGeometry(width() - kScrollBarWidth, menuHeight, kScrollBarWidth,
                          std::max(0, height() - menuHeight));
  scrollBar_->setVisible(scrollShown_);
}

void Dialog::SetScrollInfo(const ScrollInfo& info) {
  OnUi([&] {
    scroll_ = info;
    const int range = info.max - info.min;
    const bool show = range > 0 && info.page <= range;
    scrollBar_->blockSignals(true);
    scrollBar_->setRange(info.min, std::max(info.min, info.max - std::max(info.page, 1) + 1));
    scrollBar_->setPageStep(std::max(info.page, 1));
    scrollBar_->setSingleStep(1);
    scrollBar_->setValue(info.pos);
    scrollBar_->blockSignals(false);
    if (show != scrollShown_) {
      scrollShown_ = show;
      LayoutFrame();
    }
  });
}

Dialog::ScrollInfo Dialog::GetScrollInfo() const {
  return OnUi([&] { return scroll_; });
}

void Dialog::SetScrollPos(int pos) {
  OnUi([&] {
    scroll_.pos = pos;
    scrollBar_->blockSignals(true);
    scrollBar_->setValue(pos);
    scrollBar_->blockSignals(false);
  });
}

void Dialog::ShowScrollBar(bool show) {
  OnUi([&] {
    if (show == scrollShown_) return;
    scrollShown_ = show;
    LayoutFrame();
  });
}

void Dialog::ScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: OnVScroll(ScrollCode::LineDown, 0); break;
    case QAbstractSlider::SliderSingleStepSub: OnVScroll(ScrollCode::LineUp, 0); break;
    case QAbstractSlider::SliderPageStepAdd: OnVScroll(ScrollCode::PageDown, 0); break;
    case QAbstractSlider::SliderPageStepSub: OnVScroll(ScrollCode::PageUp, 0); break;
    case QAbstractSlider::SliderMove:
      OnVScroll(ScrollCode::ThumbTrack, scrollBar_->sliderPosition());
      break;
    default: return;
  }
  // The dialog decides the position; the bar shows what it stored.
  scrollBar_->setSliderPosition(scroll_.pos);
}

void Dialog::OnVScroll(ScrollCode, int) {}

}  // namespace kv::platform
