// The model libraries as the host sees them: every library the build defines
// exports only its entry, and that entry runs its own model's tool; two model
// libraries in one process each keep their own register store (an import in
// one changes nothing in the other, and stays for that library's next dialog)
// and their own serial link.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "shared/files/CodePage.h"
#include "modeltool/header/HeaderExport.h"
#include "modeltool/logic/MainDialogIds.h"
#include "platform/Dialog.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"
#include "platform/TestDriver.h"
#include "tools/boardsim/BoardSim.h"

namespace kv::ui::test {
namespace {

struct Seen {
  std::string caption, crc, connect, dataRate;
};

class TwoLibraries : public ::testing::Test {
 protected:
  void SetUp() override { platform::TestDriver::EnsureApplication(); }

  // Runs an entry; `inside` acts on its main dialog, then the tool is closed.
  Seen Run(platform::SharedLibrary::Entry entry, const std::function<void(platform::Dialog&)>& inside = {}) {
    Seen seen;
    driver.WhenModal([&](QWidget& window) {
      auto* dialog = qobject_cast<platform::Dialog*>(&window);
      ASSERT_NE(dialog, nullptr);
      if (inside) inside(*dialog);
      // The register view's timer keeps the CRC label current.
      platform::TestDriver::WaitFor([&] { return driver.Text(*dialog, logic::id::kCrc).size() > 7; });
      seen = {dialog->windowTitle().toStdString(), driver.Text(*dialog, logic::id::kCrc),
              driver.Text(*dialog, logic::id::kConnect), driver.Text(*dialog, logic::id::kDataRate)};
      driver.AnswerBox(platform::kIdOk);
      driver.CloseBox(*dialog);
    });
    entry();
    platform::TakeQuit();
    return seen;
  }

  platform::TestDriver driver;
};

std::string CrcLabel(const core::ModelContext& context) {
  char text[16];
  std::snprintf(text, sizeof text, "CRC: 0x%04X",
                header::CrcOfRegisterTexts(const_cast<core::ModelContext&>(context).store().hexText));
  return text;
}

struct Library {
  std::string name, entry;
  std::string Path() const { return std::string(KV_LIBRARY_DIR) + "/" + name + ".so"; }
};

#define KV_LIBRARY_OF(name, stem, entry, testOnly) Library{#name, #entry},
const Library kLibraries[] = {KV_FOR_EACH_BUILT_MODEL(KV_LIBRARY_OF)};
#undef KV_LIBRARY_OF

void PrintTo(const Library& library, std::ostream* out) { *out << library.name; }
std::string LibraryName(const ::testing::TestParamInfo<Library>& info) { return info.param.name; }

std::set<std::string> DefinedSymbols(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("nm -D --defined-only --extern-only '" + path + "'").c_str(), "r"),
                                             pclose);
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

class EachLibrary : public TwoLibraries, public ::testing::WithParamInterface<Library> {};

TEST_P(EachLibrary, ExportsOnlyItsEntry) {
  EXPECT_EQ(DefinedSymbols(GetParam().Path()), std::set<std::string>{GetParam().entry});
}

// The entry opens its model's tool at the model's start values. (Not its
// start image: a library loaded once stays, and so does an import made in it
// by an earlier test of this process.)
TEST_P(EachLibrary, EntryRunsItsModelsTool) {
  platform::SharedLibrary library;
  ASSERT_TRUE(library.LoadPath(GetParam().Path())) << library.Error();
  auto entry = library.FindEntry(GetParam().entry);
  ASSERT_NE(entry, nullptr);
  const Seen seen = Run(entry);
  EXPECT_EQ(seen.caption, " " + GetParam().name);
  EXPECT_EQ(seen.dataRate, models::FindProfile(GetParam().name)->start.dataRate);
  EXPECT_EQ(seen.crc.rfind("CRC: 0x", 0), 0u) << seen.crc;
  library.Release();
}

INSTANTIATE_TEST_SUITE_P(EveryModel, EachLibrary, ::testing::ValuesIn(kLibraries), LibraryName);

TEST_F(TwoLibraries, EachKeepsItsOwnStoreAndLink) {
  platform::SharedLibrary kv431, kv431e;
  const std::string folder = KV_LIBRARY_DIR;
  ASSERT_TRUE(kv431.LoadPath(folder + "/KV431.so")) << kv431.Error();
  ASSERT_TRUE(kv431e.LoadPath(folder + "/KV431E.so")) << kv431e.Error();
  auto show431 = kv431.FindEntry("ShowDlg_431");
  auto show431e = kv431e.FindEntry("ShowDlg_431E");
  ASSERT_NE(show431, nullptr);
  ASSERT_NE(show431e, nullptr);
  EXPECT_EQ(kv431.FindEntry("ShowDlg_431E"), nullptr);

  // A KV431 header of another frequency, to import into the KV431 tool.
  core::ModelContext other(models::Kv431Profile());
  core::S_RadioSettings settings = core::DefaultSettings(models::Kv431Profile());
  settings.frequency = "868.35";
  std::string text = header::ExportConfigHeader(other, settings, {}, std::tm{});
  // A register the computation never writes shows whether the import stays.
  const std::string row00 = "  {0x00,0x8E},";
  ASSERT_NE(text.find(row00), std::string::npos);
  text.replace(text.find(row00), row00.size(), "  {0x00,0x11},");
  core::ModelContext keptImport(models::Kv431Profile());
  keptImport.store().imported = 1;
  keptImport.store().saved = other.store().regs;
  keptImport.store().saved[0x00] = 0x11;
  core::S_RadioSettings imported = settings;
  core::RefreshRegisters(keptImport, imported);
  const std::string importedCrc = CrcLabel(keptImport);
  core::RefreshRegisters(keptImport, core::DefaultSettings(models::Kv431Profile()));
  const std::string reopenedCrc = CrcLabel(keptImport);
  const std::string path = std::string(KV_TEST_OUTPUT_DIR) + "/two-libraries.h";
  std::ofstream(path, std::ios::binary) << kv::files::Utf8ToCp936(kv::files::ToCrLf(text));

  boardsim::BoardSim sim;
  ASSERT_TRUE(sim.Start());
  ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);

  const Seen first = Run(show431, [&](platform::Dialog& dialog) {
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.MenuCommand(dialog, logic::id::kMenuImport));
    ASSERT_TRUE(driver.Select(dialog, logic::id::kPort, sim.PortPath()));
    ASSERT_TRUE(driver.Click(dialog, logic::id::kConnect));
    ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return driver.Text(dialog, logic::id::kConnect) == "Disconnect"; }));
    platform::TestDriver::WaitFor([&] { return driver.Text(dialog, logic::id::kCrc) == importedCrc; });
  });
  EXPECT_EQ(first.caption, " KV431");
  EXPECT_EQ(first.crc, importedCrc);

  // The other library: its own start image and an unconnected link.
  core::ModelContext start431e(models::Kv431eProfile());
  core::RefreshRegisters(start431e, core::DefaultSettings(models::Kv431eProfile()));
  const Seen second = Run(show431e);
  EXPECT_EQ(second.caption, " KV431E");
  EXPECT_EQ(second.crc, CrcLabel(start431e));
  EXPECT_EQ(second.connect, "Connect");

  // KV431's store still holds its import under the new dialog's start values;
  // its link was let go with the first dialog, so Connect connects again.
  const Seen third = Run(show431, [&](platform::Dialog& dialog) {
    platform::TestDriver::WaitFor([&] { return driver.Text(dialog, logic::id::kCrc) == reopenedCrc; });
    ASSERT_TRUE(driver.Select(dialog, logic::id::kPort, sim.PortPath()));
    ASSERT_TRUE(driver.Click(dialog, logic::id::kConnect));
    platform::TestDriver::WaitFor([&] { return driver.Text(dialog, logic::id::kConnect) == "Disconnect"; });
  });
  EXPECT_EQ(third.crc, reopenedCrc);
  EXPECT_EQ(third.connect, "Disconnect");

  ::unsetenv("KV_EXTRA_PORTS");
  kv431.Release();
  kv431e.Release();
}

}  // namespace
}  // namespace kv::ui::test
