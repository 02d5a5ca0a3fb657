// The catalogue library as the host starts it, with the tools' library
// folder ("lib" beside this program: the model libraries as far as they are
// built, stand-ins for the rest): every row, the model tools' way back to the
// catalogue, the same model twice, and the close that ends every nested run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueTable.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/Dialog.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"
#include "platform/TestDriver.h"

namespace kv::catalogue::test {
namespace {

constexpr int kModelList = 1005;
// The row that shows the part number.
constexpr int RowOf(std::string_view partNumber) {
  for (int row = 0; row < catalogue::kCatalogueRows; ++row) {
    if (catalogue::PartNumber(catalogue::kCatalogue[static_cast<std::size_t>(row)]) == partNumber) return row;
  }
  return -1;
}
constexpr int kRowKv431 = RowOf("KV431");
constexpr int kRowKv433 = RowOf("KV433");
static_assert(kRowKv431 > 0 && kRowKv433 > 0);

std::string RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) out += buffer.data();
  return out;
}

TEST(CatalogueLibrary, ExportsOnlyItsEntries) {
  std::istringstream lines(RunCommand("nm -D --defined-only --extern-only '" + std::string(KV_CATALOGUE_LIBRARY) + "'"));
  std::set<std::string> names;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name);
  }
  std::istringstream listed(KV_CATALOGUE_ENTRIES);
  std::set<std::string> entries;
  for (std::string name; listed >> name;) entries.insert(name);
  EXPECT_TRUE(entries.count("ShowDlg_Catalogue"));
  EXPECT_EQ(names, entries);
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TestDriver::EnsureApplication();
    ASSERT_TRUE(library.Load(platform::LibraryFolder(), platform::LibraryFileName("KV610_V2.0")))
        << library.Error();
    entry = library.FindEntry("ShowDlg_Catalogue");
    ASSERT_NE(entry, nullptr) << library.Error();
    // A test that goes wrong must not hang in a hidden window's loop.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { platform::PostQuitMessage(99); });
    watchdog.start(60000);
  }
  void TearDown() override {
    watchdog.stop();
    platform::TakeQuit();
    library.Release();
  }

  // The next modal window, as a dialog; a failed step ends every run.
  void Next(std::function<void(platform::Dialog&)> step) {
    driver.WhenModal([this, step](QWidget& window) {
      ++modalRuns;
      auto* dialog = qobject_cast<platform::Dialog*>(&window);
      if (dialog == nullptr) {
        ADD_FAILURE() << "not a dialog: " << window.windowTitle().toStdString();
      } else {
        step(*dialog);
      }
      if (::testing::Test::HasFailure()) platform::PostQuitMessage(1);
    });
  }

  // The dialog inside window that has control id (a page or the tab host).
  static platform::Dialog* Inner(QWidget& window, int id) {
    for (platform::Dialog* d : platform::Dialog::All()) {
      if (d != &window && d->window() == &window && d->Control(id) != nullptr) return d;
    }
    return nullptr;
  }

  static bool AnyVisibleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) return true;
    }
    return false;
  }

  platform::SharedLibrary library;
  platform::SharedLibrary::Entry entry = nullptr;
  platform::TestDriver driver;
  QTimer watchdog;
  int modalRuns = 0;
};

TEST_F(HostTest, EveryModelRowStartsItsToolFromTheToolsFolder) {
  for (int row = 1; row < catalogue::kCatalogueRows; ++row) {
    const std::string model(catalogue::PartNumber(catalogue::kCatalogue[static_cast<std::size_t>(row)]));
    SCOPED_TRACE(model);
    std::string caption;
    Next([&](platform::Dialog& catalogue) {
      EXPECT_EQ(catalogue.windowTitle().toStdString(), "Tarnel");
      EXPECT_TRUE(driver.DoubleClickRow(catalogue, kModelList, row));
    });
    Next([&](platform::Dialog& tool) {
      caption = tool.windowTitle().toStdString();
      // A model tool asks before it ends; the first button is OK.
      driver.CloseBox(tool);
    });
    entry();
    EXPECT_NE(caption.find(model), std::string::npos) << caption;
    EXPECT_EQ(platform::TakeQuit(), 0);
    EXPECT_FALSE(AnyVisibleWindow());
  }
}

TEST_F(HostTest, RoundTripThroughTheCatalogueAndTheSameModelAgain) {
  // catalogue -> KV431 -> its "Catalogue" -> KV431 again -> "Catalogue" ->
  // KV433 -> "Catalogue" -> KV431 a third time. Every KV431 main dialog works
  // on the library's one register store: a setting kept there by the first
  // shows in the later ones.
  std::vector<std::string> tools;
  std::vector<bool> stepModeShared;
  auto toolRecorded = [&](platform::Dialog& tool) { tools.push_back(tool.windowTitle().toStdString()); };
  auto stepModeOf = [&](platform::Dialog& kv431) {
    platform::Dialog* addr = Inner(kv431, logic::pages::id::kIdStep);
    EXPECT_NE(addr, nullptr);
    stepModeShared.push_back(addr != nullptr && driver.Checked(*addr, logic::pages::id::kIdStep));
  };
  auto startRow = [&](int row, bool byNext) {
    return [&, row, byNext](platform::Dialog& catalogue) {
      EXPECT_EQ(driver.SelectedRow(catalogue, kModelList), 0) << "a fresh catalogue";
      if (byNext) {
        ASSERT_TRUE(driver.ClickRow(catalogue, kModelList, row));
        ASSERT_TRUE(driver.Click(catalogue, 1000));
      } else {
        ASSERT_TRUE(driver.DoubleClickRow(catalogue, kModelList, row));
      }
    };
  };

  Next(startRow(kRowKv431, false));
  Next([&](platform::Dialog& kv431) {
    toolRecorded(kv431);
    // The ID step mode lives in the library's store, not in the window.
    ASSERT_TRUE(driver.Select(kv431, logic::id::kWorkingMode, "Offline "));
    platform::Dialog* tabs = Inner(kv431, logic::pages::id::kTab);
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(driver.SelectTab(*tabs, logic::pages::id::kTab, 3));
    platform::Dialog* addr = Inner(kv431, logic::pages::id::kIdStep);
    ASSERT_NE(addr, nullptr);
    ASSERT_TRUE(driver.Click(*addr, logic::pages::id::kIdStep));
    ASSERT_TRUE(driver.MenuCommand(kv431, logic::id::kMenuCatalogue));
  });
  Next(startRow(kRowKv431, true));
  Next([&](platform::Dialog& kv431) {
    toolRecorded(kv431);
    stepModeOf(kv431);
    ASSERT_TRUE(driver.MenuCommand(kv431, logic::id::kMenuCatalogue));
  });
  Next(startRow(kRowKv433, true));
  Next([&](platform::Dialog& kv433) {
    toolRecorded(kv433);
    ASSERT_TRUE(driver.MenuCommand(kv433, logic::id::kMenuCatalogue));
  });
  Next(startRow(kRowKv431, false));
  Next([&](platform::Dialog& kv431) {
    toolRecorded(kv431);
    stepModeOf(kv431);
    // Everything started on the way is still there underneath, hidden.
    int hidden = 0;
    for (platform::Dialog* d : platform::Dialog::All()) {
      if (d->isWindow() && d != &kv431 && !d->isVisible()) ++hidden;
    }
    EXPECT_GE(hidden, 7);
    EXPECT_EQ(platform::ModalDepth(), 8);
    // The tool's exit question: OK ends every run.
    driver.AnswerBox(platform::kIdOk);
    driver.CloseBox(kv431);
  });
  entry();
  EXPECT_EQ(modalRuns, 8);
  ASSERT_EQ(tools.size(), 4u);
  for (std::size_t i : {0u, 1u, 3u}) EXPECT_NE(tools[i].find("KV431"), std::string::npos) << tools[i];
  EXPECT_NE(tools[2].find("KV433"), std::string::npos) << tools[2];
  EXPECT_EQ(stepModeShared, (std::vector<bool>{true, true}));
  EXPECT_EQ(driver.LastBox()->text, "Are you sure to exit?");
  // The quit message unwound every nested run: nothing left open or running.
  EXPECT_EQ(platform::TakeQuit(), 0);
  EXPECT_EQ(platform::ModalDepth(), 0);
  platform::TestDriver::Pump();
  EXPECT_FALSE(AnyVisibleWindow());
}

TEST_F(HostTest, ClosingANestedCatalogueEndsEveryRunWithoutAsking) {
  Next([&](platform::Dialog& catalogue) { EXPECT_TRUE(driver.DoubleClickRow(catalogue, kModelList, kRowKv431)); });
  Next([&](platform::Dialog& kv431) { ASSERT_TRUE(driver.MenuCommand(kv431, logic::id::kMenuCatalogue)); });
  Next([&](platform::Dialog& catalogue) {
    EXPECT_EQ(platform::ModalDepth(), 3);
    driver.CloseBox(catalogue);
  });
  entry();
  EXPECT_EQ(modalRuns, 3);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(platform::TakeQuit(), 0);
  EXPECT_EQ(platform::ModalDepth(), 0);
  EXPECT_FALSE(AnyVisibleWindow());
}

}  // namespace
}  // namespace kv::catalogue::test
