#pragma once
// Shared set-up of the dialog tests: one application per test program and a
// main dialog on a fresh library context.
#include <gtest/gtest.h>

#include <memory>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "models/Looks.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "platform/TestDriver.h"

namespace kv::ui::test {

inline void App() { platform::TestDriver::EnsureApplication(); }

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
    dlg->Create();
    dlg->show();
    platform::TestDriver::Pump();
  }
  void TearDown() override { dlg.reset(); }
  // The dialog at its template's height, as on a screen high enough for it
  // (the test screen is lower).
  void FullHeight() {
    dlg->SetFitToScreen(false);
    dlg->setMinimumSize(0, 0);
    dlg->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dlg->resize(dlg->TemplateSize());
    platform::TestDriver::Pump();
  }

  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link;
  platform::TestDriver driver;
  std::unique_ptr<ModelMainDialog> dlg;
};

}  // namespace kv::ui::test
