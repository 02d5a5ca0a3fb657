#pragma once
// A dialog built from a DialogTemplate: its controls carry the template's ids
// and are found by id; their notifications keep the meaning the dialogs rely
// on (see Notify in Types.h). Top-level dialogs run modally (DoModal) or
// modeless; child dialogs (pages, panels) are embedded in a parent's client
// area or in a tab control.
//
// Control accessors may be called from any thread: from a worker they run on
// the user-interface thread and wait until done. A worker that may outlive the
// dialog should hold a WindowRef (WindowRef.h) instead of a Dialog pointer.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Export.h"
#include "platform/Types.h"

class QMenuBar;
class QPainter;
class QScrollBar;

namespace kv::platform {

class DialogClient;

// Which scroll bars a client of `design` size needs in `room` (the client
// area with no bar shown), and the client that is left beside them: each bar
// takes room from the other direction.
struct ClientFit {
  bool vertical = false;
  bool horizontal = false;
  QSize client;
};
KV_PLATFORM_API ClientFit FitClient(QSize design, QSize room, int barWidth);

// Window size (client, menu and scroll bars, no frame) of a dialog whose
// client and menu need `full`, fitted into `room`: a bar of barWidth is
// added beside or below for each direction that does not fit.
KV_PLATFORM_API QSize FittedWindowSize(QSize full, QSize room, int barWidth);

class KV_PLATFORM_API Dialog : public QWidget {
  Q_OBJECT

 public:
  using Handler = std::function<void()>;
  using MessageHandler = std::function<LResult(WParam, LParam)>;

  struct ScrollInfo {
    int min = 0;
    int max = 100;
    int page = 0;
    int pos = 0;
  };

  // For a child template, parent is the widget the dialog lives in (another
  // dialog's Client() or a tab control). For a top-level template, parent is
  // the owner window (may be null); the dialog stays a window of its own.
  // As with every Qt child, the parent deletes the dialog when it goes first:
  // a dialog on the stack must end before its parent or owner.
  explicit Dialog(DialogTemplate tpl, QWidget* parent = nullptr);
  ~Dialog() override;

  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Builds the controls and the menu, then runs OnInitDialog once.
  void Create();

  // Creates if needed, shows and runs until EndDialog or the quit message.
  // Hiding the dialog does not end the run. Returns the EndDialog result, or
  // kModalEndedByQuit.
  int DoModal();
  // Ends the modal run with the result and hides the dialog (a modeless
  // dialog is only hidden).
  void EndDialog(int result);
  bool IsModalRunning() const { return modalRunning_; }

  const DialogTemplate& Template() const { return tpl_; }
  int DluX(int dlu) const;
  int DluY(int dlu) const;
  QRect DluRect(int x, int y, int cx, int cy) const;

  // Client area: the parent of the controls and of embedded child dialogs.
  // Excludes the menu bar and the vertical scroll bar.
  QWidget* Client() const;
  QSize ClientSize() const;
  // Control rectangle in client coordinates (empty when there is no such control).
  QRect ControlRect(int id) const;
  void MoveControl(int id, const QRect& clientRect);
  // Moves this dialog within its parent (child dialogs: parent client coordinates).
  void PlaceAt(const QRect& rect);
  // Size of the window the template asks for (client area and menu bar).
  QSize TemplateSize() const;
  // Top-level dialogs: the window it belongs to, for a dialog created without
  // a parent (so that it is not disabled with it). The window system keeps it
  // above its owner; at its first showing it is centred over it, as a dialog
  // with a parent is.
  void SetOwnerWindow(QWidget* owner);
  QWidget* OwnerWindow() const;
  // Top-level dialogs: at each showing the window, frame included, is fitted
  // to the screen's free area: a window larger than that area in a direction
  // is made as large as it allows there and moved so that its whole frame is
  // on the screen (its client then scrolls by the dialog's own scroll rules).
  // Its size stays fixed: no sizing border, no maximise box.
  void SetFitToScreen(bool fit) { fitToScreen_ = fit; }
  // The scroll bars a client of `design` size needs in this window as it is
  // sized now, whatever bars show at the moment, and the client they leave.
  ClientFit FitClient(QSize design) const;
  // Controls whose text this platform's fonts draw wider than their place
  // grow to show it whole (labels, drop-down lists, check boxes; see
  // TextFit.h), now and whenever a text or an entry changes. ControlRect
  // keeps giving the place.
  void SetFitTextsToFont(bool fit);
  // Scrolls the client content (controls and child dialogs) by dx, dy pixels.
  void ScrollClient(int dx, int dy);
  // Scrolls, through the dialog's own OnVScroll and OnHScroll a line at a
  // time, just far enough that a widget inside the client shows whole (its
  // top or left edge when it is larger than the client); the handlers keep
  // the positions within their ranges. Runs whenever the focus moves to a
  // control of the dialog (WindowFocus.h) and after a size change.
  void ScrollIntoView(QWidget* widget);
  // Repaints the whole dialog now.
  void Redraw();

  // Controls by id. Control() is nullptr when there is none.
  QWidget* Control(int id) const;
  template <class T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }
  // Puts a widget of one's own class in place of control id (subclassing):
  // it takes the old control's place, text, visibility, enabled state and
  // notifications; the old control is deleted. The replacement must be of
  // the same family (ButtonControl for buttons, EditControl for edits, ...).
  void ReplaceControl(int id, QWidget* replacement);

  // Texts: edit, label, button, group; for a list the selected entry's text.
  std::string Text(int id) const;
  // Sets the text. An edit keeps the whole text whatever its typing limit and
  // fires Notify::Change (also when the text is the same).
  void SetText(int id, std::string_view text);
  void Enable(int id, bool enable);
  bool IsEnabled(int id) const;  // the control's own state
  void Show(int id, bool show);
  bool IsShown(int id) const;  // the control's own state (the dialog may be hidden)
  void SetFocusTo(int id);
  // Gives the keyboard to a control of this dialog that shows it, as a
  // dialog given the focus passes it on: the control that has it now or had
  // it last, when it still can take it, else the next in the Tab order that
  // can (shown, enabled, taking the focus; controls of its pages and panels
  // included). A window that is not active gets it when it becomes active.
  void FocusControl();
  // The control of this dialog (its pages and panels included) that has the
  // keyboard, or has it again when the window is next active; nullptr when
  // none. Kept by a caller to tell later whether the engineer moved it.
  QWidget* FocusedControl() const;

  // Edits: typing limit in characters (0 = none); text set by code is kept whole.
  void SetLimitText(int id, int maxChars);
  int LimitText(int id) const;

  // Lists (drop-down). Code changes never fire Notify::SelChange.
  int CurSel(int id) const;  // -1: no selection
  void SetCurSel(int id, int index);  // -1 clears the selection
  int Count(int id) const;
  std::string ItemText(int id, int index) const;
  std::vector<std::string> Items(int id) const;
  void ResetContent(int id);
  int AddString(int id, std::string_view text);  // returns the new index
  int FindExact(int id, std::string_view text, bool ignoreCase = false) const;  // -1: none
  // Whole-entry search, case-insensitive, from the entry after startAfter to
  // the end and on from the first (startAfter -1: the whole list); -1: none.
  int FindExactAfter(int id, int startAfter, std::string_view text) const;
  // Minimum width in pixels of the open list (the closed field keeps its width).
  void SetDroppedWidth(int id, int pixels);
  int DroppedWidth(int id) const;

  // Radios and check boxes. Code changes fire nothing.
  bool IsChecked(int id) const;
  void SetCheck(int id, bool checked);

  // Progress bars.
  void SetRange(int id, int low, int high);
  void SetPos(int id, int pos);
  int Pos(int id) const;

  // Report-list cells (workers read and write the register table this way).
  std::string CellText(int id, int row, int column) const;
  void SetCellText(int id, int row, int column, std::string_view text);
  // Report lists: the first selected row (-1: none); selecting from code
  // (-1 clears) fires no notification.
  int FirstSelectedRow(int id) const;
  void SelectRow(int id, int row);

  // A font of the control's own in place of the dialog's: family and size in
  // tenths of a point (130 = 13 pt); the control redraws with it.
  void SetControlFont(int id, std::string_view family, int pointSizeTenths);

  // Notifications. One handler per (id, kind); a later call replaces it.
  void On(int id, Notify what, Handler handler);
  // Button clicks and menu commands share the command ids.
  void OnCommand(int id, Handler handler) { On(id, Notify::Clicked, std::move(handler)); }
  // Runs command id as the user's menu choice or button click would.
  void Command(int id);
  // Fires a notification as if the control had sent it (used by controls).
  void Fire(int id, Notify what);

  // Private messages (kWmUser + n). Send: on the user-interface thread a
  // direct call; from another thread it waits until handled. Post: queued.
  // A message without a handler returns 0.
  void OnMessage(unsigned msg, MessageHandler handler);
  LResult SendMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0);
  void PostMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0);
  LResult Dispatch(unsigned msg, WParam wParam, LParam lParam);  // UI thread only

  // Timers, from any thread; setting an existing id restarts it with the new period.
  static constexpr int kShortestTimerPeriodMs = 10;
  void SetTimer(int timerId, int periodMs);
  void KillTimer(int timerId);

  // Vertical scroll bar beside the client area (shown while max - min + 1 > page).
  void SetScrollInfo(const ScrollInfo& info);
  ScrollInfo GetScrollInfo() const;
  void SetScrollPos(int pos);
  void ShowScrollBar(bool show);
  QScrollBar* ScrollBar() const { return scrollBar_; }
  // Horizontal scroll bar below the client area, shown under the same rule.
  void SetHScrollInfo(const ScrollInfo& info);
  ScrollInfo GetHScrollInfo() const;
  void SetHScrollPos(int pos);
  QScrollBar* HScrollBar() const { return hScrollBar_; }
  // A request on a scroll bar as the user's action on it would make one;
  // false when that bar is not shown.
  bool UserScroll(Qt::Orientation bar, ScrollCode code, int thumbPos = 0);

  // The default key filter consumes Enter and Esc (no key closes the dialog).
  void SwallowEnterEsc(bool swallow) { swallowEnterEsc_ = swallow; }

  QMenuBar* MenuBar() const { return menuBar_; }
  bool HasMenuCommand(int id) const;
  bool IsMenuCommandEnabled(int id) const;  // false for a greyed item or none

  // Key filter entry used by the application-wide filter: walks PreTranslateKey
  // from this dialog up through its parent dialogs. True = consumed.
  bool TranslateKey(int key, Qt::KeyboardModifiers mods);

  // Every live dialog, in creation order (UI thread).
  static std::vector<Dialog*> All();

 protected:
  // After the controls exist.
  virtual void OnInitDialog() {}
  // Key-down before the control sees it; true consumes it. Default: Enter and
  // Esc consumed when SwallowEnterEsc(true) was set.
  virtual bool PreTranslateKey(int key, Qt::KeyboardModifiers mods);
  // Command 1 (Enter, OK button) and 2 (Esc, Cancel) without own handlers.
  virtual void OnOK() { EndDialog(kIdOk); }
  virtual void OnCancel() { EndDialog(kIdCancel); }
  // The close box. Default: command 2.
  virtual void OnClose();
  // Client painting, under the controls.
  virtual void OnPaint(QPainter& painter);
  virtual void OnSize(int width, int height);
  virtual void OnTimer(int timerId);
  virtual void OnVScroll(ScrollCode code, int thumbPos);
  virtual void OnHScroll(ScrollCode code, int thumbPos);

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Wheel over the client while a scroll bar shows: three lines per notch.
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The move (or resize) the window system makes as it frames the window:
  // fitted again with the frame's real size.
  void moveEvent(QMoveEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  friend class DialogClient;
  struct ControlEntry;
  void BuildControls();
  void BuildMenu();
  QWidget* MakeControl(const ControlTemplate& ct, int radioGroup);
  void Wire(int id, QWidget* w);
  void LayoutFrame();
  void FitToScreen();
  void FitToFrame();  // fits again once the window system told the frame's size
  void ClientPainted(QPainter& painter);
  void ClientResized();
  void ScrollAction(int action);
  void HScrollAction(int action);
  void SetBarInfo(QScrollBar& bar, ScrollInfo& stored, bool& shown, const ScrollInfo& info);
  void SetBarPos(QScrollBar& bar, ScrollInfo& stored, int pos);
  template <class Fn>
  auto OnUi(Fn&& fn) const -> decltype(fn());

  DialogTemplate tpl_;
  BaseUnits units_;
  bool created_ = false;
  bool destroying_ = false;
  bool swallowEnterEsc_ = false;
  DialogClient* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  ScrollInfo scroll_;
  bool scrollShown_ = false;
  QScrollBar* hScrollBar_ = nullptr;
  ScrollInfo hScroll_;
  bool hScrollShown_ = false;
  std::map<int, QPointer<QWidget>> controls_;
  std::map<std::pair<int, int>, Handler> handlers_;
  std::map<unsigned, MessageHandler> messages_;
  std::map<int, int> timers_;  // timer id -> Qt timer id
  std::map<int, QAction*> menuCommands_;
  bool modalRunning_ = false;
  QPointer<QWidget> ownerWindow_;
  bool placed_ = false;
  bool fitToScreen_ = false;
  QSize fittedFrame_;  // the frame's size the last fit counted with, as known then
  int wheelRest_ = 0;
  int hWheelRest_ = 0;
  bool sizing_ = false;
  bool sizeAgain_ = false;
  std::function<void(int)> endModal_;
  int modalResult_ = kModalEndedByQuit;
};

}  // namespace kv::platform
