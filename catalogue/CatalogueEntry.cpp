// The exported entries of the KV610_V2.0 library.
#include "catalogue/CCATAlogueDlg.h"

extern "C" __attribute__((visibility("default"))) void ShowDlg_Catalogue() {
  kv::catalogue::CCATAlogueDlg dialog;
  dialog.DoModal();
}
