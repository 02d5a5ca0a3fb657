#pragma once
// What a page (or the Direct panel) needs of a window: its controls by id,
// message boxes, the file-open dialog and private messages. The page logic is
// written against this surface only, so it runs and is tested without Qt; the
// window classes implement it over the platform's dialogs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kv::logic::pages {

// The notifications a page reacts to, with the platform's meaning: SelChange
// only for a user's choice, Change also when code sets an edit's text.
enum class Event { SelChange, Change, KillFocus, Clicked };

enum class BoxIcon { None, Warning };
// Who owns a message box: the window under the mouse cursor (the pages'
// rule) or the page itself (the one exception on the ID/ADDR page).
enum class BoxOwner { UnderCursor, Self };

// A rectangle in pixels of a window's client area.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PageMessage {
  std::string text;
  std::optional<std::string> caption;  // none: the dialog's own title as caption
  BoxIcon icon = BoxIcon::None;
  BoxOwner owner = BoxOwner::UnderCursor;
};

class WindowControls {
 public:
  virtual ~WindowControls() = default;

  // Edit and label texts. Setting an edit's text fires its Change handler,
  // also when the text is the same.
  virtual std::string Text(int id) const = 0;
  virtual void SetText(int id, std::string_view text) = 0;
  virtual void Show(int id, bool show) = 0;
  virtual void Enable(int id, bool enable) = 0;
  virtual void SetLimitText(int id, int maxChars) = 0;
  // Drop-down lists; setting the selection by code fires nothing.
  virtual int CurSel(int id) const = 0;
  virtual void SetCurSel(int id, int index) = 0;
  // Radios; setting by code fires nothing.
  virtual bool IsChecked(int id) const = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  // Progress bars.
  virtual void SetRange(int id, int low, int high) = 0;
  virtual void SetPos(int id, int pos) = 0;

  // Client size in pixels; a control's rectangle in client pixels.
  virtual std::pair<int, int> ClientSize() const = 0;
  virtual PixelRect ControlRect(int id) const = 0;
  // Repaints the whole window now.
  virtual void Redraw() = 0;

  virtual void ShowMessage(const PageMessage& message) = 0;
  // File-open dialog with a filter in the "Name(*.h)|*.h|...||" form; no
  // value when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& filter) = 0;
  // Sends a private message to this window and returns its result.
  virtual std::intptr_t Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace kv::logic::pages
