#pragma once
// What the board operations do to windows, as two small interfaces the
// windows implement (and tests record). Calls come from the thread that runs
// the operation; implementations pass them to the user-interface thread and
// wait for the answer.
#include <array>
#include <cstdint>
#include <string>

#include "modeltool/core/RegisterImage.h"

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

// The register view an operation runs on: a 13 x 10 table whose odd columns
// hold the values of registers 5 * row + (column - 1) / 2.
class RegisterView {
 public:
  virtual ~RegisterView() = default;
  // Copies the table into the view's name and value texts.
  virtual void ReadListBack() = 0;
  // The value texts as last read back or edited (hex digits, as typed).
  virtual std::array<std::string, core::kRegisterCount> Values() = 0;
  // True when the view's own mode list shows "Burn".
  virtual bool ModeListShowsBurn() = 0;
  // True when the main dialog handed the view the working mode Burn.
  virtual bool BurnFlag() = 0;
  virtual void SetRegisterCell(int row, int column, const std::string& text) = 0;
  // Keeps the CRC text in the view and shows it in the view's CRC label.
  virtual void ShowCrc(const std::string& text) = 0;
};

// The view is in Burn when its mode list shows "Burn" or its burn flag is set.
inline bool IsInBurn(RegisterView& view) { return view.ModeListShowsBurn() || view.BurnFlag(); }

}  // namespace kv::protocol
