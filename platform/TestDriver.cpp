/*
 * Drives dialogs the way a user would by sending synthetic key, mouse, focus, wheel and close
 * events to their controls, and reads control state back through Dialog. The constructor installs
 * three process-wide hooks (message-box answerer, file-dialog answerer, modal-start hook), and
 * each hook takes the front of a queue filled by AnswerBox, AnswerFile or WhenModal. Answers must
 * therefore be queued before the action that opens the box or modal run. Each box and file request
 * is also recorded for later checks. The destructor clears the hooks again, and Pump and WaitFor
 * run the event loop between actions.
 */
#include "platform/TestDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>
#include <QWheelEvent>

#include "platform/Application.h"
#include "platform/ComboControl.h"
#include "platform/EditControl.h"
#include "platform/ModalLoop.h"
#include "platform/ReportListControl.h"
#include "platform/TabControl.h"
#include "platform/Types.h"

namespace kv::platform {

namespace {

// Synthetic key presses carry distinct time stamps, so that the key filter
// tells two presses of the same key apart.
quint64 NextKeyStamp() {
  // Shared by every driver in the process; the first stamp handed out is 2, and each SendKey uses
  // two, so stamps only ever increase.
  static quint64 stamp = 1;
  return ++stamp;
}

// Visibility is judged against the control's own window, so a control in a dialog that is not
// shown yet still counts. A control that is hidden itself, or sits under a hidden parent, does
// not.
bool Usable(QWidget* w) { return w != nullptr && w->isEnabled() && w->isVisibleTo(w->window()); }

// Press and release are delivered synchronously with sendEvent, so the control's handlers have run
// by the time this returns.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  press.setTimestamp(NextKeyStamp());
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  release.setTimestamp(NextKeyStamp());
  QCoreApplication::sendEvent(target, &release);
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& point) {
  // The button stays held on press and double click and is released on release, as a real left
  // click reports it.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(point), QPointF(target->mapToGlobal(point)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// Where the mouse goes for a row of a report list: the middle of the row's
// first cell, or (row -1) a point of the viewport below the last row.
std::optional<QPoint> RowPoint(const ReportListControl& list, int row) {
  if (row >= 0) {
    // An out-of-range row, or a list without columns, has no cell to aim at.
    if (row >= list.rowCount() || list.columnCount() == 0) return std::nullopt;
    return list.CellRect(row, 0).center();
  }
  // Any negative row aims below the rows. For example, with a viewport bottom of 199 and a last
  // row ending at 59, below is 60 and the point is (left + 4, 129). Fewer than three free pixels
  // gives no point.
  const QRect viewport = list.viewport()->rect();
  const int last = list.rowCount() - 1;
  const int below = last >= 0 ? list.CellRect(last, 0).bottom() + 1 : 0;
  if (below + 2 >= viewport.bottom()) return std::nullopt;
  return QPoint(viewport.left() + 4, (below + viewport.bottom()) / 2);
}

// The answer given when nothing is queued: Yes for a Yes/No box, OK for every other kind.
int FirstButton(BoxButtons buttons) { return buttons == BoxButtons::YesNo ? kIdYes : kIdOk; }

}  // namespace

void TestDriver::EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // QApplication keeps references to argc and argv, so they must outlive it.
  static int argc = 1;
  static char name[] = "kvtest";
  static char* argv[] = {name, nullptr};
  // Lives for the rest of the process: dialogs of later tests need it.
  new QApplication(argc, argv);
  ConfigureApplication("Tarnel");
}

TestDriver::TestDriver() {
  EnsureApplication();
  // openBoxes_ counts nested boxes, so only the outermost box moves the focus; inner boxes leave
  // focused null and send nothing. If the application reports no focus widget, the control last
  // given focus through Focus is used instead.
  SetMessageBoxAnswerer([this](const MessageBoxRecord& rec) {
    boxes_.push_back(rec);
    // The outermost box takes the focus from the focused control while it is open.
    QPointer<QWidget> focused;
    ++openBoxes_;
    if (boxesTakeFocus_ && openBoxes_ == 1) {
      focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : lastFocused_.data();
      if (focused) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(focused, &out);
      }
    }
    int answer = FirstButton(rec.buttons);
    // With no queued answer the first button is used and the box is counted as unanswered.
    if (boxAnswers_.empty()) {
      ++unanswered_;
    } else {
      answer = boxAnswers_.front();
      boxAnswers_.pop_front();
    }
    --openBoxes_;
    if (focused) {
      QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QCoreApplication::sendEvent(focused, &in);
    }
    return answer;
  });
  // Each request is recorded; an empty queue answers nullopt, which the header treats as
  // cancelled.
  SetFileDialogAnswerer([this](const FileDialogRequest& request) -> std::optional<std::string> {
    files_.push_back(request);
    if (fileAnswers_.empty()) return std::nullopt;
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
  });
  // The action is popped before it runs, so it may queue more actions or start a nested modal run.
  // Modal runs that find the queue empty get no action.
  SetModalStartHook([this](QWidget& window) {
    if (modalActions_.empty()) return;
    auto action = std::move(modalActions_.front());
    modalActions_.pop_front();
    action(window);
  });
  TakeQuit();
}

TestDriver::~TestDriver() {
  // The hooks capture this, so they are removed before the queues they use go away.
  SetMessageBoxAnswerer(nullptr);
  SetFileDialogAnswerer(nullptr);
  SetModalStartHook(nullptr);
  TakeQuit();
}

QWidget* TestDriver::Find(const Dialog& dialog, int id) const { return dialog.Control(id); }

bool TestDriver::Type(Dialog& dialog, int id, std::string_view text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
  if (!Usable(edit) || edit->isReadOnly()) return false;
  // Puts the cursor at the end without selecting. Each UTF-16 unit is then sent as a key with key
  // code 0 and that text, so the edit's own key handling inserts it.
  edit->end(false);
  for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
    SendKey(edit, 0, Qt::NoModifier, QString(c));
  }
  return true;
}

bool TestDriver::Retype(Dialog& dialog, int id, std::string_view text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
  if (!Usable(edit) || edit->isReadOnly()) return false;
  edit->selectAll();
  // Empty text: a Delete press removes the whole selection. Otherwise the first typed character
  // replaces the selection.
  if (text.empty()) {
    SendKey(edit, Qt::Key_Delete, Qt::NoModifier, QString());
    return true;
  }
  edit->selectAll();
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const QChar c : all) SendKey(edit, 0, Qt::NoModifier, QString(c));
  return true;
}

bool TestDriver::Select(Dialog& dialog, int id, int index) {
  auto* combo = qobject_cast<ComboControl*>(dialog.Control(id));
  // A control that is not a ComboControl gives false; otherwise UserSelect decides the result.
  return combo != nullptr && combo->UserSelect(index);
}

bool TestDriver::Select(Dialog& dialog, int id, std::string_view itemText) {
  // A negative index means no entry has exactly this text.
  const int index = dialog.FindExact(id, itemText);
  return index >= 0 && Select(dialog, id, index);
}

bool TestDriver::Click(Dialog& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(dialog.Control(id));
  if (!Usable(button)) return false;
  // click() emits the button's clicked signals as a user's click does.
  button->click();
  return true;
}

bool TestDriver::Focus(Dialog& dialog, int id) {
  QWidget* w = dialog.Control(id);
  if (!Usable(w)) return false;
  // setFocus does not take effect while the window is inactive, so hasFocus is checked afterwards.
  w->setFocus(Qt::TabFocusReason);
  lastFocused_ = w;
  if (!w->hasFocus()) {
    // An inactive window gets no focus events of its own; deliver one.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &in);
  }
  return true;
}

bool TestDriver::Leave(Dialog& dialog, int id) {
  QWidget* w = dialog.Control(id);
  // This performs no enabled or visible check, so focus can be taken from any existing control.
  if (w == nullptr) return false;
  if (w->hasFocus()) {
    // Qt sends the FocusOut itself when the focus is cleared; otherwise one is sent by hand.
    w->clearFocus();
  } else {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
  }
  return true;
}

bool TestDriver::Key(Dialog& dialog, int id, int key, Qt::KeyboardModifiers mods) {
  // An id of 0 sends the key to the dialog itself.
  QWidget* target = id == 0 ? static_cast<QWidget*>(&dialog) : dialog.Control(id);
  if (target == nullptr) return false;
  QString text;
  // Return, Enter and Escape carry the character text a real press has, so handlers that read the
  // text see it; other keys carry none.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  if (key == Qt::Key_Escape) text = QString(QChar(27));
  SendKey(target, key, mods, text);
  return true;
}

bool TestDriver::MenuCommand(Dialog& dialog, int commandId) {
  // A disabled command is refused before Command runs; SendCommand below skips this check.
  if (!dialog.IsMenuCommandEnabled(commandId)) return false;
  dialog.Command(commandId);
  return true;
}

void TestDriver::SendCommand(Dialog& dialog, int commandId) { dialog.Command(commandId); }

bool TestDriver::Scroll(Dialog& dialog, Qt::Orientation bar, ScrollCode code, int thumbPos) {
  return dialog.UserScroll(bar, code, thumbPos);
}

void TestDriver::CloseBox(Dialog& dialog) {
  // The close event is sent synchronously, so the dialog's close handling has run when this
  // returns.
  QCloseEvent event;
  QCoreApplication::sendEvent(&dialog, &event);
}

bool TestDriver::DoubleClickCell(Dialog& dialog, int listId, int row, int column) {
  auto* list = qobject_cast<ReportListControl*>(dialog.Control(listId));
  if (!Usable(list)) return false;
  QPoint point;
  // A row that is out of range, including a negative one, aims 5 pixels below the last row's cell,
  // with a negative column treated as 0. An empty list uses the rectangle (0, 0, 10, 0), which
  // gives the point (4, 4).
  if (row >= 0 && row < list->rowCount()) {
    point = list->CellRect(row, column).center();
  } else {
    // Below the last row.
    const int last = list->rowCount() - 1;
    const QRect lastRect = last >= 0 ? list->CellRect(last, std::max(column, 0)) : QRect(0, 0, 10, 0);
    point = QPoint(lastRect.center().x(), lastRect.bottom() + 5);
  }
  list->UserDoubleClick(point);
  return true;
}

bool TestDriver::SelectTab(Dialog& dialog, int tabId, int index) {
  auto* tab = qobject_cast<TabControl*>(dialog.Control(tabId));
  return tab != nullptr && tab->UserSelect(index);
}

bool TestDriver::Wheel(Dialog& dialog, int id, int notches) {
  // An id of 0 scrolls the dialog's client area.
  QWidget* target = id == 0 ? dialog.Client() : dialog.Control(id);
  if (target == nullptr) return false;
  const QPointF global = target->mapToGlobal(QRectF(target->rect()).center());
  // One event per notch, each with an angle delta of ±120. For example, notches of -3 sends three
  // events of -120; notches of 0 sends nothing but still returns true.
  for (int i = 0; i < std::abs(notches); ++i) {
    // Qt passes an ignored wheel on to the parents only for the window
    // system's own events; do as it does for those.
    for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
      QWheelEvent wheel(w->mapFromGlobal(global), global, QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(w, &wheel);
      if (wheel.isAccepted() || w->isWindow()) break;
    }
  }
  return true;
}

bool TestDriver::ClickRow(Dialog& dialog, int listId, int row) {
  auto* list = qobject_cast<ReportListControl*>(dialog.Control(listId));
  if (!Usable(list)) return false;
  const std::optional<QPoint> point = RowPoint(*list, row);
  if (!point) return false;
  // The item view takes its mouse input on the viewport, not on the list widget itself.
  SendMouse(list->viewport(), QEvent::MouseButtonPress, *point);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, *point);
  return true;
}

bool TestDriver::DoubleClickRow(Dialog& dialog, int listId, int row) {
  auto* list = qobject_cast<ReportListControl*>(dialog.Control(listId));
  if (!Usable(list)) return false;
  const std::optional<QPoint> point = RowPoint(*list, row);
  if (!point) return false;
  // The QPointer turns null if the viewport is destroyed, and the closing release is then skipped.
  const QPointer<QWidget> viewport(list->viewport());
  SendMouse(viewport, QEvent::MouseButtonPress, *point);
  SendMouse(viewport, QEvent::MouseButtonRelease, *point);
  // The double click may start a whole tool and end with the list gone.
  SendMouse(viewport, QEvent::MouseButtonDblClick, *point);
  if (viewport) SendMouse(viewport, QEvent::MouseButtonRelease, *point);
  return true;
}

// Centre of the window in screen coordinates; the real cursor moves.
void TestDriver::MoveMouseTo(QWidget& window) { MoveMouseTo(window.mapToGlobal(window.rect().center())); }

void TestDriver::MoveMouseTo(QPoint screenPoint) { QCursor::setPos(screenPoint); }

// These readers delegate to Dialog by control id.
std::string TestDriver::Text(const Dialog& dialog, int id) const { return dialog.Text(id); }
bool TestDriver::Enabled(const Dialog& dialog, int id) const { return dialog.IsEnabled(id); }
bool TestDriver::Visible(const Dialog& dialog, int id) const { return dialog.IsShown(id); }
bool TestDriver::Checked(const Dialog& dialog, int id) const { return dialog.IsChecked(id); }
int TestDriver::CurSel(const Dialog& dialog, int id) const { return dialog.CurSel(id); }
std::vector<std::string> TestDriver::Items(const Dialog& dialog, int id) const { return dialog.Items(id); }
int TestDriver::Pos(const Dialog& dialog, int id) const { return dialog.Pos(id); }
int TestDriver::SelectedRow(const Dialog& dialog, int listId) const { return dialog.FirstSelectedRow(listId); }

std::string TestDriver::CellText(const Dialog& dialog, int listId, int row, int column) const {
  auto* list = qobject_cast<ReportListControl*>(dialog.Control(listId));
  // Not a report list: empty text.
  return list != nullptr ? list->ItemText(row, column) : std::string();
}

// Answers are consumed first in, first out, one per box, nested boxes included.
void TestDriver::AnswerBox(int answer) { boxAnswers_.push_back(answer); }

std::optional<MessageBoxRecord> TestDriver::LastBox() const {
  if (boxes_.empty()) return std::nullopt;
  return boxes_.back();
}

void TestDriver::AnswerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }

void TestDriver::WhenModal(std::function<void(QWidget&)> action) { modalActions_.push_back(std::move(action)); }

void TestDriver::Pump(int ms) {
  // Posted events are delivered first, then one pass of the loop runs. With ms > 0 the loop keeps
  // running in slices of up to 5 ms with 1 ms sleeps; Pump(20), for example, returns after about
  // 20 ms.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (ms <= 0) return;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

bool TestDriver::WaitFor(const std::function<bool()>& cond, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  // A condition that already holds returns at once. At timeout the condition is evaluated once
  // more, so one that became true during the last slice still counts.
  while (!cond()) {
    if (timer.elapsed() >= timeoutMs) return cond();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

bool TestDriver::SavePng(QWidget& widget, const std::string& path) {
  const QPixmap picture = widget.grab();
  // A null grab gives false; otherwise the result of writing the file is returned.
  return !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace kv::platform
