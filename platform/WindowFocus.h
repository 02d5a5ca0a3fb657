#pragma once
// The keyboard focus across the windows of the process:
// - a scrolled dialog follows its focus: whenever the focus moves to a
//   control inside it, it scrolls just enough to show that control whole
//   (Dialog::ScrollIntoView); not for a control a click gave it (it is
//   under the mouse, and the view stays where the engineer looks), nor
//   for one given it by FocusKeepingView;
// - a window that opens takes the keyboard as it shows, and a disabled
//   window that the window system activates hands the keyboard on to the
//   enabled window it owns, so that typing never lands on a window that
//   cannot take it.
#include "platform/Export.h"

class QWidget;

namespace kv::platform {

// Installs both once (needs the application object).
void InstallWindowFocus();

// Gives a control the keyboard (UI thread; now, or when its window is next
// active) without scrolling any window for it: the keyboard goes back to a
// control the engineer used, and the view stays where they left it.
KV_PLATFORM_API void FocusKeepingView(QWidget* control);

// Whether a shown window of the tool stays above the others (Custom Burn,
// the register view). It would cover a box or file chooser opened over a
// window below it, and the window system would leave it the keyboard: a box
// or chooser then stays on top too.
bool AnyWindowStaysOnTop();

// While a window is up that opened over a field only for a moment (a box
// about the field's typed text, a file chooser), the keyboard's going to it
// and back is no leaving of the field: edits and lists report no focus loss
// meanwhile. (A field's own range check would show its box over that window,
// where boxes and activation bounce, and reset the text to be mended.)
class KV_PLATFORM_API FocusLossQuiet {
 public:
  explicit FocusLossQuiet(bool quiet = true);
  ~FocusLossQuiet();
  FocusLossQuiet(const FocusLossQuiet&) = delete;
  FocusLossQuiet& operator=(const FocusLossQuiet&) = delete;
  static bool Now();

 private:
  int count_;
};

// A command that reads the settings (an export, a send to the board) starts
// with the leaving check of the typed field that holds the keyboard in
// `window`'s top-level window, run as leaving the field would run it, so its
// rules and corrections are in the settings the command reads. The field
// keeps the keyboard meanwhile. False when that check showed a box (a refusal
// or a correction the engineer has not seen yet): the command stops there,
// and the keyboard is back on the field once the box has gone.
KV_PLATFORM_API bool FocusedFieldLeftQuietly(QWidget* window);

}  // namespace kv::platform
