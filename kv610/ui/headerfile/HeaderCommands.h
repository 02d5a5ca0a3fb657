#pragma once
// The main window's "Export" and "Import" (menu commands and buttons): the
// configuration header of the tool. The header text and its reading are in
// kv610/core; here the window's controls are read and written.
#include "kv610/core/Kv610Import.h"
#include "kv610/core/Kv610Settings.h"

namespace kv::kv610 {

class CPelcorDlg;

void ExportHeader(CPelcorDlg& dlg);
void ImportHeader(CPelcorDlg& dlg);

// The controls of the window and its pages as the export reads them.
S_Kv610Settings ReadKv610Settings(const CPelcorDlg& dlg);

// Puts an accepted file's texts into the controls, running the handlers a
// user's choices run.
void ApplyImport(CPelcorDlg& dlg, const S_Kv610ImportTexts& texts);

}  // namespace kv::kv610
