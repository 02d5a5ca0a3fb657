// Export and Import through the KV610 window: the controls read into the
// header, the header's settings back into the controls through the same
// handlers as the user's choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "kv610/core/Kv610Import.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"
#include "kv610/ui/headerfile/HeaderCommands.h"
#include "platform/TestDriver.h"
#include "tests/support/AllocationFaults.h"

namespace kv::kv610 {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The file without its date line, which changes with every export.
std::string WithoutDate(std::string bytes) {
  const std::size_t at = bytes.find(" * @date");
  if (at != std::string::npos) bytes.erase(at, bytes.find('\n', at) - at);
  return bytes;
}

class HeaderWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kv610-headerui-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    dlg = Make();
  }
  void TearDown() override {
    dlg.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  static std::unique_ptr<CPelcorDlg> Make() {
    platform::TestDriver::EnsureApplication();
    auto d = std::make_unique<CPelcorDlg>();
    d->Create();
    d->show();
    platform::TestDriver::Pump();
    return d;
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  void Export(CPelcorDlg& window, const std::string& path) {
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.MenuCommand(window, id::kCmdExport));
  }
  void Import(CPelcorDlg& window, const std::string& path) {
    driver.AnswerFile(path);
    ASSERT_TRUE(driver.MenuCommand(window, id::kCmdImport));
  }

  platform::TestDriver driver;
  std::unique_ptr<CPelcorDlg> dlg;

 private:
  std::string folder_;
};

TEST_F(HeaderWindows, ExportWritesTheWindowAndThePowerTablesBesideTheProgram) {
  Export(*dlg, Path("out.h"));
  EXPECT_TRUE(driver.Boxes().empty());
  const std::string bytes = ReadFile(Path("out.h"));
  EXPECT_NE(bytes.find("Packet Mode                                \t= Packet Mode 2\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Deviation                                  \t= 20.00KHz\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("{0x00,0x1B},\r\n{0x01,0x1E},\r\n{0x02,0xB8},\r\n{0x03,0x51},\r\n"), std::string::npos);
  // "+13 dBm": line 14 of the example tables.
  EXPECT_NE(bytes.find("{0x21,0x18},\r\n{0x27,0x39},\r\n"), std::string::npos);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].defaultName, "rfconfig.h");
}

struct UserCase {
  const char* name;
  std::function<void(platform::TestDriver&, CPelcorDlg&)> choose;
};

// Brings the page to the front through its tab, as a user would.
void ShowPage(platform::TestDriver& d, CPelcorDlg& main, platform::Dialog& w) {
  if (&w == &main) return;
  for (int tab = 0; tab < 8; ++tab) {
    if (main.PageOfTab(tab) == &w) {
      ASSERT_TRUE(d.SelectTab(main, id::kTab, tab));
      return;
    }
  }
  FAIL() << "page not in the tab row";
}

void Choose(platform::TestDriver& d, platform::Dialog& w, int id, const char* item) {
  if (auto* kv = dynamic_cast<KvPage*>(&w)) ShowPage(d, kv->Main(), w);
  ASSERT_TRUE(d.Select(w, id, item)) << id << " " << item;
}

void Retype(platform::TestDriver& d, platform::Dialog& w, int id, const char* text) {
  if (auto* kv = dynamic_cast<KvPage*>(&w)) ShowPage(d, kv->Main(), w);
  ASSERT_TRUE(d.Retype(w, id, text)) << id << " " << text;
}

const UserCase kUserCases[] = {
    {"direct", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w, id::kPacketMode, "Direct");
       Choose(d, w.Page0(), CDlgPage0::kDirectMode, "Synchronous TX");
       Choose(d, w.Page0(), CDlgPage0::kTxPin, "GPIO 1");
       Choose(d, w.Page0(), CDlgPage0::kRxPin, "IRQ");
       Choose(d, w, id::kMatchingNetwork, "+18 dBm");
     }},
    {"packet_mode_0", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w, id::kPacketMode, "Packet Mode 0");
       Choose(d, w.Page1(), CDlgPage1::kPreamble, "Disable");
       Choose(d, w.Page0(), CDlgPage0::kDataWhitening, "Disable");
       Choose(d, w.Page0(), CDlgPage0::kFecType, "1/2 FEC");
       Choose(d, w.Page3(), CDlgPage3::kBitOrder, "MSB");
     }},
    {"packet_mode_1", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w, id::kPacketMode, "Packet Mode 1");
       Choose(d, w.Page3(), CDlgPage3::kPayloadLength, "2");
       Choose(d, w.Page3(), CDlgPage3::kByteOrder, "High Byte First");
       Choose(d, w.Page7(), CDlgPage7::kLength, "32 bits");
       Choose(d, w.Page7(), CDlgPage7::kPolynomial, "CRC-32");
       Choose(d, w.Page2(), CDlgPage2::kLength, "2");
       Choose(d, w, id::kModulation, "FSK");
     }},
    {"packet_mode_2", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w.Page0(), CDlgPage0::kFifoLengthType, "Share");
       Retype(d, w.Page2(), CDlgPage2::kValue, "ABCD");  // shorter than its 4 bytes
       Retype(d, w, id::kDataRate, "250");
     }},
    {"packet_mode_3", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w, id::kPacketMode, "Packet Mode 3");
       Choose(d, w.Page4(), CDlgPage4::kAddressField, "Enable");
       Choose(d, w.Page4(), CDlgPage4::kDataLength, "2");
       Choose(d, w.Page5(), CDlgPage5::kSeqnumField, "Enable");
       Choose(d, w.Page6(), CDlgPage6::kFcs2Field, "Enable");
       ShowPage(d, w, w.Page6());
       ASSERT_TRUE(d.Click(w.Page6(), CDlgPage6::kNodeAddress));
       Choose(d, w.Page7(), CDlgPage7::kRange, "Data Field");
       Choose(d, w, id::kModulation, "OOK");
     }},
    {"packet_mode_3_length_off", [](platform::TestDriver& d, CPelcorDlg& w) {
       Choose(d, w, id::kPacketMode, "Packet Mode 3");
       Choose(d, w.Page3(), CDlgPage3::kLengthEn, "Disable");
       Choose(d, w.Page2(), CDlgPage2::kLength, "5");
       Retype(d, w.Page2(), CDlgPage2::kValue, "A7A7");
     }},
};

// A user's choices exported, imported into a new window, exported again:
// the same file (but for its date).
TEST_F(HeaderWindows, RoundTripThroughNewWindowInEveryMode) {
  for (const UserCase& c : kUserCases) {
    SCOPED_TRACE(c.name);
    auto source = Make();
    c.choose(driver, *source);
    Export(*source, Path(std::string(c.name) + "_a.h"));
    auto target = Make();
    Import(*target, Path(std::string(c.name) + "_a.h"));
    Export(*target, Path(std::string(c.name) + "_b.h"));
    EXPECT_TRUE(driver.Boxes().empty()) << (driver.Boxes().empty() ? "" : driver.Boxes()[0].text);
    const std::string a = ReadFile(Path(std::string(c.name) + "_a.h"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(WithoutDate(ReadFile(Path(std::string(c.name) + "_b.h"))), WithoutDate(a));
    EXPECT_EQ(driver.CurSel(*target, id::kPacketMode), driver.CurSel(*source, id::kPacketMode));
  }
}

// A typo is refused before the file chooser opens: one box, no chooser.
TEST_F(HeaderWindows, ExportRefusalNamesTheFieldAndWritesNothing) {
  Retype(driver, dlg->Page2(), CDlgPage2::kValue, "XYZ");
  ASSERT_TRUE(driver.MenuCommand(*dlg, id::kCmdExport));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
  EXPECT_NE(driver.Boxes()[0].text.find("SyncWord Value"), std::string::npos);
  EXPECT_TRUE(driver.FileDialogs().empty());

  driver.ClearBoxes();
  Retype(driver, dlg->Page2(), CDlgPage2::kValue, "F398A7A7");
  driver.AnswerFile(std::nullopt);  // Cancel: nothing at all
  ASSERT_TRUE(driver.MenuCommand(*dlg, id::kCmdExport));
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(driver.FileDialogs().size(), 1u);
}

using WindowOf = platform::Dialog& (*)(CPelcorDlg&);
platform::Dialog& MainOf(CPelcorDlg& w) { return w; }
platform::Dialog& BasicOf(CPelcorDlg& w) { return w.Page0(); }
platform::Dialog& PreambleOf(CPelcorDlg& w) { return w.Page1(); }
platform::Dialog& AddressOf(CPelcorDlg& w) { return w.Page4(); }
platform::Dialog& Fcs2Of(CPelcorDlg& w) { return w.Page6(); }
platform::Dialog& CrcOf(CPelcorDlg& w) { return w.Page7(); }

void PacketMode3(platform::TestDriver& d, CPelcorDlg& w) {
  Choose(d, w, id::kPacketMode, "Packet Mode 3");
  Choose(d, w.Page4(), CDlgPage4::kAddressField, "Enable");
  Choose(d, w.Page6(), CDlgPage6::kFcs2Field, "Enable");
}

// What a typed field takes reaches the header as the number it shows: typed
// with the keyboard left in the field, then Export from the menu (the
// field's own check runs first, as leaving it would, and is quiet), and by
// leaving the field. A typo never reaches a header, also by Export from the
// menu without leaving the field: a "Warning" names the field, nothing is
// written, the text stays, and the keyboard is on the field with its page in
// front.
TEST_F(HeaderWindows, ATypedFieldTakesWhatItShowsAndATypoNeverReachesAHeader) {
  struct Taken {
    const char* name;
    void (*setUp)(platform::TestDriver&, CPelcorDlg&);  // nullptr: the start settings
    WindowOf window;
    int id;
    const char* typed;
    const char* summary;  // its line's value in the header
    const char* written;  // rows of the header, with their line ends
  };
  const Taken taken[] = {
      // The band register encodes up to 1000 MHz.
      {"frequency_1000", nullptr, MainOf, id::kFrequency, "1000", "1000MHz",
       "{0x00,0x3E},\r\n{0x01,0x80},\r\n{0x02,0x00},\r\n{0x03,0x00},\r\n{0x20,0x10},\r\n"},
      {"frequency_1e3", nullptr, MainOf, id::kFrequency, "1e3", "1e3MHz", "{0x00,0x3E},\r\n{0x01,0x80},\r\n"},
      {"xtal_30.0", nullptr, MainOf, id::kXtal, "30.0", "30.0MHz", "{0x08,0x1E},\r\n{0x09,0x00},\r\n"},
      {"preamble_length_32.0", nullptr, PreambleOf, CDlgPage1::kLength, "32.0", "32.0Byte(s)", "{0x0C,0x20},\r\n"},
      {"preamble_length_32.", nullptr, PreambleOf, CDlgPage1::kLength, "32.", "32.Byte(s)", "{0x0C,0x20},\r\n"},
      {"match_length_6.0", nullptr, PreambleOf, CDlgPage1::kMatchLength, "6.0", "6.0", "{0x37,0x0C},\r\n"},
      {"match_length_6.", nullptr, PreambleOf, CDlgPage1::kMatchLength, "6.", "6.", "{0x37,0x0C},\r\n"},
      {"wait_time_3F", PacketMode3, Fcs2Of, CDlgPage6::kWaitTime, "3F", "0x3F", "{0xA3,0x3F},\r\n"},
      {"wait_time_003F", PacketMode3, Fcs2Of, CDlgPage6::kWaitTime, "003F", "0x003F", "{0xA3,0x3F},\r\n"},
  };
  for (const Taken& c : taken) {
    SCOPED_TRACE(c.name);
    auto window = Make();
    if (c.setUp != nullptr) c.setUp(driver, *window);
    platform::Dialog& w = c.window(*window);
    ShowPage(driver, *window, w);
    ASSERT_TRUE(driver.Focus(w, c.id));
    ASSERT_TRUE(driver.Retype(w, c.id, c.typed));
    driver.ClearBoxes();
    Export(*window, Path(std::string(c.name) + ".h"));
    EXPECT_TRUE(driver.Boxes().empty()) << driver.Boxes().front().text;
    const std::string bytes = ReadFile(Path(std::string(c.name) + ".h"));
    EXPECT_NE(bytes.find(c.written), std::string::npos) << bytes;
    // The summary shows the text as typed.
    EXPECT_NE(bytes.find(std::string("\t= ") + c.summary + "\r\n"), std::string::npos);
    EXPECT_EQ(w.Text(c.id), c.typed);
    EXPECT_EQ(window->focusWidget(), w.Control(c.id));
    driver.Leave(w, c.id);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(w.Text(c.id), c.typed);
  }

  struct Typo {
    const char* name;
    void (*setUp)(platform::TestDriver&, CPelcorDlg&);  // nullptr: the start settings
    WindowOf window;
    int id;
    const char* typed;
    const char* field;  // as the message names it
  };
  const Typo typos[] = {
      {"frequency_1G", nullptr, MainOf, id::kFrequency, "1G", "Frequency"},
      {"frequency_tail", nullptr, MainOf, id::kFrequency, "433.92abc", "Frequency"},
      {"frequency_2e3", nullptr, MainOf, id::kFrequency, "2e3", "Frequency"},
      {"xtal_tail", nullptr, MainOf, id::kXtal, "30MHz", "XTAL Frequency"},
      {"deviation_ZZ", nullptr, MainOf, id::kDeviation, "ZZ", "Deviation"},
      {"deviation_empty", nullptr, MainOf, id::kDeviation, "", "Deviation"},
      {"data_rate_tail", nullptr, MainOf, id::kDataRate, "12abc", "Data Rate"},
      {"scramble_init", nullptr, BasicOf, CDlgPage0::kScrambleInit, "G", "Scramble Init"},
      {"preamble_length_ZZ", nullptr, PreambleOf, CDlgPage1::kLength, "ZZ", "Preamble Length"},
      {"preamble_length_empty", nullptr, PreambleOf, CDlgPage1::kLength, "", "Preamble Length"},
      {"match_length_ZZ", nullptr, PreambleOf, CDlgPage1::kMatchLength, "ZZ", "RX Match Length"},
      {"match_length_empty", nullptr, PreambleOf, CDlgPage1::kMatchLength, "", "RX Match Length"},
      // A number the page keeps, but the header would take as 6.
      {"match_length_6.5", nullptr, PreambleOf, CDlgPage1::kMatchLength, "6.5", "RX Match Length"},
      {"crc_init", nullptr, CrcOf, CDlgPage7::kInit, "FFG", "CRC Init"},
      {"address_value", PacketMode3, AddressOf, CDlgPage4::kValue, "1G1G1G1G", "Address Value"},
      {"wait_time", PacketMode3, Fcs2Of, CDlgPage6::kWaitTime, "3G", "FCS2 Auto Ack Wait Time"},
      {"wait_time_0040", PacketMode3, Fcs2Of, CDlgPage6::kWaitTime, "0040", "FCS2 Auto Ack Wait Time"},
  };
  for (const Typo& c : typos) {
    SCOPED_TRACE(c.name);
    auto window = Make();
    if (c.setUp != nullptr) c.setUp(driver, *window);
    platform::Dialog& w = c.window(*window);
    Retype(driver, w, c.id, c.typed);
    // Away from the field's page, as an engineer may be when exporting.
    if (&w != window.get()) {
      ASSERT_TRUE(driver.SelectTab(*window, id::kTab, &w == &window->Page0() ? 1 : 0));
    }
    driver.ClearBoxes();
    const std::size_t choosers = driver.FileDialogs().size();
    ASSERT_TRUE(driver.MenuCommand(*window, id::kCmdExport));
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
    EXPECT_EQ(driver.Boxes()[0].owner.data(), window.get());
    EXPECT_EQ(driver.Boxes()[0].text.rfind(std::string(c.field) + " must be ", 0), 0u) << driver.Boxes()[0].text;
    EXPECT_EQ(driver.FileDialogs().size(), choosers);  // refused before a chooser opens
    EXPECT_EQ(w.Text(c.id), c.typed);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(window->focusWidget(), w.Control(c.id));
  }
}

// Export and Import with the keyboard still in a typed field run that
// field's check first, as leaving it would: XTAL 26 over a data rate of 200
// corrects the data rate to 150 with its box, and the command stops there,
// with no chooser and nothing written, the keyboard on the field. Once the
// correction has been seen, the same Export goes through.
TEST_F(HeaderWindows, AFocusedFieldsCheckRunsBeforeTheCommand) {
  Retype(driver, *dlg, id::kDataRate, "200");
  ASSERT_TRUE(driver.Focus(*dlg, id::kXtal));
  ASSERT_TRUE(driver.Retype(*dlg, id::kXtal, "26"));
  for (const int command : {id::kCmdExport, id::kCmdImport}) {
    SCOPED_TRACE(command);
    driver.ClearBoxes();
    Retype(driver, *dlg, id::kDataRate, "200");
    ASSERT_TRUE(driver.MenuCommand(*dlg, command));
    std::vector<std::string> texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, std::vector<std::string>{"数据率超过范围"});
    EXPECT_TRUE(driver.FileDialogs().empty());
    EXPECT_EQ(dlg->Text(id::kDataRate), "150");
    EXPECT_EQ(dlg->Text(id::kDeviation), "75.00");  // proposed for 150 kbps
    EXPECT_EQ(dlg->focusWidget(), dlg->Control(id::kXtal));
  }
  driver.ClearBoxes();
  Export(*dlg, Path("crystal.h"));
  EXPECT_TRUE(driver.Boxes().empty());
  const std::string bytes = ReadFile(Path("crystal.h"));
  EXPECT_NE(bytes.find("Data Rate                                  \t= 150Kbps\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Deviation                                  \t= 75.00KHz\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("XTAL Frequency                             \t= 26MHz\r\n"), std::string::npos);

  // Every other field whose check shows a box: that box alone (no Warning
  // after it), the field as its check left it, no chooser.
  const struct {
    WindowOf window;
    int id;
    const char* typed;
    const char* box;
    const char* after;
  } refused[] = {
      {MainOf, id::kDataRate, "500", "数值超过范围!", "10.00"},
      {PreambleOf, CDlgPage1::kLength, "300", "Preamble Length out of range!", "32"},
      {PreambleOf, CDlgPage1::kMatchLength, "128", "Match Length out of range!", "127"},
      {Fcs2Of, CDlgPage6::kWaitTime, "40", "数值超过范围!", "40"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    auto window = Make();
    PacketMode3(driver, *window);
    platform::Dialog& w = c.window(*window);
    ShowPage(driver, *window, w);
    ASSERT_TRUE(driver.Focus(w, c.id));
    ASSERT_TRUE(driver.Retype(w, c.id, c.typed));
    driver.ClearBoxes();
    const std::size_t choosers = driver.FileDialogs().size();
    ASSERT_TRUE(driver.MenuCommand(*window, id::kCmdExport));
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].text, c.box);
    EXPECT_EQ(driver.FileDialogs().size(), choosers);
    EXPECT_EQ(w.Text(c.id), c.after);
    EXPECT_EQ(window->focusWidget(), w.Control(c.id));
  }
}

TEST_F(HeaderWindows, AReadOnlyTargetIsNotReplaced) {
  const std::string readOnly = Path("readonly.h");
  std::ofstream(readOnly) << "kept";
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  Export(*dlg, readOnly);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].text, "Open the file failed!");
  std::ifstream in(readOnly);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "kept");
  EXPECT_EQ(std::filesystem::status(readOnly).permissions(), std::filesystem::perms(0444));
}

// Memory that runs out while the header is made is a message, never the end
// of the tool; the file is left as it was and the next export writes it.
TEST_F(HeaderWindows, RunningOutOfMemoryDuringAnExportIsAMessage) {
  const std::string path = Path("rfconfig.h");
  std::ofstream(path, std::ios::binary) << "old header";
  driver.AnswerFile(path);
  kv::test::FailAllocationOfAtLeast(4096);  // the header text grows past it
  ASSERT_TRUE(driver.MenuCommand(*dlg, id::kCmdExport));
  EXPECT_TRUE(kv::test::StopFailingAllocations());
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].text, "Write the file failed!");
  EXPECT_EQ(ReadFile(path), "old header");

  driver.ClearBoxes();
  Export(*dlg, path);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(ReadFile(path).rfind("/**", 0), 0u);
}

TEST_F(HeaderWindows, RefusedImportChangesNoControl) {
  const S_Kv610Settings before = ReadKv610Settings(*dlg);
  std::ofstream(Path("cut.h"), std::ios::binary) << " * Frequency                                  \t= 868MHz\r\n";
  Import(*dlg, Path("cut.h"));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].caption, "错误");
  EXPECT_TRUE(ReadKv610Settings(*dlg) == before);

  driver.ClearBoxes();
  Import(*dlg, Path("missing.h"));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(ReadKv610Settings(*dlg) == before);
}

// A model tool's header is not taken for a broken KV610 header.
TEST_F(HeaderWindows, ImportOfAnotherToolsHeaderSaysItIsNotAKv610Header) {
  const S_Kv610Settings before = ReadKv610Settings(*dlg);
  std::ofstream(Path("kv431.h"), std::ios::binary)
      << "/**                                                                         \r\n"
         " * @file     \trfconfig.h\r\n"
         " */                                                                        \r\n"
         "           \r\n"
         "#ifndef __RFCONFIG__                                                       \r\n"
         " * Name                                       \t= KV431\r\n"
         " * Frequency                                  \t= 433.92MHz\r\n";
  Import(*dlg, Path("kv431.h"));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].caption, "错误");
  EXPECT_EQ(driver.Boxes()[0].text, "所选文件不是 KV610 配置头文件, 没有导入任何设置!");
  EXPECT_TRUE(ReadKv610Settings(*dlg) == before);
}

}  // namespace
}  // namespace kv::kv610
