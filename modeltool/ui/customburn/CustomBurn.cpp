#include "CustomBurn.h"

#include <QCoreApplication>
#include <QString>
#include <thread>

#include "CustomBurnTemplate.h"
#include "modeltool/header/CustomBurnParser.h"
#include "modeltool/header/HeaderTexts.h"
#include "modeltool/protocol/Operations.h"
#include "modeltool/ui/CDimEditCtrl.h"
#include "modeltool/logic/ModelMessages.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace kv::ui::customburn {

CustomBurn::CustomBurn(platform::Dialog& mainDialog, const core::ModelProfile& profile,
                       core::S_RegisterStore& store, std::function<bool()> linkReady)
    : platform::Dialog(CustomBurnTemplate()),
      main_(mainDialog),
      profile_(profile),
      store_(store),
      linkReady_(std::move(linkReady)) {
  // Without a parent window it is not disabled with the main dialog; it
  // stays above it instead.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetOwnerWindow(&mainDialog);
  // Fixed in size (no sizing border, no maximise box) and wholly on the screen.
  SetFitToScreen(true);
  OnCommand(id::kUpload, [this] { OnBnClickedUpload(); });
  OnCommand(id::kBurn, [this] { OnBnClickedBurn(); });
}

CustomBurn::~CustomBurn() = default;

void CustomBurn::OnInitDialog() {
  auto* edit = new CDimEditCtrl();
  ReplaceControl(id::kPath, edit);
  Enable(id::kPath, true);
  edit->SetHint(QString::fromUtf8(header::kCustomBurnPathHint.data(),
                                  static_cast<qsizetype>(header::kCustomBurnPathHint.size())));
}

void CustomBurn::HideAndEnableMain() {
  // The main dialog stays locked while a download runs.
  if (burning_) return;
  hide();
  main_.setEnabled(true);
}

void CustomBurn::OnBnClickedUpload() {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.filter = std::string(header::kHeaderOpenFilter);
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen) return;
  path_ = *chosen;
  SetText(id::kPath, path_);
}

void CustomBurn::OnBnClickedBurn() {
  if (burning_) return;
  QWidget* owner = platform::WindowUnderCursor();
  path_ = Text(id::kPath);
  const bool ready = linkReady_ && linkReady_();
  const header::S_CustomBurnResult result = header::PrepareCustomBurn(path_, ready, profile_);
  platform::MessageBoxRequest box;
  box.caption = result.caption;
  box.icon = platform::BoxIcon::Warning;
  box.ownerChoice = owner != nullptr ? platform::BoxOwner::Given : platform::BoxOwner::UnderCursor;
  box.owner = owner;
  if (result.status == header::CustomBurnStatus::Ready && result.rowsSkipped > 0) {
    // Those registers keep their defaults: the engineer decides whether that
    // chip is still wanted.
    box.text = header::SkippedRowsQuestion(result.rowsSkipped);
    box.buttons = platform::BoxButtons::YesNo;
    if (platform::ShowMessageBox(box) != platform::kIdYes) return;
  }
  if (!header::CommitCustomBurn(result, store_)) {
    box.text = result.message;
    box.buttons = platform::BoxButtons::Ok;
    platform::ShowMessageBox(box);
    return;
  }

  burning_ = true;
  burnFocus_.Started(Control(id::kBurn));
  Enable(id::kUpload, false);
  Enable(id::kBurn, false);
  SetText(id::kBurn, header::kCustomBurnBusyButton);
  std::this_thread::sleep_for(leadIn);
  main_.SendMessage(logic::WM_CUSTOM_BURN, static_cast<platform::WParam>(protocol::DownloadVariant::kCustomBurn));
  // Clicks that queued up during the download reach the locked buttons and
  // are dropped, so none of them starts a second burn.
  QCoreApplication::processEvents();
  burning_ = false;
  Enable(id::kBurn, true);
  SetText(id::kBurn, header::kCustomBurnButton);
  Enable(id::kUpload, true);
  // Its boxes closed: the keyboard back on BURN, unless the engineer moved it.
  burnFocus_.Ended();
}

}  // namespace kv::ui::customburn
