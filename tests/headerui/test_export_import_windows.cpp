// Export and Import from the main dialog's menu: the file dialogs, the file
// written (code page 936, CR LF), the windows set back from it, and the
// imports that are refused.
#include <sys/stat.h>

#include "HeaderUiFixture.h"
#include "modeltool/core/Crc16.h"
#include "shared/files/HeaderFile.h"
#include "modeltool/header/HeaderParser.h"
#include "modeltool/header/HeaderTexts.h"
#include "modeltool/ui/headerfile/HeaderCommands.h"
#include "tests/support/AllocationFaults.h"

namespace kv::ui::test {
namespace {

class HeaderWindowsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : files_) std::filesystem::remove_all(path);
  }
  std::string NewPath(const std::string& name) {
    files_.push_back(TempPath(name));
    return files_.back();
  }
  void Export(Tool& t, const std::string& path) {
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.MenuCommand(*t.dlg, logic::id::kMenuExport));
  }
  void Import(Tool& t, const std::string& path) {
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.MenuCommand(*t.dlg, logic::id::kMenuImport));
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    return texts;
  }

  platform::TestDriver driver;
  std::vector<std::string> files_;
};

// The import writes numbers in its own form whatever was typed: the channel
// step with two decimals ("0.2" comes back as "0.20"), the Head/Sync value
// with eight digits ("05" as "00000005"). The values must be the same.
std::string SameNumberForms(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t value = line.find("\t= ");
    if (line.rfind(" * Channel Step", 0) == 0 && value != std::string::npos) {
      char fixed[32];
      std::snprintf(fixed, sizeof fixed, "%.2fMHz", std::stod(line.substr(value + 3)));
      line = line.substr(0, value + 3) + fixed;
    } else if (line.rfind(" * ", 0) == 0 && value != std::string::npos &&
               line.compare(value + 3, 2, "0x") == 0) {
      char hex[32];
      std::snprintf(hex, sizeof hex, "0x%llX", std::stoull(line.substr(value + 5), nullptr, 16));
      line = line.substr(0, value + 3) + hex;
    }
    out += line + "\n";
  }
  return out;
}

using Scenario = void (*)(platform::TestDriver&, Tool&);

struct WindowCase {
  const char* golden;
  Scenario enter;
};

const WindowCase kCases[] = {
    {"start_state.h", [](platform::TestDriver&, Tool&) {}},
    {"packet_offline_matrix.h", EnterPacketOfflineMatrix},
    {"direct_synchronous.h", EnterDirectSynchronous},
};

TEST_F(HeaderWindowsTest, ExportWritesTheSettingsOfTheWindows) {
  for (const WindowCase& c : kCases) {
    SCOPED_TRACE(c.golden);
    Tool tool;
    c.enter(driver, tool);
    const std::string path = NewPath(c.golden);
    Export(tool, path);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(HeaderText(path), Golden(c.golden));
  }
  // The save dialog of the last export.
  ASSERT_FALSE(driver.FileDialogs().empty());
  const platform::FileDialogRequest& request = driver.FileDialogs().back();
  EXPECT_EQ(request.mode, platform::FileDialogMode::Save);
  EXPECT_EQ(request.defaultName, "rfconfig.h");
  EXPECT_EQ(request.filter, header::kExportFilter);
}

TEST_F(HeaderWindowsTest, ExportRowsAndCrcFollowTheSettingsOfTheMoment) {
  Tool tool;
  ASSERT_TRUE(driver.Retype(*tool.dlg, logic::id::kFrequency, "868.35"));
  const std::string path = NewPath("moment.h");
  Export(tool, path);
  const std::string text = HeaderText(path);
  // Refreshed by the export itself, not by the register view's timer.
  const header::S_ParsedHeader rows = header::ParseConfigHeader(text, {});
  EXPECT_EQ(rows.rowsRead, 63);
  EXPECT_EQ(rows.image, tool.context.store().regs);
  EXPECT_NE(text.find("\t= 868.35MHz\n"), std::string::npos);
  char crc[32];
  std::array<std::uint8_t, core::kRegisterCount> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(rows.image[i]);
  std::snprintf(crc, sizeof crc, "\t= 0x%04X\n", core::Crc16Registers(bytes));
  EXPECT_NE(text.find(std::string(" * CRC Value") + std::string(34, ' ') + crc), std::string::npos);
}

TEST_F(HeaderWindowsTest, ExportFailuresAreReportedAndCancelWritesNothing) {
  Tool tool;
  const std::string cancelled = NewPath("cancelled.h");
  driver.AnswerFile(std::nullopt);
  ASSERT_TRUE(driver.MenuCommand(*tool.dlg, logic::id::kMenuExport));
  EXPECT_FALSE(std::filesystem::exists(cancelled));
  EXPECT_TRUE(driver.Boxes().empty());

  Export(tool, NewPath("no-such-folder") + "/rfconfig.h");
  Export(tool, "/dev/full");  // a device is never replaced by a file
  // A read-only header stays as it is.
  const std::string readOnly = NewPath("readonly.h");
  std::ofstream(readOnly) << "kept";
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  Export(tool, readOnly);
  EXPECT_EQ(HeaderText(readOnly), "kept");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Open the file failed!", "Open the file failed!",
                                                  "Open the file failed!"}));
}

// Memory that runs out while the header is made is a message, never the end
// of the tool; the file is left as it was and the next export writes it.
TEST_F(HeaderWindowsTest, RunningOutOfMemoryDuringAnExportIsAMessage) {
  Tool tool;
  const std::string path = NewPath("rfconfig.h");
  std::ofstream(path, std::ios::binary) << "old header";
  driver.AnswerFile(path);
  kv::test::FailAllocationOfAtLeast(4096);  // the header text grows past it
  ASSERT_TRUE(driver.MenuCommand(*tool.dlg, logic::id::kMenuExport));
  EXPECT_TRUE(kv::test::StopFailingAllocations());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Write the file failed!"});
  EXPECT_EQ(HeaderText(path), "old header");

  driver.ClearBoxes();
  Export(tool, path);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(HeaderText(path).rfind("/**", 0), 0u);
}

TEST_F(HeaderWindowsTest, ImportOfAnExportRestoresEveryWindowAndTheImage) {
  for (const WindowCase& c : kCases) {
    SCOPED_TRACE(c.golden);
    const std::string exported = NewPath(std::string("a-") + c.golden);
    {
      Tool a;
      c.enter(driver, a);
      Export(a, exported);
    }
    Tool b;
    // The ID step settings live outside the header; the other tool shares them.
    if (c.enter == EnterPacketOfflineMatrix) EnterOfflineStep(driver, b);
    Import(b, exported);
    EXPECT_TRUE(driver.Boxes().empty());
    if (c.enter == EnterPacketOfflineMatrix) {
      // The ID step mode stays; the new page shows its own step text.
      EXPECT_EQ(b.context.store().idMode, core::IDMODE_STEP);
      EXPECT_TRUE(driver.Checked(b.Page(3), pid::kIdStep));
      ASSERT_TRUE(driver.Retype(b.Tab(driver, 3), pid::kIdStepValue, "3"));
    }
    EXPECT_EQ(b.context.store().imported, 1);
    EXPECT_EQ(b.context.store().saved, header::ParseConfigHeader(HeaderText(exported), {}).image);
    // Every setting the header names, the rows and the CRC come back.
    const std::string again = NewPath(std::string("b-") + c.golden);
    Export(b, again);
    EXPECT_EQ(SameNumberForms(HeaderText(again)), SameNumberForms(HeaderText(exported)));
    EXPECT_EQ(b.dlg->packetMode(), c.enter == EnterDirectSynchronous ? 0 : 1);
  }
  const platform::FileDialogRequest& open = driver.FileDialogs()[1];
  EXPECT_EQ(open.mode, platform::FileDialogMode::Open);
  EXPECT_EQ(open.filter, header::kHeaderOpenFilter);
}

TEST_F(HeaderWindowsTest, RefusedImportsChangeNothing) {
  Tool source;
  ASSERT_TRUE(driver.Select(*source.dlg, logic::id::kModulation, "FSK"));
  const std::string good = NewPath("good.h");
  Export(source, good);
  std::string text = ReadBytes(good);
  const std::string wrongName = NewPath("wrong-name.h");
  {
    std::string renamed = text;
    renamed.replace(renamed.find("= KV431"), 7, "= kv431");
    std::ofstream(wrongName, std::ios::binary) << renamed;
  }
  const std::string folder = NewPath("folder.h");
  std::filesystem::create_directory(folder);
  const std::string fifo = NewPath("fifo.h");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would block the tool
  const std::string large = NewPath("large.h");
  std::ofstream(large, std::ios::binary) << text << std::string(kv::files::kMaxHeaderFileBytes, ' ');
  const std::string cut = NewPath("cut.h");
  std::ofstream(cut, std::ios::binary) << text.substr(0, text.find("  {0x20,"));

  Tool tool;
  ASSERT_TRUE(driver.Retype(*tool.dlg, logic::id::kFrequency, "915.00"));
  const std::string before = NewPath("before.h");
  Export(tool, before);
  const core::RegisterImage savedBefore = tool.context.store().saved;

  struct Refusal {
    std::string path;
    std::string message;
  };
  const Refusal refusals[] = {
      {wrongName, "Wrong File,Please Import Config File of KV431"},
      {NewPath("missing.h"), "Open the file failed!"},
      {folder, "Open the file failed!"},
      {fifo, "Open the file failed!"},
      {large, "Open the file failed!"},
      {cut, "The register table of the file is incomplete, nothing was imported!"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.path);
    driver.ClearBoxes();
    Import(tool, r.path);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, r.message);
    EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
    EXPECT_EQ(driver.Boxes()[0].icon, platform::BoxIcon::Warning);
  }
  // Cancel: no box.
  driver.ClearBoxes();
  driver.AnswerFile(std::nullopt);
  ASSERT_TRUE(driver.MenuCommand(*tool.dlg, logic::id::kMenuImport));
  EXPECT_TRUE(driver.Boxes().empty());

  EXPECT_EQ(tool.context.store().imported, 0);
  EXPECT_EQ(tool.context.store().saved, savedBefore);
  EXPECT_EQ(tool.dlg->Text(logic::id::kFrequency), "915.00");
  EXPECT_EQ(tool.dlg->CurSel(logic::id::kModulation), core::sel::kGfsk);
  const std::string after = NewPath("after.h");
  Export(tool, after);
  EXPECT_EQ(HeaderText(after), HeaderText(before));
}

}  // namespace
}  // namespace kv::ui::test
