#pragma once
// The bodies of the worker threads: one operation press, and the probe of a
// newly connected board. Both reach windows only through the cross-thread
// calls of their view bridge, operation surroundings and window handles.
#include <chrono>
#include <functional>
#include <memory>

#include "OperationRows.h"
#include "modeltool/core/ModelProfile.h"
#include "modeltool/protocol/OperationContext.h"
#include "shared/serial/CSerialLink.h"
#include "platform/WindowRef.h"

namespace kv::ui {

struct OperationJob {
  OperationKind kind = OperationKind::kSet;
  protocol::OperationContext ctx;
  // Kept alive by the job: ctx.ui refers to ui.
  std::shared_ptr<protocol::RegisterView> view;
  std::shared_ptr<protocol::OperationUi> ui;
  // The press's own wait before the operation (the main dialog's 100 ms).
  std::chrono::milliseconds leadIn{0};
  // Runs on the worker after the wait, before the operation (may be empty).
  std::function<void()> beforeRun;
};

// Waits, prepares and runs the operation of one press.
void OperationWorker(OperationJob& job);

// Probes the board on link and sends the result to dialog as WM_PROBE_RESULT
// (nothing when the dialog is gone).
void ProbeThreadProc(const platform::WindowRef& dialog, serial::CSerialLink& link,
                     const core::ModelProfile& profile);

}  // namespace kv::ui
