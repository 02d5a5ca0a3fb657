#include "HeaderCommands.h"

#include <new>

#include "ImportWindows.h"
#include "modeltool/header/ConfigImport.h"
#include "shared/files/HeaderFile.h"
#include "modeltool/header/HeaderTexts.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace kv::ui::headerfile {
namespace {

constexpr int kAddrPage = 3;

void ShowWarningBox(const std::string& text, const std::string& caption) {
  platform::MessageBoxRequest box;
  box.text = text;
  box.caption = caption;
  box.icon = platform::BoxIcon::Warning;
  box.ownerChoice = platform::BoxOwner::UnderCursor;
  platform::ShowMessageBox(box);
}

}  // namespace

void HeaderCommands::Attach() {
  dlg_.OnCommand(logic::id::kMenuExport, [this] { OnMenuExport(); });
  dlg_.OnCommand(logic::id::kMenuImport, [this] { OnMenuImport(); });
}

header::S_ExportState HeaderCommands::ExportState() const {
  header::S_ExportState state;
  state.workingMode = dlg_.CurSel(logic::id::kWorkingMode);
  state.idMode = dlg_.context().store().idMode;
  if (pages::CDIALOGTAB* host = dlg_.packetPages()) {
    if (platform::Dialog* addr = host->pages[kAddrPage]) state.idStepValueText = addr->Text(logic::pages::id::kIdStepValue);
  }
  return state;
}

void HeaderCommands::OnMenuExport() {
  kv::files::S_FileResult written{true, {}};
  try {
    written = ExportToChosenFile();
  } catch (const std::bad_alloc&) {
    // Memory ran out on the way: a message, never the end of the tool. The
    // writer touches the file without allocating, so it is as it was.
    written = {false, std::string(kv::files::kWriteFailedMessage)};
  }
  if (!written.ok) {
    platform::MessageBoxRequest box;
    box.text = written.message;
    box.ownerChoice = platform::BoxOwner::UnderCursor;
    platform::ShowMessageBox(box);
  }
}

kv::files::S_FileResult HeaderCommands::ExportToChosenFile() {
  // The field being typed in is left first: its rules are part of what is written.
  if (!dlg_.FocusedFieldChecked()) return {true, {}};
  // A header carries the image to a product's firmware: the same checks as a
  // board operation, before a file is even chosen.
  if (!dlg_.SettingsReadyToSend()) return {true, {}};
  // The step line is written in Offline mode with a stepped ID, from packet mode.
  const header::S_ExportState state = ExportState();
  const bool stepWritten = dlg_.profile().rules.packetMode && !dlg_.ReadSettings().directMode &&
                           state.workingMode == core::kWorkingModeOffline && state.idMode == core::IDMODE_STEP;
  if (stepWritten && !dlg_.StepValueReadyToSend()) return {true, {}};
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.filter = std::string(header::kExportFilter);
  request.defaultName.assign(header::kExportDefaultName);
  request.defaultName.push_back('.');
  request.defaultName.push_back('h');
  request.defaultExtension = "h";
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path) return {true, {}};

  // The rows and the CRC line come from one image, refreshed from the
  // settings as they are now.
  const std::string text =
      header::ExportConfigHeader(dlg_.context(), dlg_.ReadSettings(), state, kv::files::LocalTimeNow());
  return kv::files::WriteConfigHeader(*path, text);
}

void HeaderCommands::OnMenuImport() {
  // The field being typed in is left first, with its own check.
  if (!dlg_.FocusedFieldChecked()) return;
  // An import rewrites the settings an operation is sending.
  if (dlg_.connection().operationRunning()) {
    ShowWarningBox(customburn::kOperationRunningText, "Warning");
    return;
  }
  if (!record_) record_.emplace();
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.filter = std::string(header::kHeaderOpenFilter);
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path) {
    record_->fileChosen = 0;
    return;
  }

  core::S_RegisterStore& store = dlg_.context().store();
  const header::S_ImportResult result = header::ImportConfigHeader(
      *record_, kv::files::ReadHeaderFile(*path), dlg_.context().profile(), store, dlg_.ReadSettings());
  if (result.status != header::ImportStatus::Accepted) {
    // Nothing of a refused file reaches the store or the windows.
    ShowWarningBox(result.message, result.caption);
    return;
  }
  store.saved = result.image;
  ApplyImportStepsToWindows(dlg_, result.steps);
  store.imported = 1;
  // The pages or the panel the focus was on may have been made anew.
  dlg_.FocusControl();
}

}  // namespace kv::ui::headerfile
