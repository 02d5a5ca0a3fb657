#pragma once
// What the board operations do to windows outside the register view, as a
// small interface the windows implement (and tests record). Calls come from
// the thread that runs the operation; implementations pass them to the
// user-interface thread and wait for the answer.
#include <cstdint>
#include <string>

namespace kv::protocol {

// Identifies a window chosen as a message box's owner; 0 = no particular owner.
using WindowToken = std::uintptr_t;

enum class BoxButtons { kOk, kYesNo };
enum class BoxIcon { kNone, kWarning };
enum class BoxAnswer { kOk, kYes, kNo };

struct MessageBoxRequest {
  std::string text;
  std::string caption;  // empty: the application's title
  BoxButtons buttons = BoxButtons::kOk;
  BoxIcon icon = BoxIcon::kWarning;
  bool systemModal = true;
  bool englishButtons = true;  // language 0x0409; false: the platform's default
  WindowToken owner = 0;
};

// The operation's surroundings outside the register view.
class OperationUi {
 public:
  virtual ~OperationUi() = default;
  // The window under the mouse cursor now (the owner of later boxes).
  virtual WindowToken WindowUnderCursor() { return 0; }
  // Shows a box and waits for the user's answer.
  virtual BoxAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
  // The main dialog's CRC label ("CRC: 0x1234").
  virtual void SetMainCrcLabel(const std::string& text) = 0;
  // Progress of a custom ID list upload, 0..100, to the main dialog.
  virtual void ReportIdProgress(int percent) = 0;
};

}  // namespace kv::protocol
