// The Direct-only model libraries as the host sees them: each exports only
// its entry, and two of them loaded at once keep their own tools apart.
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "UiTestSupport.h"
#include "modeltool/ui/MainDialogIds.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"

namespace kv::ui::test {
namespace {

struct Library {
  const char* path;
  const char* entry;
};

const Library kLibraries[] = {
    {KV427_LIBRARY_PATH, "ShowDlg_427"},
    {KV431P_LIBRARY_PATH, "ShowDlg_431P"},
    {KV429_LIBRARY_PATH, "ShowDlg_429"},
};

std::set<std::string> DefinedSymbols(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      popen(("nm -D --defined-only '" + path + "'").c_str(), "r"), pclose);
  std::set<std::string> names;
  if (!pipe) return names;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
    std::istringstream fields(buffer.data());
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name);
  }
  return names;
}

TEST(DirectOnlyLibraries, EachExportsOnlyItsEntry) {
  for (const Library& library : kLibraries) {
    EXPECT_EQ(DefinedSymbols(library.path), std::set<std::string>{library.entry}) << library.path;
  }
}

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
    seen.dataRate = driver.Text(*dialog, id::kDataRate);
    platform::TestDriver::WaitFor([&] { return driver.Text(*dialog, id::kCrc).size() > 5; }, 2000);
    seen.crc = driver.Text(*dialog, id::kCrc);
    ASSERT_TRUE(driver.Retype(*dialog, id::kDataRate, newDataRate));
    ASSERT_TRUE(driver.Leave(*dialog, id::kDataRate));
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
