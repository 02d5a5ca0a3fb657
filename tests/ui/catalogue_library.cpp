// Libraries in the catalogue's place: one without the entry, and one whose
// entry only reports that it ran (through a message box the driver records).
#include "platform/MessageBox.h"

#ifdef KV_WITH_CATALOGUE_ENTRY
extern "C" __attribute__((visibility("default"))) void ShowDlg_Catalogue() {
  kv::platform::ShowMessageBox("catalogue ran", "test");
}
#else
extern "C" __attribute__((visibility("default"))) int kv_not_the_catalogue_entry() { return 0; }
#endif
