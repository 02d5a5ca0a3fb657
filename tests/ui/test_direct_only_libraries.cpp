// Two Direct-only model libraries loaded at once keep their own tools apart
// (what each library exports: tests/modelsui).
#include <string>

#include "UiTestSupport.h"
#include "modeltool/logic/MainDialogIds.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"

namespace kv::ui::test {
namespace {

struct Seen {
  std::string caption;
  std::string dataRate;
  std::string crc;
};

// Runs a library's entry; inside the modal dialog, reads what it shows (the
// CRC label once the register view's timer has written it), changes the
// data rate, and answers the exit question.
Seen RunEntry(platform::TestDriver& driver, platform::SharedLibrary& library, const char* entry,
              const std::string& newDataRate) {
  Seen seen;
  driver.WhenModal([&](QWidget& window) {
    auto* dialog = qobject_cast<platform::Dialog*>(&window);
    ASSERT_NE(dialog, nullptr);
    seen.caption = dialog->windowTitle().toStdString();
    seen.dataRate = driver.Text(*dialog, logic::id::kDataRate);
    platform::TestDriver::WaitFor([&] { return driver.Text(*dialog, logic::id::kCrc).size() > 5; });
    seen.crc = driver.Text(*dialog, logic::id::kCrc);
    ASSERT_TRUE(driver.Retype(*dialog, logic::id::kDataRate, newDataRate));
    ASSERT_TRUE(driver.Leave(*dialog, logic::id::kDataRate));
    driver.AnswerBox(platform::kIdOk);
    driver.CloseBox(*dialog);
  });
  auto run = library.FindEntry(entry);
  EXPECT_NE(run, nullptr) << library.Error();
  if (run != nullptr) run();
  EXPECT_EQ(platform::TakeQuit(), 0);
  return seen;
}

TEST(DirectOnlyLibraries, TwoSideBySideInOneProcessKeepTheirOwnTools) {
  App();
  platform::TestDriver driver;
  platform::SharedLibrary kv427;
  platform::SharedLibrary kv429;
  ASSERT_TRUE(kv427.LoadPath(KV427_LIBRARY_PATH)) << kv427.Error();
  ASSERT_TRUE(kv429.LoadPath(KV429_LIBRARY_PATH)) << kv429.Error();

  const Seen first427 = RunEntry(driver, kv427, "ShowDlg_427", "2.00");
  const Seen first429 = RunEntry(driver, kv429, "ShowDlg_429", "3.00");
  const Seen again427 = RunEntry(driver, kv427, "ShowDlg_427", "10.00");

  EXPECT_EQ(first427.caption, " KV427");
  EXPECT_EQ(first427.dataRate, "10.00");
  EXPECT_EQ(first427.crc, "CRC: 0x1457");
  EXPECT_EQ(first429.caption, " KV429");
  EXPECT_EQ(first429.dataRate, "1.00");
  EXPECT_EQ(first429.crc, "CRC: 0xDC4B");
  // Each entry opens its tool at the model's start values again.
  EXPECT_EQ(again427.caption, " KV427");
  EXPECT_EQ(again427.dataRate, "10.00");
  EXPECT_EQ(again427.crc, "CRC: 0x1457");
  kv429.Release();
  kv427.Release();
}

}  // namespace
}  // namespace kv::ui::test
