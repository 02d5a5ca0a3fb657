// The documentation's picture of a model tool's main dialog as it opens: a
// dialog of its own on a fresh context, offered one USB adapter whatever
// ports the machine has, taken once the CRC label shows the start image's
// CRC (the hidden register view's timer fills it).
#pragma once

#include <string>

#include "modeltool/core/ModelContext.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "shared/serial/CSerialLink.h"
#include "tests/support/FixedPorts.h"
#include "tests/support/Pictures.h"

namespace kv::test {

enum class DialogSize { FittedToScreen, Own };

// Where a model's main dialog picture goes: one rule for every model, named
// by the profile's name as the window title shows it ("main-dialog-KV427.png").
inline std::string MainDialogPicturePath(const core::ModelProfile& profile) {
  return PictureFolder() + "/main-dialog-" + profile.name + ".png";
}

inline bool SaveMainDialogPicture(const core::ModelProfile& profile, const ui::ModelLook& look,
                                  const std::string& path, DialogSize size) {
  core::ModelContext context(profile);
  serial::CSerialLink link;
  ui::ModelMainDialog dlg(context, look, link);
  dlg.connection().SetPortSources(OneAdapterPorts());
  if (size == DialogSize::Own) dlg.SetFitToScreen(false);
  dlg.Create();
  dlg.show();
  return SaveSettledPicture(dlg, path, [&] { return dlg.Text(logic::id::kCrc).rfind("CRC: 0x", 0) == 0; });
}

}  // namespace kv::test
