/*
 * Shows a message box on the UI thread, or passes a record of what would be shown to a test's
 * answerer, and returns one of the kId button codes. ShowMessageBox first resolves the caption and
 * the owner, counts the box and keeps focus-loss reports quiet for as long as it is up. ShowReal
 * builds a QMessageBox, widens it so the window manager shows the whole caption, and spins
 * RunModal until the box finishes or the quit message arrives.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

#include "platform/ModalLoop.h"
#include "platform/Types.h"
#include "platform/UiThread.h"
#include "platform/WindowFocus.h"

namespace kv::platform {

namespace {

// Read and replaced only inside RunOnUiThread callbacks.
MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The title bar beside the caption: window icon, minimise, maximise and close
// boxes, each about a text line high, and the bar's margins.
constexpr int kTitleBarButtons = 4;
constexpr int kTitleBarButtonMargin = 10;
constexpr int kTitleBarMargin = 12;

QMessageBox::Icon ToQt(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A box sized for a short text is narrower than its title bar needs, and the
// window manager cuts the caption to "..." or drops it. The box is made at
// least as wide as the caption in a bold title font plus the title bar's
// icon and buttons.
void KeepCaptionWhole(QMessageBox& box, const QString& caption) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr || caption.isEmpty()) return;
  QFont title = QApplication::font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  // Each of the four title-bar buttons takes a line height plus its margin. With a 16-pixel line
  // that is 4 * 26 = 104, so a 200-pixel caption asks for 200 + 104 + 24 = 328 pixels.
  const int buttons = kTitleBarButtons * (metrics.height() + kTitleBarButtonMargin);
  const int width = metrics.horizontalAdvance(caption) + buttons + 2 * kTitleBarMargin;
  // A zero-height, fixed-width spacer in a new last row that spans every column forces the grid,
  // and so the box, to at least that width.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

int ShowReal(const MessageBoxRecord& rec) {
  InstallWindowFocus();  // the box takes the keyboard as it shows
  QMessageBox box(ToQt(rec.icon), Q(rec.caption), Q(rec.text), QMessageBox::NoButton, rec.owner.data());
  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  // Ok and OkCancel boxes answer with kIdOk and kIdCancel; YesNo boxes switch both codes below.
  int firstId = kIdOk;
  int secondId = kIdCancel;
  switch (rec.buttons) {
    case BoxButtons::Ok:
      first = box.addButton(QMessageBox::Ok);
      box.setEscapeButton(first);
      break;
    case BoxButtons::OkCancel:
      first = box.addButton(QMessageBox::Ok);
      second = box.addButton(QMessageBox::Cancel);
      box.setEscapeButton(second);
      break;
    case BoxButtons::YesNo:
      first = box.addButton(QMessageBox::Yes);
      second = box.addButton(QMessageBox::No);
      firstId = kIdYes;
      secondId = kIdNo;
      break;
  }
  // The first button, Ok or Yes, is always the default button.
  box.setDefaultButton(first);
  KeepCaptionWhole(box, Q(rec.caption));
  if (rec.systemModal) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  } else {
    // Without an owner, window modality has no window to block, so the box blocks the whole
    // application instead.
    box.setWindowModality(rec.owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (AnyWindowStaysOnTop()) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  bool finished = false;
  // Two handlers run on finished: one sets the flag that done() reads, the other wakes RunModal's
  // loop so it checks that flag again.
  QObject::connect(&box, &QMessageBox::finished, &box, [&finished] { finished = true; });
  std::function<void()> wake;
  QObject::connect(&box, &QMessageBox::finished, &box, [&wake] {
    if (wake) wake();
  });
  box.show();
  // When the quit message ends the run, the box gets the same answer as closing it: Ok for an Ok
  // box, otherwise Cancel or No.
  if (!RunModal(&box, [&] { return finished; }, &wake)) {
    box.hide();
    return rec.buttons == BoxButtons::Ok ? kIdOk : secondId;
  }
  if (box.clickedButton() == first) return firstId;
  // In an Ok box second is null, and the null check keeps a null clickedButton from matching it.
  if (box.clickedButton() == second && second != nullptr) return secondId;
  // Reached when the box closed without a listed button being clicked, for example from the title
  // bar.
  return rec.buttons == BoxButtons::Ok ? kIdOk : secondId;
}

}  // namespace

QWidget* WindowUnderCursor() {
  QWidget* window = nullptr;
  RunOnUiThread([&] {
    // The top-level window of the widget under the cursor. With no widget there, the active window
    // is used, which may be null.
    if (QWidget* w = QApplication::widgetAt(QCursor::pos())) {
      window = w->window();
    } else {
      window = QApplication::activeWindow();
    }
  });
  return window;
}

std::string DefaultCaption() {
  QString name = QGuiApplication::applicationDisplayName();
  return name.toStdString();
}

namespace {
// Raised by every box shown or answered, but only on the UI thread, so it needs no lock.
int boxesShown = 0;  // UI thread only
}  // namespace

int MessageBoxesShown() { return boxesShown; }

int ShowMessageBox(const MessageBoxRequest& request) {
  int result = kIdCancel;
  RunOnUiThread([&] {
    ++boxesShown;
    const FocusLossQuiet quiet(request.aboutTheTypedText);
    MessageBoxRecord rec;
    rec.text = request.text;
    // value_or evaluates DefaultCaption even when a caption was given.
    rec.caption = request.caption.value_or(DefaultCaption());
    rec.buttons = request.buttons;
    rec.icon = request.icon;
    rec.systemModal = request.systemModal;
    switch (request.ownerChoice) {
      case BoxOwner::UnderCursor: rec.owner = WindowUnderCursor(); break;
      // The QPointer copy is null when the given owner has already been destroyed.
      case BoxOwner::Given: rec.owner = request.owner; break;
      case BoxOwner::None: break;
    }
    if (MessageBoxAnswerer answerer = Answerer()) {
      result = answerer(rec);
    } else {
      result = ShowReal(rec);
    }
  });
  return result;
}

// This short form keeps the request's defaults: the owner under the cursor, and aboutTheTypedText
// off.
int ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons, BoxIcon icon,
                   bool systemModal) {
  MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.buttons = buttons;
  request.icon = icon;
  request.systemModal = systemModal;
  return ShowMessageBox(request);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  RunOnUiThread([&] { Answerer() = std::move(answerer); });
}

}  // namespace kv::platform
