/*
 * Runs the main dialog modally on the caller's context, look and serial link.
 */
#include "ModelToolEntry.h"

#include "ModelMainDialog.h"

namespace kv::ui {

void RunMainDialog(core::ModelContext& context, const ModelLook& look, serial::CSerialLink& link) {
  ModelMainDialog dialog(context, look, link);
  dialog.DoModal();
}

}  // namespace kv::ui
