#pragma once
// The model tool's main dialog (template 102), one class for every model: the
// radio settings, the Packet/Direct switch with the packet strip, the COM and
// operation area and the menu. The model's profile decides which handlers and
// windows exist (modulation, GPIO pins, packet mode), its look the template
// edits. It reads its controls into the settings record and leaves the
// register computation to the core.
#include <array>
#include <memory>
#include <vector>

#include "MainDialogRules.h"
#include "ModelLook.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/RadioSettings.h"
#include "shared/serial/CSerialLink.h"
#include "platform/Dialog.h"

namespace kv::ui::pages {
class CDIALOGTAB;
}
namespace kv::ui::direct {
class DirectPanelWindow;
}
namespace kv::ui::headerfile {
class HeaderCommands;
}
namespace kv::ui::customburn {
class CustomBurnCommand;
}

namespace kv::ui {

class COwerButton;
class ConnectionController;
enum class OperationKind;

class ModelMainDialog : public platform::Dialog {
 public:
  ModelMainDialog(core::ModelContext& context, const ModelLook& look, serial::CSerialLink& link,
                  QWidget* owner = nullptr);
  ~ModelMainDialog() override;

  core::ModelContext& context() { return context_; }
  const core::ModelProfile& profile() const { return context_.profile(); }
  const ModelLook& look() const { return look_; }
  serial::CSerialLink& link() { return link_; }

  // Every setting the register computation reads. The packet-page and
  // Direct-panel fields hold those windows' set-up values.
  core::S_RadioSettings ReadSettings() const;
  // Rebuilds the register image and its texts from the current settings.
  void RefreshRegisters();
  // Whether the typed fields, the main dialog's and the packet pages', may
  // leave the tool (a board operation or an export): false after a "Warning"
  // box naming the field and what it takes, with the focus on that field
  // (its page in front), which keeps what was typed.
  bool SettingsReadyToSend();
  // A command that reads the settings starts here: the leaving check of the
  // typed field that holds the keyboard (of this dialog, its pages or its
  // Direct panel) runs as leaving the field would run it. False when that
  // check showed a box: the command stops, the keyboard back on the field.
  bool FocusedFieldChecked();
  // Whether the ID/ADDR page's Step Value may leave the tool (a stepped
  // download, the step line of an export): false after a "Warning" box,
  // with the focus on the field while its page shows.
  bool StepValueReadyToSend();

  // 1 while the packet strip and the tab host are shown, 0 in Direct mode
  // (always 0 for a model without packet mode).
  int packetMode() const { return packetMode_; }
  platform::Dialog* tabHost() const;
  platform::Dialog* directPanel() const;
  // The same windows with their pages' and panel's settings.
  pages::CDIALOGTAB* packetPages() const { return tabHost_.get(); }
  direct::DirectPanelWindow* directWindow() const { return directPanel_.get(); }
  int workingMode() const { return workingMode_; }
  // The COM group, working mode and operation buttons.
  ConnectionController& connection() { return *connection_; }
  // Custom Burn.
  customburn::CustomBurnCommand& customBurn() { return *customBurn_; }

 protected:
  void OnInitDialog() override;
  bool PreTranslateKey(int key, Qt::KeyboardModifiers mods) override;
  void OnClose() override;
  void OnPaint(QPainter& painter) override;
  void OnSize(int width, int height) override;
  void OnVScroll(platform::ScrollCode code, int thumbPos) override;
  void OnHScroll(platform::ScrollCode code, int thumbPos) override;

 private:
  void WireHandlers();
  void SetStartValues();
  void AttachStripButtons();

  void UpdatePaPowerControls();
  void OnCbnSelchangeModulation();
  void OnCbnSelchangeLedEnable();
  void OnCbnSelchangeMatchingNetwork();
  void OnCbnSelchangeTxPower();
  void OnCbnSelchangeOpMode();
  void FillPaLevelLists(int network, int txPower);
  platform::LResult OnClockPin(platform::WParam wParam, platform::LParam lParam);
  void SetGpioList(int listId, bool clockOnly);
  void OnDataRateKillFocus();

  void OnBnClickedPacket();
  void OnBnClickedDirect();
  void ShowPacketSummary(bool show);
  // A tool without packet mode hides the whole strip, the LBD status text
  // too (which the Packet/Direct switch leaves alone), so that nothing of it
  // lies under the Direct panel.
  void HideStripWithoutPacketMode();
  std::unique_ptr<pages::CDIALOGTAB> CreateTabHost();
  std::unique_ptr<direct::DirectPanelWindow> CreateDirectPanel();

  // Before a press of the operation buttons: the settings an image carries,
  // and the ID step of a stepped download.
  bool MayStartOperation(OperationKind kind);
  // The settings an operation sent cannot change while it runs.
  void HoldSettings(bool hold);

  void OnRegisterViewKey();
  void AskExit();
  void OnMenuCatalogue();
  void ShowAbout();

  core::ModelContext& context_;
  const ModelLook& look_;
  serial::CSerialLink& link_;
  std::unique_ptr<pages::CDIALOGTAB> tabHost_;
  std::unique_ptr<direct::DirectPanelWindow> directPanel_;
  std::array<COwerButton*, 6> strip_{};
  ScrollState scroll_;
  // The range as the start and the width set it, before a cut client grows it.
  ScrollState widthScroll_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int network_ = 0;
  int previousNetwork_ = 0;
  int packetMode_ = 1;
  int workingMode_ = 0;
  // The setting controls an operation disabled, enabled again when it ends.
  std::vector<int> heldSettings_;
  std::unique_ptr<headerfile::HeaderCommands> header_;
  std::unique_ptr<customburn::CustomBurnCommand> customBurn_;
  // Last: its register views and workers end before the rest of the dialog.
  std::unique_ptr<ConnectionController> connection_;
};

}  // namespace kv::ui
