// The KV431 library as the host sees it: one exported symbol, and an entry
// that runs the main dialog modally until the exit question is answered.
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

std::string RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
    out += buffer.data();
  }
  return out;
}

TEST(Kv431Library, ExportsOnlyItsEntry) {
  const std::string out =
      RunCommand("nm -D --defined-only '" + std::string(KV431_LIBRARY_PATH) + "'");
  std::set<std::string> names;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name);
  }
  EXPECT_EQ(names, std::set<std::string>{"ShowDlg_431"}) << out;
}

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
    frequency = driver.Text(*dialog, id::kFrequency);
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
