#include "ModelToolEntry.h"

#include "CKV431Dlg.h"

namespace kv::ui {

void RunMainDialog(core::ModelContext& context, serial::CSerialLink& link) {
  CKV431Dlg dialog(context, link);
  dialog.DoModal();
}

}  // namespace kv::ui
