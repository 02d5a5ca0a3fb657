#pragma once
// The pieces of a model library that a board operation works with, by
// reference: its register store, its profile, its link and its windows.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "shared/frames/FrameLink.h"
#include "OperationUi.h"
#include "RegisterView.h"
#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RegisterStore.h"

namespace kv::protocol {

// The fixed waits of an operation; tests shorten them.
struct OperationWaits {
  // Before the abort flag is set at the start of every operation.
  std::chrono::milliseconds beforeOperation{100};
  // After every reply, before its items are evaluated.
  std::chrono::milliseconds afterReply{10};
};

// The ID handling of an offline download: the store's ID mode, step value and
// list file, taken on the thread that writes them before the download starts.
struct IdSettings {
  std::int32_t mode = core::IDMODE_NO_CHANGE;
  std::array<std::uint8_t, 4> stepValue{};
  std::string listPath;
};

inline IdSettings IdSettingsOf(const core::S_RegisterStore& store) {
  return {store.idMode, store.idStepValue, store.idListPath};
}

struct OperationContext {
  core::S_RegisterStore& store;
  const core::ModelProfile& profile;
  kv::frames::FrameLink& link;
  OperationUi& ui;
  OperationWaits waits{};
  // The "Success!" of an apply in Burn, owned by this window, waits for the
  // end of the operation: a later frame (the CRC) may still be refused.
  std::optional<WindowToken> successDue{};
  // Set: a download uses these and does not read the store's ID fields, which
  // the windows keep writing while it runs. Unset: read from the store (an
  // operation on the thread that owns it).
  std::optional<IdSettings> ids{};
};

inline IdSettings IdSettingsFor(const OperationContext& ctx) {
  return ctx.ids ? *ctx.ids : IdSettingsOf(ctx.store);
}

}  // namespace kv::protocol
