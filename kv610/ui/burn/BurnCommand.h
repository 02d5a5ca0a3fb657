#pragma once
// Command 32778 of the main window: a new burn dialog, modeless, a window of
// its own above the main window. Returns it; the caller keeps it and deletes
// it before the main window goes (its exchange ends first).
#include <QWidget>

namespace kv::kv610 {

class CPelcorDlg;

QWidget* OpenBurnDialog(CPelcorDlg& dlg);

}  // namespace kv::kv610
