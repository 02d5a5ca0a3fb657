#pragma once
// The Custom Burn dialog (template 176, caption "Upload"): the path of a
// header file, its choice, and BURN, which checks the file and the link and
// asks the main dialog for the download of the file's register values.
#include <chrono>
#include <functional>
#include <string>

#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RegisterStore.h"
#include "platform/Dialog.h"
#include "platform/OperationFocus.h"

namespace kv::ui::customburn {

class CustomBurn : public platform::Dialog {
 public:
  // mainDialog receives WM_CUSTOM_BURN and is enabled again when this dialog
  // closes; linkReady tells whether the link is connected and the board
  // answered its probe.
  CustomBurn(platform::Dialog& mainDialog, const core::ModelProfile& profile,
             core::S_RegisterStore& store, std::function<bool()> linkReady);
  ~CustomBurn() override;

  void OnBnClickedUpload();
  void OnBnClickedBurn();

  const std::string& path() const { return path_; }
  bool burning() const { return burning_; }
  // The wait between locking the buttons and the download (tests shorten it).
  std::chrono::milliseconds leadIn{100};

 protected:
  void OnInitDialog() override;
  void OnOK() override { HideAndEnableMain(); }
  void OnCancel() override { HideAndEnableMain(); }
  void OnClose() override { HideAndEnableMain(); }

 private:
  void HideAndEnableMain();

  platform::Dialog& main_;
  const core::ModelProfile& profile_;
  core::S_RegisterStore& store_;
  std::function<bool()> linkReady_;
  std::string path_;
  bool burning_ = false;
  platform::OperationFocus burnFocus_;
};

}  // namespace kv::ui::customburn
