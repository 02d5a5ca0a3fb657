// The exported entries of the KV610_V2.0 library.
#include "catalogue/CCATAlogueDlg.h"
#include "catalogue/Kv610Launch.h"
#include "kv610/ui/CPelcorDlg.h"

// Both entries block in a modal loop until their dialog closes; ShowDlg_KV610 gives the tool an
// opener for new modeless catalogues.
extern "C" __attribute__((visibility("default"))) void ShowDlg_Catalogue() {
  kv::catalogue::CCATAlogueDlg dialog;
  dialog.DoModal();
}

extern "C" __attribute__((visibility("default"))) void ShowDlg_KV610() {
  kv::kv610::CPelcorDlg dialog(nullptr, &kv::catalogue::OpenModelessCatalogue);
  dialog.DoModal();
}
