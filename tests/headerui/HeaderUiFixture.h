#pragma once
// A KV431 main dialog driven through the test driver, with helpers to enter
// settings in its windows and to export and import header files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "shared/files/CodePage.h"
#include "shared/serial/CSerialLink.h"
#include "models/Looks.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/TestDriver.h"

namespace kv::ui::test {

namespace pid = logic::pages::id;
namespace did = logic::direct::id;

// One tool: its library context, link and main dialog.
struct Tool {
  core::ModelContext context{models::Kv431Profile()};
  serial::CSerialLink link;
  std::unique_ptr<ModelMainDialog> dlg;

  Tool() {
    dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
    dlg->Create();
    dlg->show();
    platform::TestDriver::Pump();
  }
  ~Tool() { dlg.reset(); }

  platform::Dialog& Page(int tab) const { return *dlg->packetPages()->pages[static_cast<std::size_t>(tab)]; }
  // The page of a tab, chosen as the user does, so that its controls show.
  platform::Dialog& Tab(platform::TestDriver& d, int tab) const {
    EXPECT_TRUE(d.SelectTab(*dlg->packetPages(), pid::kTab, tab));
    return Page(tab);
  }
  platform::Dialog& Direct() const { return *dlg->directWindow(); }
};

inline std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("kv-headerui-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The file's text as UTF-8 with "\n" line ends and the export date replaced
// by the golden files' date. Fails the test when a line end is not CR LF.
inline std::string HeaderText(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    EXPECT_NE(bytes[i], '\r') << "lone CR at " << i;
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF without CR at " << i;
    }
    text += bytes[i];
  }
  text = kv::files::Cp936ToUtf8(text);
  const std::string dateKey = " * @date    \t";
  const std::size_t at = text.find(dateKey);
  if (at != std::string::npos && text.size() >= at + dateKey.size() + 19) {
    text.replace(at + dateKey.size(), 19, "2026-12-16 09:05:07");
  }
  return text;
}

inline std::string Golden(const std::string& name) {
  return ReadBytes(std::string(KV_HEADER_GOLDEN_DIR) + "/" + name);
}

// --- settings entered in the windows ---

// Working mode "Offline " with the ID step mode and step "3".
inline void EnterOfflineStep(platform::TestDriver& d, Tool& t) {
  ASSERT_TRUE(d.Select(*t.dlg, logic::id::kWorkingMode, "Offline "));
  ASSERT_TRUE(d.Click(t.Tab(d, 3), pid::kIdStep));
  ASSERT_TRUE(d.Retype(t.Tab(d, 3), pid::kIdStepValue, "3"));
}

// OOK, "+18 " with both GPIOs "PA", LED off, Matrix keys, stop bit over a
// disabled Head/Sync, "packet number " rule, LBD on, Offline with an ID step.
inline void EnterPacketOfflineMatrix(platform::TestDriver& d, Tool& t) {
  ModelMainDialog& m = *t.dlg;
  ASSERT_TRUE(d.Select(m, logic::id::kModulation, "OOK"));
  ASSERT_TRUE(d.Select(m, logic::id::kPaRamp, 1));
  ASSERT_TRUE(d.Select(m, logic::id::kNetwork, 1));
  ASSERT_TRUE(d.Select(m, logic::id::kTxPower, 3));
  ASSERT_TRUE(d.Select(m, logic::id::kGpio0, "PA"));
  ASSERT_TRUE(d.Select(m, logic::id::kGpio1, "PA"));
  ASSERT_TRUE(d.Select(m, logic::id::kPower1, 0));
  ASSERT_TRUE(d.Select(m, logic::id::kPower2, 1));
  ASSERT_TRUE(d.Select(m, logic::id::kPower3, 2));
  ASSERT_TRUE(d.Select(m, logic::id::kLedEnable, "Disable"));
  ASSERT_TRUE(d.Select(t.Tab(d, 0), pid::kPacketSendingRules, 1));
  ASSERT_TRUE(d.Select(t.Tab(d, 1), pid::kPreambleEnable, "Disable "));
  ASSERT_TRUE(d.Retype(t.Tab(d, 2), pid::kSyncLength, "3"));
  ASSERT_TRUE(d.Leave(t.Tab(d, 2), pid::kSyncLength));
  ASSERT_TRUE(d.Retype(t.Tab(d, 2), pid::kSyncValue, "05"));
  ASSERT_TRUE(d.Leave(t.Tab(d, 2), pid::kSyncValue));
  ASSERT_TRUE(d.Select(t.Tab(d, 2), pid::kSyncEnable, "Disable "));
  ASSERT_TRUE(d.Select(t.Tab(d, 6), pid::kStopBitEnable, "Enable "));
  ASSERT_TRUE(d.Select(t.Tab(d, 5), pid::kLbdEnable, "Enable"));
  ASSERT_TRUE(d.Select(t.Tab(d, 5), pid::kLbdDataSelector, 1));
  ASSERT_TRUE(d.Select(t.Tab(d, 4), pid::kButtonMode, "Matrix "));
  for (std::size_t k = 0; k < core::kKeyCount; ++k) {
    ASSERT_TRUE(d.Retype(t.Tab(d, 4), pid::kKeyCodeEdit[k], std::to_string(10 + k)));
  }
  EnterOfflineStep(d, t);
}

// Synchronous Direct mode with the clock on GPIO1 and GPIO0 as "PA"; the
// hidden pages keep the Scan key mode.
inline void EnterDirectSynchronous(platform::TestDriver& d, Tool& t) {
  ModelMainDialog& m = *t.dlg;
  ASSERT_TRUE(d.Select(t.Tab(d, 4), pid::kButtonMode, "Scan "));
  ASSERT_TRUE(d.Click(m, logic::id::kDirect));
  ASSERT_TRUE(d.Select(t.Direct(), did::kDirectMode, 1));
  ASSERT_TRUE(d.Select(t.Direct(), did::kClock, 1));
  ASSERT_TRUE(d.Select(m, logic::id::kGpio0, "PA"));
  ASSERT_TRUE(d.Select(t.Direct(), did::kTimeToSleep, 7));
  ASSERT_TRUE(d.Select(t.Direct(), did::kWayToEnterSleep, 1));
  ASSERT_TRUE(d.Select(t.Direct(), did::kWakeUpEdge, 1));
}

}  // namespace kv::ui::test
