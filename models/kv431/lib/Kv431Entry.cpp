// The exported entry of the KV431 library. The library's one register store
// and serial link live here, so a second model library in the same process
// keeps its own.
#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/serial/CSerialLink.h"
#include "modeltool/ui/ModelToolEntry.h"

namespace {

struct LibraryState {
  kv::core::ModelContext context{kv::models::Kv431Profile()};
  kv::serial::CSerialLink link;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ShowDlg_431() {
  LibraryState& state = State();
  kv::ui::RunMainDialog(state.context, state.link);
}
