#pragma once
// A KV610 main window, created and shown, driven through the test driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"
#include "platform/TabControl.h"
#include "platform/TestDriver.h"

namespace kv::kv610::test {

class Kv610Test : public ::testing::Test {
 protected:
  void SetUp() override { dlg = Make(); }
  void TearDown() override { dlg.reset(); }

  // A main window from the standard template, or with another font size
  // (another client size, as on a machine with other fonts).
  static std::unique_ptr<CPelcorDlg> Make(int fontPointSize = 9) {
    platform::TestDriver::EnsureApplication();
    auto tpl = CPelcorDlg::MainTemplate();
    tpl.fontPointSize = fontPointSize;
    auto d = std::make_unique<CPelcorDlg>(tpl, nullptr);
    d->Create();
    // The window at its own size, as on a screen that holds it.
    d->SetFitToScreen(false);
    d->show();
    platform::TestDriver::Pump();
    return d;
  }

  platform::TabControl& Tabs() const { return *dlg->ControlAs<platform::TabControl>(id::kTab); }
  std::vector<std::string> TabTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < Tabs().TabCount(); ++i) texts.push_back(Tabs().TabText(i));
    return texts;
  }
  void Mode(const char* item) { ASSERT_TRUE(driver.Select(*dlg, id::kPacketMode, item)); }
  // Opens the tab of a page, as the user must before using its controls.
  bool OpenPage(const KvPage& page) {
    for (int tab = 0; tab < Tabs().TabCount(); ++tab) {
      if (dlg->PageOfTab(tab) == &page) return dlg->CurrentTab() == tab || driver.SelectTab(*dlg, id::kTab, tab);
    }
    return false;
  }
  // Chooses a list entry on a page through its tab.
  bool Choose(KvPage& page, int id, const char* item) { return OpenPage(page) && driver.Select(page, id, item); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    return texts;
  }
  // Top-left of a main-window control in client pixels.
  QPoint At(int id) const { return dlg->ControlRect(id).topLeft(); }
  // Where design point (x, y) lands in this window.
  QPoint Design(int x, int y) const {
    const ClientPixels c = dlg->MeasuredClient();
    return {x * c.width / 1114, y * c.height / 682};
  }

  platform::TestDriver driver;
  std::unique_ptr<CPelcorDlg> dlg;
};

}  // namespace kv::kv610::test
