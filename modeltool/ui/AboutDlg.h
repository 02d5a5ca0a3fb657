#pragma once
// The About box of the model tools (template 177).
#include "platform/Dialog.h"

namespace kv::ui {

class CAboutDlg : public platform::Dialog {
 public:
  explicit CAboutDlg(QWidget* owner = nullptr);

 protected:
  void OnInitDialog() override;
};

}  // namespace kv::ui
