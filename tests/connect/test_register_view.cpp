// The register view opened by Ctrl+Shift+F8: its table and editor, its own
// COM group mirrored into the main dialog, its operations against the
// simulated board, its CRC timers and its exit question.
#include <QScrollBar>

#include "ConnectFixture.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/protocol/Transaction.h"
#include "modeltool/ui/connect/ConnectTexts.h"
#include "platform/ModalLoop.h"
#include "platform/ReportListControl.h"

namespace kv::ui::test {
namespace {

using Strings = std::vector<std::string>;

// Port sources that find nothing: a sysfs directory that does not exist, with the environment not
// read. PollPorts then treats the connected port as removed.
serial::PortListSources NoPorts() {
  serial::PortListSources none;
  none.sysfsTtyDir = "/nonexistent";
  none.readEnvironment = false;
  return none;
}

// Formats one byte as "0x" plus two uppercase hex digits, e.g. 4 gives "0x04" and 187 gives
// "0xBB". This is the cell text expected after a read.
std::string Hex2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

// SetUp is not overridden, so each test starts unconnected and calls Connect itself where it needs
// the board.
class RegisterViewTest : public ConnectTest {
 protected:
  // Opens the view as the engineer does.
  CPermission& Open() {
    // Ctrl+Shift+F8 on the main dialog. The pump lets the view appear before View() returns it.
    EXPECT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
    platform::TestDriver::Pump();
    return View();
  }
  void PressOnView(CPermission& view, int button) {
    ASSERT_TRUE(driver.Click(view, button)) << button;
    // busy returns to 0 when the view's operation has ended.
    ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.busy == 0; }, kWaitMs));
  }
  std::string ValuesCrc(CPermission& view) {
    // The CRC label text expected for the values the view's table holds.
    return CrcLabelText(core::Crc16Registers(protocol::ValueTextBytes(view.Values())));
  }
};

TEST_F(RegisterViewTest, OpensInPlaceOfTheMainDialogWithTheRegisterTable) {
  CPermission& view = Open();
  EXPECT_TRUE(view.isVisible());
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(view.windowTitle().toStdString(), "KV431");

  const auto& texts = context.store().hexText;
  // The 63 registers sit five per row in name/value column pairs. Register a is at row a/5, its
  // name in column (a%5)*2 and its value one column to the right. For example, register 62 is at
  // row 12, name column 4.
  for (int a = 0; a < 63; ++a) {
    EXPECT_EQ(driver.CellText(view, pid::kTable, a / 5, (a % 5) * 2), view.Names()[std::size_t(a)]);
    EXPECT_EQ(driver.CellText(view, pid::kTable, a / 5, (a % 5) * 2 + 1), texts[std::size_t(a)]);
  }
  EXPECT_EQ(driver.CellText(view, pid::kTable, 0, 0), "reg00");
  EXPECT_EQ(driver.CellText(view, pid::kTable, 12, 4), "reg3E");
  // Row 12 holds only registers 60 to 62 in columns 0 to 5, so columns 6 to 9 stay empty.
  for (int c = 6; c < 10; ++c) EXPECT_EQ(driver.CellText(view, pid::kTable, 12, c), "");

  // Not connected: Connect and the port list ready, the operations locked.
  EXPECT_EQ(view.Text(pid::kConnect), "Connect");
  EXPECT_TRUE(view.IsEnabled(pid::kConnect));
  EXPECT_TRUE(view.IsEnabled(pid::kPort));
  // The port list starts on its first entry.
  EXPECT_EQ(view.CurSel(pid::kPort), 0);
  for (int b : {pid::kSet, pid::kRead, pid::kSendOnce, pid::kBurnOtp, pid::kReadOtp, pid::kDownload}) {
    EXPECT_FALSE(view.IsEnabled(b));
  }

  // Timer 0 keeps both CRC labels on the settings' image.
  const std::string settingsCrc =
      CrcLabelText(core::Crc16Registers(core::RegisterBytesFromTexts(texts)));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.Text(pid::kCrc) == settingsCrc; }, kWaitMs));
  EXPECT_EQ(dlg->Text(logic::id::kCrc), settingsCrc);

  // The view's own mode list and its buttons.
  struct Case {
    const char* mode;
    bool set, read, sendOnce, burn, readOtp, download;
  };
  // Each mode shows only its own buttons: Burn shows BURN OTP and READ OTP, Offline shows
  // DOWNLOAD, and Online shows SET, READ and SEND ONCE.
  for (const Case& c : {Case{"Burn", false, false, false, true, true, false},
                        Case{"Offline", false, false, false, false, false, true},
                        Case{"Online", true, true, true, false, false, false}}) {
    ASSERT_TRUE(driver.Select(view, pid::kMode, c.mode));
    EXPECT_EQ(view.IsShown(pid::kSet), c.set) << c.mode;
    EXPECT_EQ(view.IsShown(pid::kRead), c.read) << c.mode;
    EXPECT_EQ(view.IsShown(pid::kSendOnce), c.sendOnce) << c.mode;
    EXPECT_EQ(view.IsShown(pid::kBurnOtp), c.burn) << c.mode;
    EXPECT_EQ(view.IsShown(pid::kReadOtp), c.readOtp) << c.mode;
    EXPECT_EQ(view.IsShown(pid::kDownload), c.download) << c.mode;
  }
}

// All 13 rows and 10 columns of the table are in view without scrolling,
// and the in-place editor covers a whole cell.
TEST_F(RegisterViewTest, OpensWithTheKeyboardOnAControl) {
  // The main dialog is made active first, so the view must take the activation over from it.
  dlg->activateWindow();
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->isActiveWindow(); }));
  CPermission& view = Open();
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.isActiveWindow(); }));
  platform::TestDriver::Pump();
  // Once active, the view puts the keyboard on one of its controls.
  EXPECT_TRUE(KeyboardOnAControlOf(view));
}

TEST_F(RegisterViewTest, WholeTableInViewWithoutScrolling) {
  CPermission& view = Open();
  auto* table = view.ControlAs<platform::ReportListControl>(permission_id::kTable);
  ASSERT_NE(table, nullptr);
  platform::TestDriver::Pump();
  // 13 rows hold the 63 registers at five per row: 12 full rows and 3 registers in the last.
  ASSERT_EQ(table->rowCount(), 13);
  const QRect viewport = table->viewport()->rect();
  for (int column : {0, 9}) {
    // Both ends of the last row lie inside the viewport, and so does the first cell.
    EXPECT_TRUE(viewport.contains(table->CellRect(12, column))) << "column " << column;
  }
  EXPECT_TRUE(viewport.contains(table->CellRect(0, 0)));
  EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
  // Cell (12, 5) is the value of register 62.
  ASSERT_TRUE(driver.DoubleClickCell(view, permission_id::kTable, 12, 5));
  const QWidget* editor = view.Control(permission_id::kEditor);
  ASSERT_TRUE(editor->isVisible());
  // The editor is at most 4 pixels lower than its size hint, so its text fits.
  EXPECT_GE(editor->height(), editor->sizeHint().height() - 4) << "the editor is too low for its text";
}

TEST_F(RegisterViewTest, ConnectingFromTheViewLeavesTheMainDialogConnected) {
  CPermission& view = Open();
  // The view has its own port list and Connect button. A connection made there is mirrored into
  // the main dialog.
  ASSERT_TRUE(driver.Select(view, pid::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(view, pid::kConnect));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.Text(pid::kConnect) == "Disconnect"; }, kWaitMs));
  EXPECT_TRUE(view.IsEnabled(pid::kSet));
  EXPECT_TRUE(view.IsEnabled(pid::kConnect));
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Disconnect");
  EXPECT_FALSE(dlg->IsEnabled(logic::id::kPort));
  EXPECT_EQ(dlg->Text(logic::id::kPort), sim.PortPath());
  for (int button : kMainOperations) EXPECT_TRUE(dlg->IsEnabled(button));

  // A second click disconnects, and both dialogs return to the unconnected state.
  ASSERT_TRUE(driver.Click(view, pid::kConnect));
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(view.Text(pid::kConnect), "Connect");
  EXPECT_FALSE(view.IsEnabled(pid::kSet));
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  EXPECT_TRUE(dlg->IsEnabled(logic::id::kPort));
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(RegisterViewTest, ConnectFailuresOfTheView) {
  CPermission& view = Open();
  // A path that cannot be opened is added to the view's list. The failure box names it in
  // brackets.
  view.AddString(pid::kPort, "/nonexistent/ttyKV");
  ASSERT_TRUE(driver.Select(view, pid::kPort, "/nonexistent/ttyKV"));
  ASSERT_TRUE(driver.Click(view, pid::kConnect));
  EXPECT_EQ(BoxTexts(), Strings{"Failed to open the serial port[/nonexistent/ttyKV]!"});

  driver.ClearBoxes();
  // The board stays silent on item 0x0001 for three attempts, so the port opens but no board
  // answers.
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x0001, 0, 3);
  ASSERT_TRUE(driver.Select(view, pid::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(view, pid::kConnect));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !driver.Boxes().empty(); }, kWaitMs));
  EXPECT_EQ(BoxTexts(), Strings{"Can not find RF Burner!"});
  // After the failed search, both dialogs are left unconnected and ready to try again.
  EXPECT_EQ(view.Text(pid::kConnect), "Connect");
  EXPECT_TRUE(view.IsEnabled(pid::kConnect));
  EXPECT_TRUE(view.IsEnabled(pid::kPort));
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
}

TEST_F(RegisterViewTest, EditedValuesAreWrittenAsTyped) {
  Connect();
  CPermission& view = Open();
  EXPECT_EQ(view.Text(pid::kConnect), "Disconnect");
  EXPECT_EQ(view.Text(pid::kPort), sim.PortPath());
  EXPECT_FALSE(view.IsEnabled(pid::kPort));

  struct Case {
    const char* typed;
    std::uint8_t written;
  };
  // Hex without a prefix and with "0x" are both accepted: "5A" gives 0x5A and "0x7" gives 0x07.
  for (const Case& c : {Case{"5A", 0x5A}, Case{"0x7", 0x07}}) {
    // reg07: row 1, value column 5.
    ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, 1, 5));
    ASSERT_TRUE(view.IsShown(pid::kEditor));
    ASSERT_TRUE(driver.Retype(view, pid::kEditor, c.typed));
    // Leaving the editor closes it and stores the text as typed, both in the cell and in Values().
    ASSERT_TRUE(driver.Leave(view, pid::kEditor));
    EXPECT_FALSE(view.IsShown(pid::kEditor));
    EXPECT_EQ(driver.CellText(view, pid::kTable, 1, 5), c.typed);
    EXPECT_EQ(view.Values()[7], c.typed);

    sim.ClearLog();
    PressOnView(view, pid::kSet);
    const auto written = LastRegisterWrite();
    ASSERT_EQ(written.size(), 63u);
    // Register 7 of the 63-byte write carries the typed byte.
    EXPECT_EQ(written[7], c.written) << c.typed;
    EXPECT_EQ(Seen().back(), "02 0004=01");
  }
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(view.Text(pid::kSet), "SET");
  EXPECT_TRUE(view.IsEnabled(pid::kSet));
  EXPECT_TRUE(view.IsEnabled(pid::kConnect));
  EXPECT_TRUE(view.IsEnabled(pid::kMode));
}

TEST_F(RegisterViewTest, ValueTypedThatIsNotOneByteIsNeverWritten) {
  Connect();
  CPermission& view = Open();
  // Each of these is refused: not hex, empty, three digits, above 0xFF, negative, and a stray
  // letter.
  for (const char* typed : {"zz", "", "15A", "0x1FF", "-1", "5Z"}) {
    ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, 1, 5));
    ASSERT_TRUE(driver.Retype(view, pid::kEditor, typed));
    ASSERT_TRUE(driver.Leave(view, pid::kEditor));
    sim.ClearLog();
    driver.ClearBoxes();
    PressOnView(view, pid::kSet);
    // The check runs before any request, so nothing reaches the board. The box names the register.
    EXPECT_TRUE(sim.Requests().empty()) << typed;
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"reg07 has no valid value, nothing was sent! "});
    EXPECT_EQ(driver.Boxes()[0].caption, "Wrong");
    EXPECT_TRUE(view.IsEnabled(pid::kSet));
    EXPECT_EQ(driver.CellText(view, pid::kTable, 1, 5), typed);  // shown as typed, not as some byte
  }
  // The view stays usable: a number typed in its place goes out.
  ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, 1, 5));
  ASSERT_TRUE(driver.Retype(view, pid::kEditor, "3C"));
  ASSERT_TRUE(driver.Leave(view, pid::kEditor));
  driver.ClearBoxes();
  PressOnView(view, pid::kSet);
  EXPECT_EQ(LastRegisterWrite().at(7), 0x3C);
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(RegisterViewTest, DoubleClicksThatOpenNoEditorStillSwitchTheCrcToTheValues) {
  CPermission& view = Open();
  const struct {
    int row, column;
  } cells[] = {{0, 0}, {3, 4}, {12, 7}, {12, 9}, {13, 1}};
  for (const auto& cell : cells) {
    ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, cell.row, cell.column));
    EXPECT_FALSE(view.IsShown(pid::kEditor)) << cell.row << "," << cell.column;
  }
  // From the first double click on, label 1172 shows the table's values and
  // the main dialog's label is left alone.
  view.SetRegisterCell(0, 1, "0x77");
  view.ReadListBack();
  dlg->SetText(logic::id::kCrc, "CRC:");
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.Text(pid::kCrc) == ValuesCrc(view); }, kWaitMs));
  // The 250 ms pump gives the timers time to tick again; neither label may change.
  platform::TestDriver::Pump(250);
  EXPECT_EQ(view.Text(pid::kCrc), ValuesCrc(view));
  EXPECT_EQ(dlg->Text(logic::id::kCrc), "CRC:");
}

TEST_F(RegisterViewTest, ReadAndReadOtpFillTheTableAndTheCrc) {
  Connect();
  boardsim::BoardModel model = sim.Model();
  // Chip and OTP get different values (a*3+1 and 0xF0-a), so a READ and a READ OTP can be told
  // apart by the table.
  for (std::size_t a = 0; a < 63; ++a) {
    model.chip[a] = static_cast<std::uint8_t>(a * 3 + 1);
    model.otp[a] = static_cast<std::uint8_t>(0xF0 - a);
  }
  sim.SetModel(model);
  CPermission& view = Open();
  ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, 0, 0));  // the CRC label follows the values

  PressOnView(view, pid::kRead);
  // READ sends the mode frame with mode 03, then reads the registers with prefix 01.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "01 regs"}));
  for (int a = 0; a < 63; ++a) {
    EXPECT_EQ(driver.CellText(view, pid::kTable, a / 5, (a % 5) * 2 + 1), Hex2(a * 3 + 1)) << a;
  }
  const std::string crc = ValuesCrc(view);
  EXPECT_EQ(view.CrcText(), crc);
  EXPECT_EQ(view.Text(pid::kCrc), crc);
  // A read also sets the main dialog's CRC label.
  EXPECT_EQ(dlg->Text(logic::id::kCrc), crc);
  EXPECT_EQ(view.Text(pid::kRead), "READ");

  sim.ClearLog();
  ASSERT_TRUE(driver.Select(view, pid::kMode, "Burn"));
  PressOnView(view, pid::kReadOtp);
  // READ OTP uses mode 01 before reading.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "01 regs"}));
  // Register 62 of the OTP holds 0xF0-62 = 0xB2.
  EXPECT_EQ(driver.CellText(view, pid::kTable, 12, 5), Hex2(0xF0 - 62));
  EXPECT_EQ(view.Text(pid::kReadOtp), "READ OTP");
  EXPECT_TRUE(driver.Boxes().empty());
}

// A reply that names every register with status 0 but carries no values
// reads nothing: it is sent again, then the receive failure is told, and the
// table keeps what it showed.
TEST_F(RegisterViewTest, AReadReplyWithoutValuesReadsNothing) {
  Connect();
  CPermission& view = Open();
  // Reads all 63 value cells, laid out as in the table test.
  const auto values = [&] {
    Strings cells;
    for (int a = 0; a < 63; ++a) cells.push_back(driver.CellText(view, pid::kTable, a / 5, (a % 5) * 2 + 1));
    return cells;
  };
  const Strings before = values();
  AddFault(boardsim::BoardFault::Kind::kNoValues, 0x1000, 0, 3);

  PressOnView(view, pid::kRead);
  // The mode frame goes once, and the read is sent three times before the failure is told.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "01 regs", "01 regs", "01 regs"}));
  EXPECT_EQ(BoxTexts(), Strings{"接受数据失败!"});
  EXPECT_EQ(values(), before);
}

TEST_F(RegisterViewTest, BurnAndDownloadFromTheView) {
  Connect();
  CPermission& view = Open();
  ASSERT_TRUE(driver.Select(view, pid::kMode, "Burn"));
  driver.AnswerBox(platform::kIdYes);
  PressOnView(view, pid::kBurnOtp);
  const Strings seen = Seen();
  // The burn sends four items: mode frame, registers, 0x0004=01 and the CRC.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], "02 0014=23 0003=01");
  EXPECT_EQ(seen[2], "02 0004=01");
  EXPECT_EQ(BoxTexts(), (Strings{"One Time Programmable, do you want to continue? ", "Success!"}));
  EXPECT_TRUE(sim.Model().otpBurned);

  sim.ClearLog();
  driver.ClearBoxes();
  ASSERT_TRUE(driver.Select(view, pid::kMode, "Offline"));
  PressOnView(view, pid::kDownload);
  // A download with the view's default ID mode starts with 0x002E=00.
  EXPECT_EQ(Seen().front(), "02 002E=00");
  EXPECT_EQ(Seen().back(), "02 0004=04");
  EXPECT_EQ(BoxTexts(), Strings{"Download Success!"});
  EXPECT_EQ(view.Text(pid::kDownload), "DOWNLOAD");

  sim.ClearLog();
  ASSERT_TRUE(driver.Select(view, pid::kMode, "Online"));
  PressOnView(view, pid::kSendOnce);
  EXPECT_EQ(Seen(), Strings{"02 002D=01"});
}

// The view opens only from settings that may be sent: a typo in a field
// not left is refused with its "Warning" and a typo in the field holding the
// keyboard by that field's own check; the main dialog stays, the keyboard in
// the field. Opened, its table and its CRC are of one image through the
// refreshes, and its own values go out as the table shows them, no READ first.
TEST_F(RegisterViewTest, OpensOnlyFromSettingsThatMayBeSentAndSendsItsOwnTable) {
  namespace pg = logic::pages::id;
  Connect();
  platform::Dialog& basic = *dlg->packetPages()->pages[0];
  // "ZZ" is typed into Code1 and the field is not left.
  ASSERT_TRUE(driver.Retype(basic, pg::kCode1, "ZZ"));
  const auto opened = [&] {
    driver.ClearBoxes();
    EXPECT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
    platform::TestDriver::Pump();
    return View().isVisible();
  };
  EXPECT_FALSE(opened());
  ASSERT_EQ(BoxTexts(), Strings{"Code1 must be a hexadecimal number from 0 to F!"});
  EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
  // The warning belongs to the main dialog, and the bad text stays in the field.
  EXPECT_EQ(driver.Boxes()[0].owner, dlg.get());
  EXPECT_EQ(basic.Text(pg::kCode1), "ZZ");
  // The keyboard is in the field now: its own check comes first.
  ASSERT_EQ(dlg->FocusedControl(), basic.Control(pg::kCode1));
  EXPECT_FALSE(opened());
  EXPECT_EQ(BoxTexts(), Strings{"Code out of range!"});
  // The field's own check resets it to "00", so the third attempt finds valid settings.
  EXPECT_EQ(basic.Text(pg::kCode1), "00");
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->FocusedControl(), basic.Control(pg::kCode1));

  ASSERT_TRUE(opened());
  EXPECT_TRUE(driver.Boxes().empty());
  CPermission& view = View();
  // Counts the timer events the view receives. Waiting for three ticks lets its timers run a few
  // times before the table and the CRC are compared.
  struct TimerTicks : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Timer) ++count;
      return false;
    }
  } ticks;
  view.installEventFilter(&ticks);
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return ticks.count >= 3; }, kWaitMs));
  view.removeEventFilter(&ticks);
  // After the refresh, the table still shows the store's hex texts and both labels show the CRC of
  // the table's values.
  dlg->RefreshRegisters();
  for (int a = 0; a < 63; ++a) {
    EXPECT_EQ(driver.CellText(view, pid::kTable, a / 5, (a % 5) * 2 + 1), context.store().hexText[std::size_t(a)]) << a;
  }
  EXPECT_EQ(view.Text(pid::kCrc), ValuesCrc(view));
  EXPECT_EQ(dlg->Text(logic::id::kCrc), ValuesCrc(view));

  ASSERT_TRUE(driver.DoubleClickCell(view, pid::kTable, 1, 5));  // reg07
  ASSERT_TRUE(driver.Retype(view, pid::kEditor, "5A"));
  ASSERT_TRUE(driver.Leave(view, pid::kEditor));
  driver.AnswerBox(platform::kIdYes);  // BURN OTP's question
  // Each press sends the table as edited in the view; no READ runs first.
  const std::pair<const char*, int> presses[] = {{"Online", pid::kSet}, {"Burn", pid::kBurnOtp}, {"Offline", pid::kDownload}};
  for (const auto& [mode, button] : presses) {
    SCOPED_TRACE(mode);
    sim.ClearLog();
    ASSERT_TRUE(driver.Select(view, pid::kMode, mode));
    PressOnView(view, button);
    const auto written = LastRegisterWrite();
    ASSERT_EQ(written.size(), 63u);
    EXPECT_EQ(written[7], 0x5A);
    // rfind at position 0 returning 0 means the entry starts with "01 ", the read prefix.
    for (const std::string& seen : Seen()) EXPECT_NE(seen.rfind("01 ", 0), 0u) << seen;  // no read
  }
  EXPECT_EQ(BoxTexts(), (Strings{"One Time Programmable, do you want to continue? ", "Success!", "Download Success!"}));
}

TEST_F(RegisterViewTest, PortRemovedDuringAnOperationOfTheView) {
  Connect();
  CPermission& view = Open();
  // A 5-second receive limit keeps the view's SET waiting on the silent board while the port is
  // removed.
  serial::LinkTimings slow = FastLink();
  slow.receiveLimit = 5s;
  link.SetTimings(slow);
  AddFault(boardsim::BoardFault::Kind::kSilence, 0x1000);
  ASSERT_TRUE(driver.Click(view, pid::kSet));
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return sim.Requests().size() == 2; }, kWaitMs));
  Controller().SetPortSources(NoPorts());
  Controller().PollPorts();
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return view.busy == 0; }, kWaitMs));

  const Strings texts = BoxTexts();
  // Two boxes are shown, one of which is the receive failure.
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("接受数据失败!")), 1);
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(view.Text(pid::kSet), "SET");
  EXPECT_EQ(view.Text(pid::kConnect), "Connect");
  EXPECT_TRUE(view.IsEnabled(pid::kConnect));
  EXPECT_TRUE(view.IsEnabled(pid::kPort));
  for (int b : {pid::kSet, pid::kRead, pid::kSendOnce, pid::kBurnOtp, pid::kReadOtp, pid::kDownload}) {
    EXPECT_FALSE(view.IsEnabled(b)) << b;
  }
  // The disconnect also reaches the main dialog, whose operations become locked.
  EXPECT_EQ(dlg->Text(logic::id::kConnect), "Connect");
  for (int button : kMainOperations) EXPECT_FALSE(dlg->IsEnabled(button));
}

TEST_F(RegisterViewTest, ClosingAsksAndOkEndsTheTool) {
  CPermission& view = Open();
  // Escape and Return neither close the view nor ask anything.
  ASSERT_TRUE(driver.Key(view, 0, Qt::Key_Escape));
  ASSERT_TRUE(driver.Key(view, 0, Qt::Key_Return));
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(driver.Boxes().empty());

  // Cancel on the exit question keeps the view and requests no quit.
  driver.AnswerBox(platform::kIdCancel);
  driver.CloseBox(view);
  EXPECT_TRUE(view.isVisible());
  EXPECT_FALSE(platform::QuitPending());
  ASSERT_EQ(BoxTexts(), Strings{"Are you sure to exit?"});
  EXPECT_EQ(driver.Boxes()[0].buttons, platform::BoxButtons::OkCancel);
  // The exit question is OK/Cancel and system modal.
  EXPECT_TRUE(driver.Boxes()[0].systemModal);

  // OK hides the view and leaves a quit pending.
  driver.AnswerBox(platform::kIdOk);
  driver.CloseBox(view);
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(platform::QuitPending());
}

}  // namespace
}  // namespace kv::ui::test
