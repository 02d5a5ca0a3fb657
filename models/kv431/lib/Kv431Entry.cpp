// The exported entry of the KV431 library. The library's one context lives
// here, so a second model library in the same process keeps its own.
#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/ui/ModelToolEntry.h"

namespace {

kv::core::ModelContext& LibraryContext() {
  static kv::core::ModelContext context(kv::models::Kv431Profile());
  return context;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ShowDlg_431() {
  kv::ui::RunMainDialog(LibraryContext());
}
