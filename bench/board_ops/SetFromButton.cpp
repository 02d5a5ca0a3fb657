/*
 * Runs the KV431 main dialog offscreen and connects it to the given port by selecting the port and
 * clicking connect. It then hands the caller a SET press that waits until the connection reports
 * no running operation. At the end it prints the message boxes the test driver gathered.
 */
#include "SetFromButton.h"

#include <cstdio>
#include <cstdlib>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "shared/serial/CSerialLink.h"
#include "models/Looks.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "platform/TestDriver.h"

namespace kv::bench {

bool WithSetFromButton(const std::string& port,
                       const std::function<void(const std::function<void()>&)>& measure) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("KV_EXTRA_PORTS", port.c_str(), 1);
  platform::TestDriver driver;
  core::ModelContext context(models::Kv431Profile());
  serial::CSerialLink link;
  ui::ModelMainDialog dlg(context, models::Kv431Look(), link);
  dlg.Create();
  dlg.show();
  if (!driver.Select(dlg, logic::id::kPort, port) || !driver.Click(dlg, logic::id::kConnect)) return false;
  // The dialog counts as connected once the connect button reads Disconnect; ten seconds without
  // that counts as no connection.
  if (!platform::TestDriver::WaitFor([&] { return dlg.Text(logic::id::kConnect) == "Disconnect"; }, 10000)) {
    return false;
  }
  measure([&] {
    driver.Click(dlg, logic::id::kSet);
    platform::TestDriver::WaitFor([&] { return !dlg.connection().operationRunning(); }, 20000);
  });
  for (const auto& box : driver.Boxes()) std::fprintf(stderr, "message: %s\n", box.text.c_str());
  return true;
}

}  // namespace kv::bench
