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
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QTimerEvent>
#include <algorithm>
#include <optional>
#include <type_traits>

#include "platform/ButtonControl.h"
#include "platform/ComboControl.h"
#include "platform/EditControl.h"
#include "platform/DialogPrivate.h"
#include "platform/TextFit.h"
#include "platform/KeyFilter.h"
#include "platform/ModalLoop.h"
#include "platform/RadioControl.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"
#include "platform/UiThread.h"
#include "platform/WindowFocus.h"
#include "platform/WindowRef.h"

namespace kv::platform {

namespace {

std::vector<Dialog*>& Registry() {
  static std::vector<Dialog*> dialogs;
  return dialogs;
}

QString Q(std::string_view s) { return ToQ(s); }

}  // namespace



Dialog::Dialog(DialogTemplate tpl, QWidget* parent)
    : QWidget(parent, tpl.child ? Qt::Widget : Qt::Window), tpl_(std::move(tpl)) {
  InstallKeyFilter();
  InstallWindowFocus();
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
  hScrollBar_ = new QScrollBar(Qt::Horizontal, this);
  hScrollBar_->hide();
  connect(hScrollBar_, &QAbstractSlider::actionTriggered, this, [this](int a) { HScrollAction(a); });
  connect(hScrollBar_, &QAbstractSlider::sliderReleased, this, [this] {
    OnHScroll(ScrollCode::ThumbPosition, hScrollBar_->sliderPosition());
    OnHScroll(ScrollCode::EndScroll, 0);
    hScrollBar_->setSliderPosition(hScroll_.pos);
  });
  if (!tpl_.child) {
    setWindowTitle(Q(tpl_.caption));
    // A window with an owner is a dialog for the window system: only then is
    // it told the owner (transient for it), kept above it and placed over it.
    Qt::WindowFlags flags = (parent != nullptr ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint |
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
  if (endModal_) endModal_(kModalEndedByQuit);
  // Controls die while this dialog's members still live, and tell it nothing
  // on the way (deleting a focused control moves the focus to a sibling).
  destroying_ = true;
  for (auto& [id, w] : controls_) {
    if (w) w->disconnect(this);
  }
  delete client_;
  client_ = nullptr;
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

QSize Dialog::TemplateSize() const {
  return OnUi([&] {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    return QSize(DluX(tpl_.cx), DluY(tpl_.cy) + menuHeight);
  });
}

void Dialog::SetOwnerWindow(QWidget* owner) {
  OnUi([&] {
    ownerWindow_ = owner;
    if (tpl_.child || owner == nullptr || windowType() == Qt::Dialog) return;
    const bool shown = isVisible();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (shown) show();
  });
}

QWidget* Dialog::OwnerWindow() const {
  return OnUi([&]() -> QWidget* {
    if (tpl_.child) return nullptr;
    if (ownerWindow_) return ownerWindow_->window();
    return parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  });
}

QSize Dialog::ClientSize() const {
  return OnUi([&] {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int barWidth = scrollShown_ ? kScrollBarWidth : 0;
    const int barHeight = hScrollShown_ ? kScrollBarWidth : 0;
    return QSize(std::max(0, width() - barWidth), std::max(0, height() - menuHeight - barHeight));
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
    const QRect placed = textfit::Placed(w);
    if (p == client_ || p == nullptr) return placed;
    return QRect(p->mapTo(client_, placed.topLeft()), placed.size());
  });
}

void Dialog::MoveControl(int id, const QRect& clientRect) {
  OnUi([&] {
    if (QWidget* w = Control(id)) textfit::Place(w, clientRect);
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

namespace {

// Brings the span [start, end) of a widget within [0, extent) by steps of a
// scroll handler: back while it starts before the view, forward while it
// ends after it and its start is not at the view's start yet. step(back)
// returns whether the widget moved; a step that moves nothing ends it.
template <class Span, class Step>
bool FollowSpan(const Span& span, int extent, const Step& step) {
  constexpr int kMostSteps = 4000;
  const bool back = span().first < 0;
  bool moved = false;
  for (int i = 0; i < kMostSteps; ++i) {
    const auto [start, end] = span();
    if (back ? start >= 0 : (end <= extent || start <= 0)) break;
    if (!step(back)) break;
    moved = true;
  }
  // A widget larger than the view: the last step forward may have passed its start.
  if (moved && !back && span().first < 0) step(true);
  return moved;
}

}  // namespace

void Dialog::ScrollIntoView(QWidget* widget) {
  OnUi([&] {
    if (widget == nullptr || client_ == nullptr || !client_->isAncestorOf(widget)) return;
    if (!scrollShown_ && !hScrollShown_) return;
    for (const bool across : {false, true}) {
      if (!(across ? hScrollShown_ : scrollShown_)) continue;
      const auto start = [&] {
        const QPoint at = widget->mapTo(client_, QPoint(0, 0));
        return across ? at.x() : at.y();
      };
      const int length = across ? widget->width() : widget->height();
      const auto request = [&](ScrollCode code) { across ? OnHScroll(code, 0) : OnVScroll(code, 0); };
      const auto span = [&] { return std::pair(start(), start() + length); };
      const auto step = [&](bool back) {
        const int before = start();
        request(back ? ScrollCode::LineUp : ScrollCode::LineDown);
        return start() != before;
      };
      if (FollowSpan(span, across ? client_->width() : client_->height(), step)) request(ScrollCode::EndScroll);
    }
  });
}

void Dialog::Redraw() {
  OnUi([&] {
    update();
    repaint();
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
  if (destroying_) return;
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
  if (destroying_) return 0;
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
  const QPointer<Dialog> self(this);
  RunModal(this, [&] { return ended; }, &wake);
  if (!self) return kModalEndedByQuit;  // destroyed during its own run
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

namespace {

// The window's frame as the window system tells it now. The widget's own
// frame geometry is refreshed only by a later move or resize, which a frame
// drawn late (a busy machine) may never bring.
QRect OuterFrame(const QWidget& w) {
  const QWindow* handle = w.windowHandle();
  return handle != nullptr ? handle->frameGeometry() : w.frameGeometry();
}

// Size of the window frame around the client: known once the window system
// framed the window; before that, a title bar and a border's worth on a
// system that frames.
QSize FrameExtra(const QWidget& w) {
  const QSize known = OuterFrame(w).size() - w.size();
  if (known.height() > 0) return known;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {0, 0};
  return {8, w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 12};
}

}  // namespace

ClientFit FitClient(QSize design, QSize room, int barWidth) {
  // A bar in one direction takes room from the other, which may then need
  // its own bar too.
  ClientFit fit;
  fit.vertical = design.height() > room.height();
  fit.horizontal = design.width() + (fit.vertical ? barWidth : 0) > room.width();
  fit.vertical = fit.vertical || design.height() + (fit.horizontal ? barWidth : 0) > room.height();
  fit.horizontal = fit.horizontal || design.width() + (fit.vertical ? barWidth : 0) > room.width();
  fit.client = QSize(std::max(0, room.width() - (fit.vertical ? barWidth : 0)),
                     std::max(0, room.height() - (fit.horizontal ? barWidth : 0)));
  return fit;
}

QSize FittedWindowSize(QSize full, QSize room, int barWidth) {
  const ClientFit fit = FitClient(full, room, barWidth);
  return {std::min(full.width() + (fit.vertical ? barWidth : 0), room.width()),
          std::min(full.height() + (fit.horizontal ? barWidth : 0), room.height())};
}

ClientFit Dialog::FitClient(QSize design) const {
  return OnUi([&] {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    return platform::FitClient(design, QSize(width(), std::max(0, height() - menuHeight)), kScrollBarWidth);
  });
}

void Dialog::FitToScreen() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  fittedFrame_ = OuterFrame(*this).size() - size();
  const QRect free = screen->availableGeometry();
  const QSize frame = FrameExtra(*this);
  const QSize size = FittedWindowSize(TemplateSize(), free.size() - frame, kScrollBarWidth);
  if (size.width() > 0 && size.height() > 0 && (size != this->size() || minimumSize() != maximumSize())) {
    // Height first: the dialog shows its bar for it before the window widens
    // for that bar, so the client never passes through a wider size than its own.
    setFixedSize(std::min(this->width(), size.width()), size.height());
    setFixedSize(size);
  }
  // The whole frame, title bar and close box included, on the screen.
  const QRect outer = frameGeometry();
  QPoint topLeft = outer.topLeft();
  if (outer.right() > free.right()) topLeft.setX(free.right() + 1 - outer.width());
  if (outer.bottom() > free.bottom()) topLeft.setY(free.bottom() + 1 - outer.height());
  topLeft.setX(std::max(topLeft.x(), free.left()));
  topLeft.setY(std::max(topLeft.y(), free.top()));
  if (topLeft != outer.topLeft()) move(topLeft);
}

void Dialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (tpl_.child || event->spontaneous()) return;
  QWidget* owner = OwnerWindow();
  if (owner != nullptr && ownerWindow_ && windowHandle() != nullptr && owner->windowHandle() != nullptr) {
    windowHandle()->setTransientParent(owner->windowHandle());
  }
  if (!placed_) {
    placed_ = true;
    if (owner != nullptr && owner->isVisible()) {
      const QPoint centre = owner->frameGeometry().center();
      QPoint topLeft(centre.x() - width() / 2, centre.y() - height() / 2);
      if (QScreen* screen = owner->screen()) {
        const QRect free = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), free.left(), std::max(free.left(), free.right() - width())));
        topLeft.setY(std::clamp(topLeft.y(), free.top(), std::max(free.top(), free.bottom() - height())));
      }
      move(topLeft);
    }
  }
  if (fitToScreen_) {
    FitToScreen();
    // The window system tells the frame's size only once the window is up
    // (see moveEvent); this catches a system that frames without a move.
    QTimer::singleShot(300, this, [this] {
      if (isVisible() && fitToScreen_) FitToScreen();
    });
  }
}

void Dialog::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitToFrame();
}

void Dialog::FitToFrame() {
  // However late the frame comes (a busy machine), the window fits with it.
  if (fitToScreen_ && !tpl_.child && isVisible() && OuterFrame(*this).size() - size() != fittedFrame_) FitToScreen();
}

void Dialog::wheelEvent(QWheelEvent* event) {
  if (tpl_.child || (!scrollShown_ && !hScrollShown_)) {
    event->ignore();
    return;
  }
  // The wheel scrolls the vertical bar, a tilt (or a wheel over a window that
  // only scrolls sideways) the horizontal one.
  int vertical = event->angleDelta().y();
  int horizontal = event->angleDelta().x();
  if (!scrollShown_) {
    horizontal += vertical;
    vertical = 0;
  }
  const auto turn = [](int& rest, int delta) {
    rest += delta;
    const int notches = rest / 120;
    rest -= notches * 120;
    return notches;
  };
  const int down = turn(wheelRest_, scrollShown_ ? vertical : 0);
  const int right = turn(hWheelRest_, hScrollShown_ ? horizontal : 0);
  const int lines = std::abs(down) * QApplication::wheelScrollLines();
  for (int i = 0; i < lines; ++i) OnVScroll(down > 0 ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
  if (lines > 0) OnVScroll(ScrollCode::EndScroll, 0);
  const int columns = std::abs(right) * QApplication::wheelScrollLines();
  for (int i = 0; i < columns; ++i) OnHScroll(right > 0 ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
  if (columns > 0) OnHScroll(ScrollCode::EndScroll, 0);
  event->accept();
}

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
  if (!created_) return;
  // A size handler that shows or hides a scroll bar resizes the client under
  // itself: it runs again afterwards with the final size, not nested.
  if (sizing_) {
    sizeAgain_ = true;
    return;
  }
  sizing_ = true;
  constexpr int kMostRounds = 4;  // bars settle in two; never loop for ever
  for (int round = 0; round < kMostRounds; ++round) {
    sizeAgain_ = false;
    OnSize(client_->width(), client_->height());
    if (!sizeAgain_) break;
  }
  sizing_ = false;
  // A size handler may start the content over at the top: the focus stays in view.
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && client_->isAncestorOf(focused)) {
    ScrollIntoView(focused);
  }
}
void Dialog::OnSize(int, int) {}

void Dialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutFrame();
  FitToFrame();
}

void Dialog::LayoutFrame() {
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const int barWidth = scrollShown_ ? kScrollBarWidth : 0;
  const int barHeight = hScrollShown_ ? kScrollBarWidth : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuHeight);
  client_->setGeometry(0, menuHeight, std::max(0, width() - barWidth),
                       std::max(0, height() - menuHeight - barHeight));
  scrollBar_->setGeometry(width() - kScrollBarWidth, menuHeight, kScrollBarWidth,
                          std::max(0, height() - menuHeight - barHeight));
  scrollBar_->setVisible(scrollShown_);
  hScrollBar_->setGeometry(0, height() - kScrollBarWidth, std::max(0, width() - barWidth), kScrollBarWidth);
  hScrollBar_->setVisible(hScrollShown_);
}

// Either scroll bar: stores info, shows its range, page and position without
// signalling, and shows the bar when the range exceeds a page (shown).
void Dialog::SetBarInfo(QScrollBar& bar, ScrollInfo& stored, bool& shown, const ScrollInfo& info) {
  OnUi([&] {
    stored = info;
    const int range = info.max - info.min;
    const bool show = range > 0 && info.page <= range;
    bar.blockSignals(true);
    bar.setRange(info.min, std::max(info.min, info.max - std::max(info.page, 1) + 1));
    bar.setPageStep(std::max(info.page, 1));
    bar.setSingleStep(1);
    bar.setValue(info.pos);
    bar.blockSignals(false);
    if (show != shown) {
      shown = show;
      LayoutFrame();
    }
  });
}

void Dialog::SetBarPos(QScrollBar& bar, ScrollInfo& stored, int pos) {
  OnUi([&] {
    stored.pos = pos;
    bar.blockSignals(true);
    bar.setValue(pos);
    bar.blockSignals(false);
  });
}

void Dialog::SetScrollInfo(const ScrollInfo& info) { SetBarInfo(*scrollBar_, scroll_, scrollShown_, info); }

Dialog::ScrollInfo Dialog::GetScrollInfo() const {
  return OnUi([&] { return scroll_; });
}

void Dialog::SetScrollPos(int pos) { SetBarPos(*scrollBar_, scroll_, pos); }

void Dialog::ShowScrollBar(bool show) {
  OnUi([&] {
    if (show == scrollShown_) return;
    scrollShown_ = show;
    LayoutFrame();
  });
}

// The request a bar's action makes of its dialog; only the horizontal bar
// passes its ends on (Top, Bottom).
static std::optional<ScrollCode> RequestFor(int action, bool withEnds) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderToMinimum: return withEnds ? std::optional(ScrollCode::Top) : std::nullopt;
    case QAbstractSlider::SliderToMaximum: return withEnds ? std::optional(ScrollCode::Bottom) : std::nullopt;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return std::nullopt;
  }
}

void Dialog::ScrollAction(int action) {
  const std::optional<ScrollCode> code = RequestFor(action, false);
  if (!code) return;
  OnVScroll(*code, *code == ScrollCode::ThumbTrack ? scrollBar_->sliderPosition() : 0);
  // The dialog decides the position; the bar shows what it stored.
  scrollBar_->setSliderPosition(scroll_.pos);
}

void Dialog::OnVScroll(ScrollCode, int) {}
void Dialog::OnHScroll(ScrollCode, int) {}

void Dialog::SetHScrollInfo(const ScrollInfo& info) { SetBarInfo(*hScrollBar_, hScroll_, hScrollShown_, info); }

Dialog::ScrollInfo Dialog::GetHScrollInfo() const {
  return OnUi([&] { return hScroll_; });
}

void Dialog::SetHScrollPos(int pos) { SetBarPos(*hScrollBar_, hScroll_, pos); }

void Dialog::HScrollAction(int action) {
  const std::optional<ScrollCode> code = RequestFor(action, true);
  if (!code) return;
  OnHScroll(*code, *code == ScrollCode::ThumbTrack ? hScrollBar_->sliderPosition() : 0);
  hScrollBar_->setSliderPosition(hScroll_.pos);
}

bool Dialog::UserScroll(Qt::Orientation bar, ScrollCode code, int thumbPos) {
  return OnUi([&] {
    if (bar == Qt::Horizontal) {
      if (!hScrollShown_) return false;
      OnHScroll(code, thumbPos);
      hScrollBar_->blockSignals(true);
      hScrollBar_->setValue(hScroll_.pos);
      hScrollBar_->blockSignals(false);
    } else {
      if (!scrollShown_) return false;
      OnVScroll(code, thumbPos);
      scrollBar_->blockSignals(true);
      scrollBar_->setValue(scroll_.pos);
      scrollBar_->blockSignals(false);
    }
    return true;
  });
}

}  // namespace kv::platform
