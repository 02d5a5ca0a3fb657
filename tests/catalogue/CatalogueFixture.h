#pragma once
// A catalogue window on a chosen library folder, shown, driven through the
// platform's test driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "catalogue/CCATAlogueDlg.h"
#include "catalogue/CatalogueTemplate.h"
#include "platform/ModalLoop.h"
#include "platform/TestDriver.h"

namespace kv::catalogue::test {

class CatalogueTest : public ::testing::Test {
 protected:
  void Open(const std::filesystem::path& folder = KV_STANDIN_DIR) {
    dlg = std::make_unique<CCATAlogueDlg>(nullptr, folder);
    dlg->Create();
    dlg->show();
    platform::TestDriver::Pump();
  }
  void SetUp() override { Open(); }
  void TearDown() override {
    dlg.reset();
    platform::TakeQuit();
  }

  platform::TestDriver driver;
  std::unique_ptr<CCATAlogueDlg> dlg;
};

}  // namespace kv::catalogue::test
