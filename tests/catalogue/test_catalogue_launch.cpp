// Starting a row: the library file and entry of every row, NEXT and double
// click, and what happens when a library does not load or lacks its entry.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CatalogueFixture.h"
#include "catalogue/CatalogueTable.h"
#include "kv610/ui/CPelcorDlg.h"

namespace kv::catalogue::test {
namespace {

namespace fs = std::filesystem;

// A fresh empty folder under the temporary folder.
fs::path TempFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("kv-catalogue-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

class LaunchTest : public CatalogueTest {
 protected:
  // Starts a row and reports the caption of the tool window that ran,
  // closing that tool by its close box. Without a tool expected, none may run.
  std::string Launch(int row, bool byNext, bool toolExpected = true) {
    std::string caption;
    if (toolExpected) {
      driver.WhenModal([&](QWidget& tool) {
        caption = tool.windowTitle().toStdString();
        EXPECT_FALSE(dlg->isVisible()) << "the catalogue hides while the tool runs";
        if (auto* d = qobject_cast<platform::Dialog*>(&tool)) driver.CloseBox(*d);
      });
    }
    if (byNext) {
      EXPECT_TRUE(driver.ClickRow(*dlg, id::kModelList, row));
      EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), row);
      EXPECT_TRUE(driver.Click(*dlg, id::kNext));
    } else {
      EXPECT_TRUE(driver.DoubleClickRow(*dlg, id::kModelList, row));
    }
    return caption;
  }
};

TEST_F(LaunchTest, EveryModelRowStartsItsLibraryAndEntry) {
  for (int row = 1; row < kCatalogueRows; ++row) {
    for (bool byNext : {false, true}) {
      SCOPED_TRACE("row " + std::to_string(row) + (byNext ? " by NEXT" : " by double click"));
      Open();
      const std::string model(PartNumber(kCatalogue[static_cast<std::size_t>(row)]));
      EXPECT_EQ(Launch(row, byNext), model + " (stand-in)");
      // The tool ended with the quit message; the catalogue was not shown again.
      EXPECT_EQ(platform::TakeQuit(), 0);
      EXPECT_FALSE(dlg->isVisible());
      EXPECT_TRUE(driver.Boxes().empty());
    }
  }
}

TEST_F(LaunchTest, RowZeroOpensAModelessKv610ToolOwnedByTheCatalogue) {
  EXPECT_EQ(Launch(0, false, false), "");
  EXPECT_EQ(Launch(0, true, false), "");
  // Each launch opens a new tool window; the catalogue stays hidden, no loop runs.
  const auto tools = dlg->findChildren<kv610::CPelcorDlg*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(tools.size(), 2);
  for (auto* tool : tools) {
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->isWindow());
    EXPECT_FALSE(tool->IsModalRunning());
    EXPECT_EQ(tool->windowTitle().toStdString(), "KV610");
  }
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_FALSE(platform::QuitPending());
}

TEST_F(LaunchTest, ALibraryThatDoesNotLoadOrLacksItsEntryShowsTheCatalogueAgain) {
  const fs::path empty = TempFolder("empty");
  const fs::path broken = TempFolder("broken");
  std::ofstream(broken / "KV433.so") << "not a library";
  // Files named like the library that are none and must not hold the
  // catalogue up: a pipe (opened to read it waits for a writer for ever), a
  // link to one, a folder, a device.
  const fs::path fifo = TempFolder("fifo");
  ASSERT_EQ(::mkfifo((fifo / "KV433.so").c_str(), 0600), 0);
  const fs::path fifoLink = TempFolder("fifo-link");
  fs::create_symlink(fifo / "KV433.so", fifoLink / "KV433.so");
  const fs::path folder = TempFolder("folder");
  fs::create_directory(folder / "KV433.so");
  const fs::path device = TempFolder("device");
  fs::create_symlink("/dev/zero", device / "KV433.so");
  struct Case {
    const char* what;
    fs::path folder;
  };
  for (const Case& c : {Case{"missing", empty}, Case{"not a library", broken},
                        Case{"without its entry", KV_NOENTRY_DIR}, Case{"a pipe", fifo},
                        Case{"a link to a pipe", fifoLink}, Case{"a folder", folder}, Case{"a device", device}}) {
    SCOPED_TRACE(c.what);
    Open(c.folder);
    driver.ClearBoxes();
    EXPECT_EQ(Launch(6, false, false), "");  // KV433
    ASSERT_EQ(driver.Boxes().size(), 1u);
    const platform::MessageBoxRecord box = driver.Boxes()[0];
    EXPECT_EQ(box.text, "DLL加载失败");
    EXPECT_EQ(box.caption, platform::DefaultCaption());
    EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
    EXPECT_EQ(box.owner, dlg.get());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(platform::QuitPending());
    // The user can go on: the same row again gives the same answer.
    EXPECT_EQ(Launch(6, true, false), "");
    EXPECT_EQ(driver.Boxes().size(), 2u);
  }
  for (const fs::path& made : {empty, broken, fifo, fifoLink, folder, device}) fs::remove_all(made);
}

TEST_F(LaunchTest, ALibraryCutShortIsALoadFailureNotACrash) {
  // An interrupted copy or install leaves a library cut short; the loader
  // would map its missing part and the host would die touching it.
  std::ifstream in(KV_KV433_LIBRARY, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 1000u);
  const fs::path folder = TempFolder("cut");
  for (const int percent : {1, 10, 50, 99}) {
    SCOPED_TRACE(std::to_string(percent) + " %");
    std::ofstream(folder / "KV433.so", std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() * static_cast<std::size_t>(percent) / 100);
    Open(folder);
    driver.ClearBoxes();
    EXPECT_EQ(Launch(6, false, false), "");  // KV433
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, "DLL加载失败");
    EXPECT_TRUE(dlg->isVisible());
  }
  fs::remove_all(folder);
}

TEST_F(LaunchTest, TheCurrentDirectoryIsNeverSearched) {
  // "./lib/KV431.so" and "./KV431.so" in the current directory, none in the
  // tools' folder: nothing is loaded from the current directory.
  const fs::path cwd = TempFolder("cwd");
  fs::create_directories(cwd / "lib");
  fs::copy_file(fs::path(KV_STANDIN_DIR) / "KV431.so", cwd / "lib" / "KV431.so");
  fs::copy_file(fs::path(KV_STANDIN_DIR) / "KV431.so", cwd / "KV431.so");
  const fs::path before = fs::current_path();
  fs::current_path(cwd);
  Open(TempFolder("tools"));
  EXPECT_EQ(Launch(5, false, false), "");
  fs::current_path(before);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].text, "DLL加载失败");
  fs::remove_all(cwd);
}

TEST_F(LaunchTest, OutOfRangeRowsStartNothingAndTheDefaultFolderIsTheTools) {
  for (int row : {-1, kCatalogueRows, kCatalogueRows + 1, 100}) dlg->LaunchModel(row);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
  CCATAlogueDlg plain;
  EXPECT_EQ(plain.libraryFolder(), platform::LibraryFolder());
}

}  // namespace
}  // namespace kv::catalogue::test
