#include "kv610/ui/burn/BurnCommand.h"

namespace kv::kv610 {

// The burn dialog is not part of this library yet: the command opens nothing.
QWidget* OpenBurnDialog(CPelcorDlg&) { return nullptr; }

}  // namespace kv::kv610
