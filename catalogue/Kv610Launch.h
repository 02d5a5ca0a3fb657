#pragma once
// Row 0 of the catalogue: the KV610 tool of this same library, and the
// tool's way to a new catalogue.
//
// OpenKv610Tool is the one place the catalogue starts the KV610 tool from. It
// is called with the catalogue already hidden, opens a new KV610 main window
// as a modeless window whose parent is the catalogue (so the catalogue's own
// loop serves it) and returns true; every call opens a new window and leaves
// earlier ones as they are. False would mean no tool window opened: the
// catalogue then shows itself again.
#include <QWidget>

#include "platform/Dialog.h"

namespace kv::catalogue {

bool OpenKv610Tool(platform::Dialog& catalogue);

// The KV610 tool's "Catalogue" command: a new modeless catalogue whose parent
// is the tool, shown and painted.
QWidget* OpenModelessCatalogue(QWidget* parent);

}  // namespace kv::catalogue
