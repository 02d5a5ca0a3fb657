/*
 * Worker-thread bodies: one runs a press's operation after its optional wait and preparation, the
 * other probes the board and sends the byte result to the dialog.
 */
#include "OperationWorker.h"

#include <thread>

#include "modeltool/protocol/Operations.h"
#include "modeltool/logic/ModelMessages.h"

namespace kv::ui {

void OperationWorker(OperationJob& job) {
  if (job.leadIn.count() > 0) std::this_thread::sleep_for(job.leadIn);
  if (job.beforeRun) job.beforeRun();
  RunOperation(job.kind, job.ctx, *job.view);
}

void ProbeThreadProc(const platform::WindowRef& dialog, serial::CSerialLink& link,
                     const core::ModelProfile& profile) {
  const std::uint8_t result = protocol::ProbeBurner(link, profile);
  dialog.Send(logic::WM_PROBE_RESULT, result);
}

}  // namespace kv::ui
