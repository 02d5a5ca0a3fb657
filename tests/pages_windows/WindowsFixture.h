/*
 * Builds a minimal main dialog from a template and places the packet-page host and the Direct
 * panel on it, so the page windows run on real widgets. MainStandInTemplate lays out the controls
 * the pages and the panel reach for by id. WindowsTest creates that dialog in SetUp and puts the
 * host over frame 1063; on request it puts the panel over frame 1225. Its helpers select a tab,
 * then focus, retype, leave or select through the TestDriver. The store is a fixture member, so it
 * outlives a host rebuilt by MakeHost.
 */
#pragma once
// The tab host and the Direct panel inside a stand-in of the main dialog
// that carries what they use of it: the packet-strip labels and frames, the
// data-rate edit and the working-mode list.
#include <gtest/gtest.h>

#include <memory>

#include "modeltool/core/RegisterStore.h"
#include "modeltool/core/SettingLists.h"
#include "models/Profiles.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "platform/Dialog.h"
#include "platform/TestDriver.h"

namespace kv::ui::pages::test {

inline platform::DialogTemplate MainStandInTemplate() {
  using platform::ControlKind;
  platform::DialogTemplate t;
  t.id = 102;
  t.caption = " KV431";
  t.cx = 586;
  t.cy = 420;
  auto add = [&](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                 std::vector<std::string> items = {}) {
    platform::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.items = std::move(items);
    t.controls.push_back(std::move(c));
  };
  // The data-rate edit, which the Direct panel reads for its sleep label; it starts at 10.00.
  add(1040, ControlKind::Edit, "10.00", 10, 5, 60, 12);
  std::vector<std::string> modes;
  for (auto m : core::WorkingModeEntries()) modes.emplace_back(m);
  // The working-mode list, filled from WorkingModeEntries; SetUp selects index 0.
  add(1168, ControlKind::ComboList, "", 80, 5, 60, 60, modes);
  // Packet strip: frames, upper and lower labels, as the main dialog starts.
  const struct {
    int frame, upper;
    const char* upperText;
    int lower;
    const char* lowerText;
  } blocks[] = {{1194, 1202, "0x55", 1102, "16 byte"}, {1195, 1204, "Static", 1203, "Static"},
                {1197, 1205, "Static", 1123, "Static"}, {1198, 1124, "Normal", 1125, "7 bit"},
                {1199, 1126, "Static", 1127, "Static"}, {1200, 1106, "Static", 1105, "32 bit"}};
  // Six blocks, each a frame with an upper and a lower label, placed 90 units apart from x = 10.
  // The texts are those the main dialog starts with, and page set-up overwrites most of them.
  int x = 10;
  for (const auto& b : blocks) {
    add(b.frame, ControlKind::Frame, "", x, 25, 84, 40);
    add(b.upper, ControlKind::Label, b.upperText, x + 4, 30, 76, 9);
    add(b.lower, ControlKind::Label, b.lowerText, x + 4, 45, 76, 9);
    x += 90;
  }
  // The label shown in place of the stop-bit block when the stop bit is off.
  add(1206, ControlKind::Label, "Disable", 460, 55, 60, 9);
  // The host is placed over frame 1063 and the Direct panel over frame 1225.
  add(1063, ControlKind::Frame, "", 8, 70, 479, 190);
  add(1225, ControlKind::Frame, "", 6, 70, 482, 224);
  return t;
}

class WindowsTest : public ::testing::Test {
 public:
  void SetUp() override {
    main = std::make_unique<platform::Dialog>(MainStandInTemplate());
    main->Create();
    // The working mode must be chosen before MakeHost, because the pages take it as the host is
    // built. A test that switches mode therefore calls MakeHost again.
    main->SetCurSel(1168, 0);  // "Online "
    main->show();
    MakeHost();
  }

  void MakeHost() {
    // The old host is destroyed before the new one is made, so only one host sits over frame 1063.
    // The store passed in keeps values such as idMode across hosts.
    host.reset();
    host = std::make_unique<CDIALOGTAB>(main->Client(), main.get(), store, models::Kv431Profile(),
                                        logic::pages::StandardPageLook());
    host->Create();
    host->PlaceOver(main->ControlRect(1063));
    host->show();
  }

  void MakeDirect() {
    direct = std::make_unique<direct::DirectPanelWindow>(main->Client(), main.get());
    direct->Create();
    direct->PlaceAt(main->ControlRect(1225));
    direct->show();
  }

  PageWindow& PageOf(int tab) { return *host->pages[static_cast<std::size_t>(tab)]; }
  void ShowTab(int tab) { ASSERT_TRUE(driver.SelectTab(*host, 1071, tab)); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : driver.Boxes()) out.push_back(b.text);
    return out;
  }
  // Types a new text into a page field and leaves it.
  void Enter(int tab, int field, const std::string& text) {
    // Focus, retype, then leave is the order a user's edit goes through, and the page's check runs
    // on the leave.
    ShowTab(tab);
    PageWindow& page = PageOf(tab);
    ASSERT_TRUE(driver.Focus(page, field));
    ASSERT_TRUE(driver.Retype(page, field, text));
    ASSERT_TRUE(driver.Leave(page, field));
  }
  void Choose(int tab, int list, int index) {
    ShowTab(tab);
    ASSERT_TRUE(driver.Select(PageOf(tab), list, index));
  }

  platform::TestDriver driver;  // first: it brings the application object
  core::S_RegisterStore store;
  std::unique_ptr<platform::Dialog> main;
  std::unique_ptr<CDIALOGTAB> host;
  std::unique_ptr<direct::DirectPanelWindow> direct;

  // The panel and the host are created over main's client area and are given main, so they are
  // destroyed before it.
  void TearDown() override {
    direct.reset();
    host.reset();
    main.reset();
  }
};

}  // namespace kv::ui::pages::test
