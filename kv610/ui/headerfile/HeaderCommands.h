#pragma once
// The main window's "Export" and "Import" (menu commands and buttons): the
// configuration header of the tool.
namespace kv::kv610 {

class CPelcorDlg;

void ExportHeader(CPelcorDlg& dlg);
void ImportHeader(CPelcorDlg& dlg);

}  // namespace kv::kv610
