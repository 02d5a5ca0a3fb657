#pragma once
// The pieces of a model library that a board operation works with, by
// reference: its register store, its profile, its link and its windows.
#include <chrono>
#include <optional>

#include "FrameLink.h"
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

struct OperationContext {
  core::S_RegisterStore& store;
  const core::ModelProfile& profile;
  FrameLink& link;
  OperationUi& ui;
  OperationWaits waits{};
  // The "Success!" of an apply in Burn, owned by this window, waits for the
  // end of the operation: a later frame (the CRC) may still be refused.
  std::optional<WindowToken> successDue{};
};

}  // namespace kv::protocol
