// The KV431 library as the host sees it: an entry that runs the main dialog
// modally until the exit question is answered (what it exports:
// tests/modelsui).
#include <string>

#include "UiTestSupport.h"
#include "modeltool/logic/MainDialogIds.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"

namespace kv::ui::test {
namespace {

TEST(Kv431Library, EntryRunsTheMainDialogUntilExit) {
  App();
  platform::TestDriver driver;
  platform::SharedLibrary library;
  ASSERT_TRUE(library.LoadPath(KV431_LIBRARY_PATH)) << library.Error();
  platform::SharedLibrary::Entry entry = library.FindEntry("ShowDlg_431");
  ASSERT_NE(entry, nullptr) << library.Error();

  std::string caption;
  std::string frequency;
  driver.WhenModal([&](QWidget& window) {
    auto* dialog = qobject_cast<platform::Dialog*>(&window);
    ASSERT_NE(dialog, nullptr);
    caption = dialog->windowTitle().toStdString();
    frequency = driver.Text(*dialog, logic::id::kFrequency);
    driver.AnswerBox(platform::kIdOk);
    driver.CloseBox(*dialog);
  });
  entry();
  EXPECT_EQ(caption, " KV431");
  EXPECT_EQ(frequency, "433.92");
  EXPECT_EQ(driver.LastBox()->text, "Are you sure to exit?");
  EXPECT_EQ(platform::TakeQuit(), 0);
  library.Release();
}

}  // namespace
}  // namespace kv::ui::test
