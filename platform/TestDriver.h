#pragma once
// Test driver: acts on dialogs as a user would (firing the same notifications)
// and reads their state. While a driver lives, message boxes and file dialogs
// are answered from its queues and recorded, and no real box blocks.
// Actions return false when the user could not do them (no such control,
// hidden or disabled, no such entry).
#include <QPoint>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Export.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace kv::platform {

class KV_PLATFORM_API TestDriver {
 public:
  // Creates the application object when there is none yet (tests), installs
  // the answerers and drops a pending quit message.
  TestDriver();
  ~TestDriver();  // removes them, drops a pending quit message
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // --- acting ---
  QWidget* Find(const Dialog& dialog, int id) const;
  // Types text at the end of an edit key by key (the typing limit applies).
  bool Type(Dialog& dialog, int id, std::string_view text);
  // Selects all and types text in place of it (as a user replacing the text).
  bool Retype(Dialog& dialog, int id, std::string_view text);
  // Chooses a list entry by index or by its exact text (fires SelChange).
  bool Select(Dialog& dialog, int id, int index);
  bool Select(Dialog& dialog, int id, std::string_view itemText);
  // Clicks a button, radio or check box (fires Clicked).
  bool Click(Dialog& dialog, int id);
  // Gives a control the focus / takes it away (fires SetFocus / KillFocus).
  bool Focus(Dialog& dialog, int id);
  bool Leave(Dialog& dialog, int id);
  // Presses a key with modifiers on a control (id) or on the dialog (id 0),
  // through the dialogs' key filters as a real key press.
  bool Key(Dialog& dialog, int id, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  // Runs a menu command (false when the menu has no such command or it is greyed).
  bool MenuCommand(Dialog& dialog, int commandId);
  // Sends a command id to the dialog whether or not a menu item or button
  // carries it (as another program or an accelerator could).
  void SendCommand(Dialog& dialog, int commandId);
  // A request on the dialog's horizontal or vertical scroll bar (false when
  // that bar is not shown).
  bool Scroll(Dialog& dialog, Qt::Orientation bar, ScrollCode code, int thumbPos = 0);
  // Closes the dialog by its close box.
  void CloseBox(Dialog& dialog);
  // Report list: double click on a cell; tab control: choose a tab.
  bool DoubleClickCell(Dialog& dialog, int listId, int row, int column);
  bool SelectTab(Dialog& dialog, int tabId, int index);
  // Rolls the mouse wheel over a control (id) or the dialog's client (id 0):
  // notches > 0 away from the user (up), < 0 towards (down).
  bool Wheel(Dialog& dialog, int id, int notches);
  // Report list, with the mouse as a user would: a click, or a double click
  // (press, release, double click, release), on a row, or with row -1 on
  // empty space below the rows (false when the list has none free).
  bool ClickRow(Dialog& dialog, int listId, int row);
  bool DoubleClickRow(Dialog& dialog, int listId, int row);
  // Puts the mouse cursor over a window (its centre), or at a screen point.
  void MoveMouseTo(QWidget& window);
  void MoveMouseTo(QPoint screenPoint);

  // --- reading ---
  std::string Text(const Dialog& dialog, int id) const;
  bool Enabled(const Dialog& dialog, int id) const;
  bool Visible(const Dialog& dialog, int id) const;  // shown itself
  bool Checked(const Dialog& dialog, int id) const;
  int CurSel(const Dialog& dialog, int id) const;
  int SelectedRow(const Dialog& dialog, int listId) const;  // first selected, -1: none
  std::vector<std::string> Items(const Dialog& dialog, int id) const;
  std::string CellText(const Dialog& dialog, int listId, int row, int column) const;
  int Pos(const Dialog& dialog, int id) const;

  // --- message boxes: answers queued in order; without one the first button ---
  void AnswerBox(int answer);
  const std::vector<MessageBoxRecord>& Boxes() const { return boxes_; }
  std::optional<MessageBoxRecord> LastBox() const;
  void ClearBoxes() { boxes_.clear(); }
  int UnansweredBoxes() const { return unanswered_; }
  // As a real box does: while it is open the focused control loses the focus
  // (and gets it back when the box closes), so focus-loss handlers run.
  void BoxesTakeFocus(bool take) { boxesTakeFocus_ = take; }

  // --- file dialogs: answers queued in order; without one: cancelled ---
  void AnswerFile(std::optional<std::string> path);
  const std::vector<FileDialogRequest>& FileDialogs() const { return files_; }

  // --- modal runs: each action runs inside the next modal run that starts ---
  void WhenModal(std::function<void(QWidget&)> action);

  // The application object of a test process, created on first use.
  static void EnsureApplication();

  // --- events and pictures ---
  // Processes pending events for ms milliseconds (0: once).
  static void Pump(int ms = 0);
  // How long a wait may last at most: a guard against a hang, never the
  // thing a test relies on (a loaded machine may take seconds for what is
  // instant on an idle one). A wait ends as soon as its condition holds.
  static constexpr int kHangGuardMs = 60000;
  // Processes events until cond() or the timeout; returns cond().
  static bool WaitFor(const std::function<bool()>& cond, int timeoutMs = kHangGuardMs);
  // Saves a PNG picture of the widget as it would be drawn.
  static bool SavePng(QWidget& widget, const std::string& path);

 private:
  std::deque<int> boxAnswers_;
  std::vector<MessageBoxRecord> boxes_;
  int unanswered_ = 0;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::vector<FileDialogRequest> files_;
  std::deque<std::function<void(QWidget&)>> modalActions_;
  bool boxesTakeFocus_ = false;
  int openBoxes_ = 0;
  QPointer<QWidget> lastFocused_;
};

}  // namespace kv::platform
