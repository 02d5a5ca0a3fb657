#include "AboutDlg.h"

#include <QLabel>

#include "modeltool/logic/MainDialogIds.h"
#include "MainDialogTemplate.h"
#include "ToolIcon.h"

namespace kv::ui {

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(AboutTemplate(), owner) {}

void CAboutDlg::OnInitDialog() {
  setWindowIcon(ToolIcon());
  if (auto* picture = ControlAs<QLabel>(logic::id::kIcon)) {
    picture->setPixmap(ToolIcon().pixmap(picture->size()));
  }
}

}  // namespace kv::ui
