// Custom Burn from the main dialog's menu against the simulated board: the
// frames the board saw carry the file's image, and every refusal sends nothing.
#include <sys/stat.h>

#include <QWindow>
#include <filesystem>
#include <fstream>

#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "shared/text/HexText.h"
#include "shared/files/HeaderFile.h"
#include "modeltool/header/HeaderTexts.h"
#include "modeltool/ui/CDimEditCtrl.h"
#include "modeltool/ui/customburn/CustomBurn.h"
#include "modeltool/ui/customburn/CustomBurnCommand.h"
#include "modeltool/ui/customburn/CustomBurnTemplate.h"
#include "tests/connect/ConnectFixture.h"

namespace kv::ui::test {
namespace {

namespace cid = customburn::id;
using Strings = std::vector<std::string>;

// Runs Custom Burn on top of the connected-board fixture; every path made through File or pushed
// into files_ is deleted at teardown.
class CustomBurnTest : public ConnectTest {
 protected:
  void TearDown() override {
    // remove_all deletes plain files, the FIFO and the folder pushed by RefusalsSendNothing alike,
    // and runs before the base fixture tears down.
    for (const std::string& path : files_) std::filesystem::remove_all(path);
    ConnectTest::TearDown();
  }
  std::string File(const std::string& name, const std::string& content) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kv-customburn-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    // Binary mode writes the content byte for byte, so the CR LF ends from Rows reach the dialog
    // unchanged.
    std::ofstream(path, std::ios::binary) << content;
    files_.push_back(path);
    return path;
  }
  std::string Fifo(const std::string& name) {
    const std::string path = File(name, "");
    // File only reserves the name and registers it for cleanup; the empty file is removed because
    // mkfifo fails on a path that already exists.
    std::filesystem::remove(path);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  customburn::CustomBurn& Open() {
    // Each call goes through the menu and returns the dialog the main dialog holds, so repeated
    // calls return the same object, as the first test checks.
    EXPECT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuCustomBurn));
    customburn::CustomBurn& burn = *dlg->customBurn().dialog();
    burn.leadIn = 0ms;
    return burn;
  }
  // Chooses the file with the upload button and presses BURN.
  void Burn(const std::string& path) {
    customburn::CustomBurn& burn = Open();
    // The answer is queued before the click so the file dialog opened by the upload button takes
    // this path.
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.Click(burn, cid::kUpload));
    ASSERT_TRUE(driver.Click(burn, cid::kBurn));
  }
  bool RegistersSent() const {
    for (const std::string& frame : Seen()) {
      if (frame == "02 regs") return true;
    }
    return false;
  }
  // The profile's default image as a vector, so it can be compared with LastRegisterWrite and
  // patched per test.
  static std::vector<std::uint8_t> Defaults() {
    const auto& image = models::Kv431Profile().defaultImage;
    return {image.begin(), image.end()};
  }

  std::vector<std::string> files_;
};

std::string Rows(const std::vector<std::pair<int, std::string>>& rows) {
  std::string text;
  for (const auto& [reg, value] : rows) {
    char line[64];
    // Writes one table row per pair, with the register as two hex digits and the value verbatim.
    // For example, {0x05,"0x22"} becomes "  {0x05,0x22},\r\n", so malformed values such as "0xZZ"
    // pass through unchanged.
    std::snprintf(line, sizeof line, "  {0x%02X,%s},\r\n", static_cast<unsigned>(reg), value.c_str());
    text += line;
  }
  return text;
}

TEST_F(CustomBurnTest, DialogLocksTheMainDialogUntilClosedAndKeepsItsPath) {
  customburn::CustomBurn& burn = Open();
  EXPECT_TRUE(burn.isVisible());
  EXPECT_EQ(burn.windowTitle().toStdString(), "Upload");
  EXPECT_EQ(burn.Text(cid::kUpload), "Upload *.h File");
  EXPECT_EQ(burn.Text(cid::kBurn), "BURN");
  auto* path = dynamic_cast<CDimEditCtrl*>(burn.Control(cid::kPath));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->hintText().toStdString(), "Please Upload the File...");
  EXPECT_TRUE(burn.IsEnabled(cid::kPath));
  // While the dialog is open the main dialog is disabled; closing it by the box or by Esc must
  // enable the main dialog again.
  EXPECT_FALSE(dlg->isEnabled());
  EXPECT_TRUE(burn.isEnabled());
  // It belongs to the main dialog for the window system and opens over it.
  ASSERT_NE(burn.windowHandle(), nullptr);
  EXPECT_EQ(burn.windowHandle()->transientParent(), dlg->windowHandle());
  EXPECT_TRUE(dlg->frameGeometry().contains(burn.frameGeometry().center()));
  driver.AnswerFile(std::string("/tmp/some.h"));
  ASSERT_TRUE(driver.Click(burn, cid::kUpload));
  EXPECT_EQ(driver.FileDialogs().back().filter, header::kHeaderOpenFilter);
  driver.CloseBox(burn);
  EXPECT_FALSE(burn.isVisible());
  EXPECT_TRUE(dlg->isEnabled());
  // The same dialog comes back with its path.
  EXPECT_EQ(&Open(), &burn);
  EXPECT_EQ(burn.Text(cid::kPath), "/tmp/some.h");
  // Esc closes it the same way.
  ASSERT_TRUE(driver.Key(burn, 0, Qt::Key_Escape));
  EXPECT_FALSE(burn.isVisible());
  EXPECT_TRUE(dlg->isEnabled());
}

TEST_F(CustomBurnTest, ExportedHeaderIsDownloadedAsItsImage) {
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kFrequency, "868.35"));
  const std::string path = File("exported.h", "");
  driver.AnswerFile(path);
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuExport));
  const auto bytes = core::RegisterBytesFromTexts(context.store().hexText);
  const std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
  // Retyping the frequency makes the exported image differ from the defaults, so a burn that
  // silently sent the defaults would fail.
  ASSERT_NE(image, Defaults());

  Connect();
  Burn(path);
  char crc[32];
  // The expected CRC frame is built from the same bytes the export left in the store, as four
  // upper-case hex digits.
  std::snprintf(crc, sizeof crc, "02 0005=%04X", core::Crc16Registers(bytes));
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=02", "02 regs", crc, "02 0004=04"}));
  EXPECT_EQ(LastRegisterWrite(), image);
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
  customburn::CustomBurn& burn = *dlg->customBurn().dialog();
  EXPECT_EQ(burn.Text(cid::kBurn), "BURN");
  EXPECT_TRUE(burn.IsEnabled(cid::kBurn));
  EXPECT_TRUE(burn.IsEnabled(cid::kUpload));
}

TEST_F(CustomBurnTest, EachBurnStartsFromTheDefaultsAndSkipsBadRows) {
  Connect();
  const std::string first =
      File("first.h", Rows({{0x00, "0x11"}, {0x05, "0x22"}, {0x4A, "0x10"}, {0x06, "0x1FF"},
                            {0x07, "0xZZ"}}) +
                          "#endif\r\n");
  // The engineer hears about the three rows that were skipped; No sends nothing.
  driver.AnswerBox(platform::kIdNo);
  Burn(first);
  EXPECT_EQ(BoxTexts(), Strings{"3 rows of the file were skipped, do you want to continue? "});
  EXPECT_EQ(driver.Boxes()[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_TRUE(Seen().empty());
  // Answering No leaves the store's custom texts untouched as well as the link.
  EXPECT_EQ(context.store().customText[0x00], "");

  driver.ClearBoxes();
  driver.AnswerBox(platform::kIdYes);
  // A second BURN reuses the path already in the dialog; this time the question is answered Yes.
  ASSERT_TRUE(driver.Click(*dlg->customBurn().dialog(), cid::kBurn));
  EXPECT_EQ(BoxTexts(), (Strings{"3 rows of the file were skipped, do you want to continue? ",
                                 "Download Success!"}));
  std::vector<std::uint8_t> expected = Defaults();
  expected[0x00] = 0x11;
  expected[0x05] = 0x22;
  EXPECT_EQ(LastRegisterWrite(), expected);

  // Nothing of the first file is sent with the second.
  sim.ClearLog();
  Burn(File("second.h", Rows({{0x01, "0x33"}}) + "#endif\r\n"));
  expected = Defaults();
  expected[0x01] = 0x33;
  EXPECT_EQ(LastRegisterWrite(), expected);
}

TEST_F(CustomBurnTest, RefusalsSendNothing) {
  const std::string good = File("good.h", Rows({{0x00, "0x11"}}) + "#endif\r\n");
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("kv-customburn-dir-" + std::to_string(::getpid())))
                                 .string();
  std::filesystem::create_directory(folder);
  files_.push_back(folder);
  struct Refusal {
    bool connect;
    std::string path;
    std::string message;
  };
  // The first case must stay first: it expects no connection, and the loop connects on the first
  // case that needs it and never disconnects.
  const Refusal refusals[] = {
      {false, good, "Not Connect!"},
      {true, "", "No File to Read!"},
      {true, folder + "/missing.h", "Wrong Path!"},
      {true, folder, "Open the file failed!"},
      {true, Fifo("fifo.h"), "Open the file failed!"},  // would block the window for good
      {true, File("large.h", std::string(kv::files::kMaxHeaderFileBytes + 1, ' ')), "Open the file failed!"},
      {true, File("no-end.h", Rows({{0x00, "0x11"}})), "Error File Format!"},
      {true, File("end-first.h", "#endif\r\n" + Rows({{0x00, "0x11"}})), "Error File Format!"},
      {true, File("bad-rows.h", Rows({{0x4A, "0x10"}, {0x05, "0xZZ"}}) + "#endif\r\n"),
       "Error File Format!"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.path + " " + r.message);
    // The link is connected only when a case needs it and the connect button does not already read
    // "Disconnect".
    if (r.connect && dlg->Text(logic::id::kConnect) != "Disconnect") Connect();
    sim.ClearLog();
    driver.ClearBoxes();
    customburn::CustomBurn& burn = Open();
    ASSERT_TRUE(driver.Retype(burn, cid::kPath, r.path));
    ASSERT_TRUE(driver.Click(burn, cid::kBurn));
    EXPECT_EQ(BoxTexts(), Strings{r.message});
    EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(burn.IsEnabled(cid::kBurn));
    driver.CloseBox(burn);
  }
}

TEST_F(CustomBurnTest, NoDownloadBesideAnotherOperation) {
  Connect();
  // An operation that is still running holds the link.
  ++View().busy;
  Burn(File("busy.h", Rows({{0x00, "0x11"}}) + "#endif\r\n"));
  --View().busy;
  EXPECT_EQ(BoxTexts(), Strings{customburn::kOperationRunningText});
  EXPECT_FALSE(RegistersSent());
}

}  // namespace
}  // namespace kv::ui::test
