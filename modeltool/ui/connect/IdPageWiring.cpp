/*
 * Fills the controller's ID page hooks with lambdas that each fetch the ID/ADDR page through the
 * tab host callback when called, and do nothing when there is no host or page.
 */
#include "IdPageWiring.h"

#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"

namespace kv::ui {

void WireIdPage(ConnectionController& controller, std::function<pages::CDIALOGTAB*()> tabHost) {
  // The tab host is replaced on every click of "Packet": look it up each time.
  auto page = [tabHost = std::move(tabHost)]() -> logic::pages::Cdialogaddr* {
    pages::CDIALOGTAB* host = tabHost();
    // A host whose addrPage is null also yields null, so every hook below checks the result before
    // using it.
    return host != nullptr ? host->addrPage : nullptr;
  };
  IdPageHooks& hooks = controller.idPage();
  hooks.applyWorkingMode = [page](int mode) {
    if (auto* p = page()) p->ApplyWorkingMode(mode);
  };
  hooks.takeStepValue = [page] {
    if (auto* p = page()) p->OnEnKillfocusStepValue();
  };
  hooks.enableImportButton = [page](bool enable) {
    if (auto* p = page()) p->Controls().Enable(logic::pages::id::kImportIdList, enable);
  };
  hooks.setIdProgress = [page](int percent) {
    if (auto* p = page()) p->SetIdProgress(percent);
  };
}

}  // namespace kv::ui
