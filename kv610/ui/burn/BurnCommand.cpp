/*
 * Builds a burn dialog on the serial link and the main window, then creates, shows and redraws it.
 */
#include "kv610/ui/burn/BurnCommand.h"

#include "kv610/burn/CPelcor_Burn.h"
#include "kv610/ui/CPelcorDlg.h"

namespace kv::kv610 {

QWidget* OpenBurnDialog(CPelcorDlg& dlg) {
  auto* burn = new CPelcor_Burn(GetSerialLink(), &dlg);
  burn->Create();
  burn->show();
  burn->Redraw();
  return burn;
}

}  // namespace kv::kv610
