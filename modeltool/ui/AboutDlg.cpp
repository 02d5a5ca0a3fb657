#include "AboutDlg.h"

#include <QLabel>

#include "modeltool/logic/MainDialogIds.h"
#include "MainDialogTemplate.h"
#include "ToolIcon.h"

namespace kv::ui {

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(AboutTemplate(), owner) {
  // Fixed in size (no sizing border, no maximise box) and wholly on the screen.
  SetFitToScreen(true);
}

void CAboutDlg::OnInitDialog() {
  setWindowIcon(ToolIcon());
  if (auto* picture = ControlAs<QLabel>(logic::id::kIcon)) {
    picture->setPixmap(ToolIcon().pixmap(picture->size()));
  }
}

}  // namespace kv::ui
