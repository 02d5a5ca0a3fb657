#pragma once
// Command 32778 of the main window: the burn dialog, modeless, with the main
// window as parent. Returns the window (kept alive by its parent) or null.
#include <QWidget>

namespace kv::kv610 {

class CPelcorDlg;

QWidget* OpenBurnDialog(CPelcorDlg& dlg);

}  // namespace kv::kv610
