#pragma once
// The main dialog's side of Custom Burn: the menu command that shows the
// dialog, and WM_CUSTOM_BURN, which downloads the custom register values on
// the main dialog's register view — only over a connected link whose board
// answered the probe, and never while another operation uses the link.
#include <memory>

#include "CustomBurn.h"
#include "platform/Types.h"

namespace kv::ui {
class ModelMainDialog;
}

namespace kv::ui::customburn {

inline constexpr const char* kNotConnectedText = "Not Connect!";
inline constexpr const char* kOperationRunningText = "Another operation is running!";

class CustomBurnCommand {
 public:
  explicit CustomBurnCommand(ModelMainDialog& dlg) : dlg_(dlg) {}
  ~CustomBurnCommand();
  CustomBurnCommand(const CustomBurnCommand&) = delete;
  CustomBurnCommand& operator=(const CustomBurnCommand&) = delete;

  // Wires the menu command and the message to the main dialog.
  void Attach();

  // Menu 32777: the dialog (made on first use) shown, the main dialog disabled.
  void OnMenuCustomBurn();
  // WM_CUSTOM_BURN: 0 when the download ran to its end (with its own
  // messages), 1 when it was refused.
  platform::LResult OnCustomBurn(platform::WParam variant);

  // The link is connected and the board answered the probe.
  bool LinkReady() const;
  // An operation of the main dialog or of a register view is running.
  bool OperationRunning() const;

  CustomBurn* dialog() const { return dialog_.get(); }

 private:
  ModelMainDialog& dlg_;
  std::unique_ptr<CustomBurn> dialog_;
};

}  // namespace kv::ui::customburn
