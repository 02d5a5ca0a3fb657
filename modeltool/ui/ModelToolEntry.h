#pragma once
// What every model library's exported entry does: run the main dialog modally
// on that library's own register store and serial link.
#include "ModelLook.h"
#include "modeltool/core/ModelContext.h"
#include "shared/serial/CSerialLink.h"

namespace kv::ui {

// Builds the main dialog, runs it until it ends or the quit message arrives,
// and destroys it.
void RunMainDialog(core::ModelContext& context, const ModelLook& look, serial::CSerialLink& link);

// One model library's own state, made on the first call of its entry.
struct ModelLibraryState {
  explicit ModelLibraryState(const core::ModelProfile& profile) : context(profile) {}
  core::ModelContext context;
  serial::CSerialLink link;
};

}  // namespace kv::ui

// The exported entry of a model library: a function-local state, so each
// library (and only it) owns its store and link, however many share a process.
#define KV_MODEL_ENTRY(entry, profile, look)                       \
  extern "C" __attribute__((visibility("default"))) void entry() { \
    static kv::ui::ModelLibraryState state{profile};               \
    kv::ui::RunMainDialog(state.context, look, state.link);        \
  }
