#pragma once
// Row 0 of the catalogue: the KV610 tool of this same library.
//
// OpenKv610Tool is the one place the catalogue starts the KV610 tool from. It
// is called with the catalogue already hidden and must open a new KV610 main
// dialog as a modeless window whose parent is the catalogue (so the
// catalogue's own loop serves it), show it in the normal z-order and return
// true; every call opens a new window and leaves earlier ones as they are.
// False means no tool window opened: the catalogue then shows itself again.
#include "platform/Dialog.h"

namespace kv::catalogue {

bool OpenKv610Tool(platform::Dialog& catalogue);

}  // namespace kv::catalogue
