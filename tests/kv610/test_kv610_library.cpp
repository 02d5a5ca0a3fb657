// ShowDlg_KV610 of the KV610_V2.0 library, as the host calls it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Dialog.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"
#include "platform/TestDriver.h"

namespace {

// The host's path: the library is loaded from disk, its exported entry is called, and the call
// returns only once the tool's modal window has ended.
TEST(Kv610Library, EntryRunsTheToolModallyUntilTheExitQuestionIsAnswered) {
  kv::platform::TestDriver driver;
  const std::filesystem::path file(KV610_LIBRARY);
  kv::platform::SharedLibrary library;
  // Load takes the folder and the file name separately, so the path is split here; on failure
  // Error() gives the reason.
  ASSERT_TRUE(library.Load(file.parent_path(), file.filename().string())) << library.Error();
  auto entry = library.FindEntry("ShowDlg_KV610");
  ASSERT_NE(entry, nullptr);
  std::string caption;
  driver.WhenModal([&](QWidget& window) {
    caption = window.windowTitle().toStdString();
    auto* dialog = qobject_cast<kv::platform::Dialog*>(&window);
    ASSERT_NE(dialog, nullptr);
    driver.Key(*dialog, 0, Qt::Key_Escape);  // no key ends it
    EXPECT_TRUE(window.isVisible());
    // The reply is set before CloseBox, so the exit question that CloseBox raises gets OK and the
    // modal loop ends, letting entry() return.
    driver.AnswerBox(kv::platform::kIdOk);
    driver.CloseBox(*dialog);
  });
  entry();
  EXPECT_EQ(caption, "KV610");
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].text, "Are you sure to exit?");
  EXPECT_EQ(kv::platform::TakeQuit(), 0);
  library.Release();
}

}  // namespace
