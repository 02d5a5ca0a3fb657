#pragma once
// What the main dialog and its register views share while the tool runs:
// the library's context and link, the main dialog, the worker threads and
// the fixed waits of the operations.
#include <chrono>
#include <functional>

#include "modeltool/core/ModelContext.h"
#include "modeltool/protocol/OperationContext.h"
#include "shared/serial/CSerialLink.h"
#include "shared/serial/PortList.h"
#include "platform/Dialog.h"
#include "toolui/WorkerThreads.h"

namespace kv::ui {

struct OperationTimings {
  protocol::OperationWaits waits{};
  // The main dialog's worker waits this long before it runs the operation.
  std::chrono::milliseconds workerLeadIn{100};
};

struct ToolSession {
  core::ModelContext& context;
  serial::CSerialLink& link;
  platform::Dialog& mainDialog;
  // Rebuilds the register image from the main dialog's settings (UI thread).
  std::function<void()> refreshRegisters;
  toolui::WorkerThreads& workers;
  // Called on the UI thread after every operation worker has ended.
  std::function<void()> workerEnded;
  OperationTimings timings{};
  serial::PortListSources portSources{};
};

}  // namespace kv::ui
