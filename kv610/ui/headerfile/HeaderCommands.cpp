#include "kv610/ui/headerfile/HeaderCommands.h"

namespace kv::kv610 {

// The header export and import are not part of this library yet.
void ExportHeader(CPelcorDlg&) {}
void ImportHeader(CPelcorDlg&) {}

}  // namespace kv::kv610
