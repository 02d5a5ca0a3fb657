#pragma once
// The tool's About box (template 177) and its icon (163).
#include <QIcon>

#include "platform/Dialog.h"

namespace kv::kv610 {

QIcon Kv610Icon();

class CAboutDlg : public platform::Dialog {
 public:
  explicit CAboutDlg(QWidget* owner = nullptr);

 protected:
  void OnInitDialog() override;
};

}  // namespace kv::kv610
