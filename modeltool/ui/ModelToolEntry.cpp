#include "ModelToolEntry.h"

#include "CKV431Dlg.h"

namespace kv::ui {

void RunMainDialog(core::ModelContext& context) {
  CKV431Dlg dialog(context);
  dialog.DoModal();
}

}  // namespace kv::ui
