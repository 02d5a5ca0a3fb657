#pragma once
// What every model library's exported entry does: run the main dialog modally
// on that library's own register store and serial link.
#include "modeltool/core/ModelContext.h"
#include "modeltool/serial/CSerialLink.h"

namespace kv::ui {

// Builds the main dialog, runs it until it ends or the quit message arrives,
// and destroys it.
void RunMainDialog(core::ModelContext& context, serial::CSerialLink& link);

}  // namespace kv::ui
