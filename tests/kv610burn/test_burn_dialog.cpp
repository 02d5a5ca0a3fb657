// The burn dialog through the test driver against the simulated KV610 board.
#include <array>
#include <thread>

#include "BurnFixture.h"
#include "kv610/link/BurnItems.h"
#include "tools/boardsim/BoardSim.h"

namespace kv::kv610::test {
namespace {

using Kind = boardsim::Kv610Fault::Kind;

TEST_F(BurnTest, OpensWithThePortsAndTheRateTable) {
  EXPECT_EQ(driver.Items(*dlg, id::kPort), std::vector<std::string>{sim.PortPath()});
  EXPECT_EQ(dlg->Text(id::kPort), sim.PortPath());
  EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
  EXPECT_FALSE(driver.Visible(*dlg, id::kCellEdit));
  const char* rows[][4] = {{"1", "100", "200", "300"}, {"2", "100", "200", "300"}, {"", "", "", ""}, {"", "", "", ""}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(driver.CellText(*dlg, id::kRateList, r, c), rows[r][c]) << r << c;
  }
  // The main dialog waits while the burn dialog shows.
  EXPECT_FALSE(main.isEnabled());
  EXPECT_TRUE(dlg->isEnabled());
}

TEST_F(BurnTest, ProbeOfEitherKindConnects) {
  for (const auto kind : {boardsim::Kv610Kind::kTransmitter, boardsim::Kv610Kind::kReceiver}) {
    boardsim::Kv610Board board = sim.Board();
    board.config.kind = kind;
    sim.SetBoard(board);
    Connect();
    EXPECT_FALSE(driver.Enabled(*dlg, id::kPort));
    EXPECT_TRUE(driver.Enabled(*dlg, id::kConnect));
    EXPECT_TRUE(link.IsConnected());
    ASSERT_TRUE(driver.Click(*dlg, id::kConnect));  // Disconnect
    EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
    EXPECT_FALSE(link.IsConnected());
    EXPECT_TRUE(driver.Enabled(*dlg, id::kPort));
  }
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(BurnTest, NoKv610DeviceDisconnectsWithItsMessage) {
  // A silent board, then a model tool's programming board (probe data 6).
  AddFault(Kind::kSilence, {}, 3);
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
  EXPECT_EQ(dlg->Text(id::kConnect), "Connecting");
  for (int button : {id::kConnect, id::kRead, id::kBurn, id::kPort}) EXPECT_FALSE(driver.Enabled(*dlg, button));
  WaitIdle();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请连接KV610发射器或者接收器"});
  EXPECT_EQ(driver.Boxes().at(0).caption, "提示");
  EXPECT_EQ(driver.Boxes().at(0).owner, dlg.get());
  EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
  EXPECT_FALSE(link.IsConnected());
  for (int button : {id::kConnect, id::kRead, id::kBurn, id::kPort}) EXPECT_TRUE(driver.Enabled(*dlg, button));

  boardsim::BoardSim modelBoard;
  ASSERT_TRUE(modelBoard.Start());
  serial::PortListSources sources = Sources();
  sources.extraPorts = modelBoard.PortPath();
  dlg.reset();
  driver.ClearBoxes();
  dlg = std::make_unique<CPelcor_Burn>(link, &main);
  dlg->SetPortSources(sources);
  dlg->Create();
  Press(id::kConnect);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请连接KV610发射器或者接收器"});
  EXPECT_FALSE(link.IsConnected());
}

TEST_F(BurnTest, ConnectWithoutAPortOrOnABadOne) {
  dlg->SetCurSel(id::kPort, -1);
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"请选择串口号!"});
  EXPECT_EQ(driver.Boxes().at(0).caption, "提示");

  driver.ClearBoxes();
  dlg->ResetContent(id::kPort);
  dlg->AddString(id::kPort, "/nonexistent/ttyUSB9");
  dlg->SetCurSel(id::kPort, 0);
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"打开串口失败[/nonexistent/ttyUSB9]!"});
  EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
  EXPECT_TRUE(driver.Enabled(*dlg, id::kConnect));
  EXPECT_TRUE(driver.Enabled(*dlg, id::kPort));
}

TEST_F(BurnTest, ReadFillsFrequencyAndCrystal) {
  boardsim::Kv610Board board = sim.Board();
  board.config.frequencyWord = boardsim::FrequencyWord(480.5);
  sim.SetBoard(board);
  Connect();
  ASSERT_TRUE(driver.Click(*dlg, id::kRead));
  // One exchange at a time: nothing else can start while it runs.
  for (int button : {id::kConnect, id::kRead, id::kBurn}) EXPECT_FALSE(driver.Enabled(*dlg, button)) << button;
  WaitIdle();
  EXPECT_EQ(dlg->Text(id::kFrequency), "480");
  EXPECT_EQ(dlg->Text(id::kXtal), "26");
  EXPECT_TRUE(driver.Boxes().empty());
  for (int button : {id::kConnect, id::kRead, id::kBurn}) EXPECT_TRUE(driver.Enabled(*dlg, button)) << button;
  EXPECT_EQ(dlg->Text(id::kConnect), "Disconnect");
  ASSERT_EQ(sim.Requests().size(), 1u);
  const auto seen = boardsim::ParseSimFrame(sim.Requests()[0]);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->cmd, 0x01);
  std::vector<std::uint16_t> ids;
  for (const auto& item : seen->items) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{0x0007, 0x0052, 0x001B, 0x0053, 0x0054}));
}

TEST_F(BurnTest, ReadFailures) {
  struct Case {
    const char* name;
    boardsim::Kv610Fault fault;
    std::vector<std::string> boxes;
    std::string frequency;  // what the Frequency edit shows after
  };
  auto fault = [](Kind kind, std::optional<std::uint16_t> item = {}, int times = 1) {
    boardsim::Kv610Fault f;
    f.kind = kind;
    f.itemId = item;
    f.times = times;
    return f;
  };
  boardsim::Kv610Fault refused = fault(Kind::kStatus, 0x001B);
  refused.status = 1;
  boardsim::Kv610Fault shortItem = fault(Kind::kShortItem, 0x0007);
  shortItem.count = 3;
  boardsim::Kv610Fault strayFrame = fault(Kind::kTrailing);
  strayFrame.bytes = {0xBB, 0x01, 0x00, 0x00, 0x55};
  boardsim::Kv610Fault garbage = fault(Kind::kGarbage);
  garbage.bytes = {0x00, 0x7F, 0xBB, 0x13, 0x00, 0x01};
  const Case cases[] = {
      {"a rate item refused: the frequency still shows", refused, {"查询失败，请重试！"}, "433"},
      {"frequency item of three bytes: no answer, sent again", shortItem, {}, "433"},
      {"a stray empty frame behind the reply is passed over", strayFrame, {}, "433"},
      {"garbage ahead of the reply", garbage, {}, "433"},
      {"silent board", fault(Kind::kSilence, {}, 3), {"接受数据失败，请确保已连接设备！"}, ""},
  };
  Connect();
  for (const Case& c : cases) {
    dlg->SetText(id::kFrequency, "");
    driver.ClearBoxes();
    sim.AddFault(c.fault);
    link.SetTimings(c.fault.kind == Kind::kSilence ? FastLink() : Patient());
    Press(id::kRead);
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    for (const auto& box : driver.Boxes()) EXPECT_EQ(box.caption, "错误") << c.name;
    EXPECT_EQ(dlg->Text(id::kFrequency), c.frequency) << c.name;
  }
  // Not connected: the exchange fails at once, with that message only.
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
  driver.ClearBoxes();
  Press(id::kRead);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"接受数据失败，请确保已连接设备！"});
}

TEST_F(BurnTest, BurnSendsTheItemsTheBoardStores) {
  Connect();
  driver.Retype(*dlg, id::kFrequency, "1A3");
  driver.Retype(*dlg, id::kXtal, "26");
  // Deviation of row 0 edited in place.
  ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 0, 2));
  ASSERT_TRUE(driver.Visible(*dlg, id::kCellEdit));
  EXPECT_EQ(dlg->Text(id::kCellEdit), "200");
  driver.Retype(*dlg, id::kCellEdit, "150");
  driver.Leave(*dlg, id::kCellEdit);
  EXPECT_EQ(driver.CellText(*dlg, id::kRateList, 0, 2), "150");
  EXPECT_FALSE(driver.Visible(*dlg, id::kCellEdit));

  Press(id::kBurn);
  EXPECT_TRUE(driver.Boxes().empty());
  ASSERT_EQ(sim.Requests().size(), 1u);
  EXPECT_EQ(sim.Requests()[0],
            (std::vector<std::uint8_t>{0xBB, 0x02, 0x00, 0x1F, 0x00, 0x07, 0x00, 0x07, 0xFF, 0xA3, 0x00, 0x00,
                                       0x06, 0x00, 0x52, 0xFF, 0x1A, 0x00, 0x06, 0x00, 0x1B, 0xFF, 0x96, 0x00,
                                       0x06, 0x00, 0x53, 0xFF, 0x2C, 0x00, 0x06, 0x00, 0x54, 0xFF, 0x00, 0x55}));
  const boardsim::Kv610Board board = sim.Board();
  EXPECT_EQ(board.frequencyWritten, (std::vector<std::uint8_t>{0xA3, 0x00}));
  EXPECT_EQ(board.xtalWritten, 26);
  EXPECT_EQ(board.listAWritten, 150);
  EXPECT_EQ(board.listBWritten, 44);
  EXPECT_EQ(board.listCWritten, 0);

  // A device that echoes the values written has answered all the same: one
  // send, no message.
  boardsim::Kv610Board echoing = sim.Board();
  echoing.config.echoWrites = true;
  sim.SetBoard(echoing);
  sim.ClearLog();
  Press(id::kBurn);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(sim.Requests().size(), 1u);

  // A refused item is a failure; a reply that lacks items answers nothing,
  // so a board that only ever sends that has not replied.
  boardsim::Kv610Fault refused;
  refused.kind = Kind::kStatus;
  refused.itemId = 0x0053;
  refused.status = 1;
  sim.AddFault(refused);
  Press(id::kBurn);
  boardsim::Kv610Fault empty;
  empty.kind = Kind::kReplace;
  empty.bytes = {0xBB, 0x02, 0x00, 0x00, 0x55};
  empty.times = 3;
  sim.AddFault(empty);
  Press(id::kBurn);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"设置失败，请重试！", "接受数据失败，请确保已连接设备！"}));
  // What a write's reply carries never changes the typed frequency.
  EXPECT_EQ(dlg->Text(id::kFrequency), "1A3");
}

// A typo in a typed text BURN sends never reaches the board: a "Warning"
// names the field, no frame goes out, the text stays, and the keyboard is on
// the field (the cell editor over row 1's deviation). What the texts take
// goes out as the number they show.
TEST_F(BurnTest, ATypoNeverReachesTheBoard) {
  Connect();
  struct Case {
    int field;  // id::kFrequency, id::kXtal, or id::kCellEdit for row 1's deviation
    const char* typed;
    const char* named;
  };
  const Case cases[] = {
      {id::kXtal, "ZZ", "XTAL Frequency"},        {id::kXtal, "-1", "XTAL Frequency"},
      {id::kXtal, "300", "XTAL Frequency"},       {id::kXtal, "12abc", "XTAL Frequency"},
      {id::kXtal, "", "XTAL Frequency"},          {id::kXtal, "26.5", "XTAL Frequency"},
      {id::kXtal, "1e1", "XTAL Frequency"},       {id::kCellEdit, "200.5", "Deviation of row 1"},
      {id::kFrequency, "ZZ", "Frequency"},        {id::kFrequency, "-1", "Frequency"},
      {id::kFrequency, "", "Frequency"},          {id::kFrequency, "1A3G", "Frequency"},
      {id::kFrequency, "12345", "Frequency"},     {id::kCellEdit, "12abc", "Deviation of row 1"},
      {id::kCellEdit, "256", "Deviation of row 1"}, {id::kCellEdit, "-1", "Deviation of row 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    driver.Retype(*dlg, id::kFrequency, c.field == id::kFrequency ? c.typed : "1A3");
    driver.Retype(*dlg, id::kXtal, c.field == id::kXtal ? c.typed : "26");
    ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 0, 2));
    driver.Retype(*dlg, id::kCellEdit, c.field == id::kCellEdit ? c.typed : "150");
    driver.Leave(*dlg, id::kCellEdit);
    Press(id::kBurn);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
    EXPECT_EQ(driver.Boxes()[0].owner.data(), dlg.get());
    EXPECT_EQ(driver.Boxes()[0].text.rfind(std::string(c.named) + " must be ", 0), 0u) << driver.Boxes()[0].text;
    EXPECT_TRUE(sim.Requests().empty());
    if (c.field == id::kCellEdit) {
      EXPECT_EQ(driver.CellText(*dlg, id::kRateList, 0, 2), c.typed);
      EXPECT_TRUE(driver.Visible(*dlg, id::kCellEdit));
      EXPECT_EQ(dlg->Text(id::kCellEdit), c.typed);
    } else {
      EXPECT_EQ(dlg->Text(c.field), c.typed);
    }
    EXPECT_EQ(dlg->focusWidget(), dlg->Control(c.field));
    if (c.field == id::kCellEdit) driver.Leave(*dlg, id::kCellEdit);
    driver.ClearBoxes();
  }
  // Taken, as the whole number shown, with row 1's deviation typed into the
  // cell editor and not left: BURN leaves the editor first, as a click
  // elsewhere would, so the board gets what the cell then shows.
  link.SetTimings(Patient());
  const struct {
    const char* xtal;
    const char* deviation;
    int xtalSent;
    int deviationSent;
  } taken[] = {{"26", "150", 26, 150}, {"26.0", "200.0", 26, 200}, {"30.000000", "150.", 30, 150}, {" 30 ", "0", 30, 0}};
  for (const auto& t : taken) {
    SCOPED_TRACE(t.xtal);
    sim.ClearLog();
    driver.Retype(*dlg, id::kFrequency, "1A3");
    driver.Retype(*dlg, id::kXtal, t.xtal);
    ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 0, 2));
    driver.Retype(*dlg, id::kCellEdit, t.deviation);
    ASSERT_EQ(dlg->focusWidget(), dlg->Control(id::kCellEdit));
    Press(id::kBurn);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(sim.Requests().size(), 1u);
    EXPECT_EQ(sim.Board().xtalWritten, t.xtalSent);
    EXPECT_EQ(sim.Board().listAWritten, t.deviationSent);
    EXPECT_EQ(driver.CellText(*dlg, id::kRateList, 0, 2), t.deviation);
    EXPECT_FALSE(driver.Visible(*dlg, id::kCellEdit));
  }
}

// A READ that went unanswered, whose reply comes only once the next BURN has
// gone out, on a device that stays silent to the BURN: the READ's reply
// (the same items, status 0, the words read) is no answer to the write.
TEST_F(BurnTest, AReadsLateReplyNeverConfirmsABurn) {
  Connect();
  dlg->SetText(id::kFrequency, "1A3");
  dlg->SetText(id::kXtal, "26");
  AddFault(Kind::kSilence, {}, 3);
  Press(id::kRead);
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"接受数据失败，请确保已连接设备！"});
  driver.ClearBoxes();
  // The READ gave up on a silent board, which may not have taken its last
  // send yet on a busy machine: the log starts over once it has.
  ASSERT_TRUE(sim.WaitForRequests(3, std::chrono::milliseconds(platform::TestDriver::kHangGuardMs)));
  sim.ClearLog();

  boardsim::Kv610Fault lateRead;
  lateRead.kind = Kind::kEarlierReply;
  std::array<std::uint8_t, kRequestBufferSize> read{};
  lateRead.bytes.assign(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(
                                                         kv::frames::EncodeFrame(ReadRequest(), read)));
  sim.AddFault(lateRead);
  AddFault(Kind::kSilence, {}, 2);
  Press(id::kBurn);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"接受数据失败，请确保已连接设备！"});
  EXPECT_EQ(sim.Requests().size(), 3u) << "the write goes out again after the stale reply";
  const boardsim::Kv610Board board = sim.Board();
  EXPECT_TRUE(board.frequencyWritten.empty());
  EXPECT_FALSE(board.xtalWritten.has_value());
  EXPECT_EQ(dlg->Text(id::kFrequency), "1A3");
  EXPECT_EQ(dlg->Text(id::kXtal), "26");
}

// The previous probe on this port was answered late, and its second send is
// answered later still, after the user has disconnected and connected the
// same port again: that reply is the old probe's, not this board's, and the
// new probe goes out only once the line has been quiet for the wait.
TEST_F(BurnTest, ReconnectToTheSamePortWaitsOutAnEarlierProbesLateReply) {
  // A stray byte ends the first send's read; its reply comes only once the
  // probe has been sent again, and answers that send. The board holds the
  // second send's reply until the port has been opened again.
  boardsim::Kv610Fault lateFirst;
  lateFirst.kind = Kind::kUntilNextRequest;
  lateFirst.bytes = {0x00};
  sim.AddFault(lateFirst);
  AddFault(Kind::kHeld);
  AddFault(Kind::kSilence, {}, 3);
  link.SetTimings(Patient());
  Press(id::kConnect);
  ASSERT_EQ(dlg->Text(id::kConnect), "Disconnect");
  ASSERT_TRUE(sim.WaitForRequests(2, std::chrono::milliseconds(platform::TestDriver::kHangGuardMs)));
  sim.ClearLog();

  // The wait is far longer than the few steps from the first connect to the
  // reconnect take, also on a busy machine; the silent probes end soon.
  const std::chrono::milliseconds quiet = 2000ms;
  LinkTimings timings = FastLink();
  timings.quietBeforeSend = quiet;
  link.SetTimings(timings);
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));  // Disconnect
  ASSERT_EQ(dlg->Text(id::kConnect), "Connect");
  const auto reconnected = std::chrono::steady_clock::now();
  ASSERT_TRUE(driver.Click(*dlg, id::kConnect));
  sim.ReleaseHeld();  // the port is open again: the second send's reply comes now
  WaitIdle();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请连接KV610发射器或者接收器"});
  EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
  EXPECT_FALSE(link.IsConnected());
  const std::vector<boardsim::SimExchange> log = sim.Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(log[0].taken - reconnected), quiet)
      << "the new probe went out before the line had been quiet for the wait";
}

TEST_F(BurnTest, CellEditorColumns) {
  ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 1, 1));
  ASSERT_TRUE(driver.Visible(*dlg, id::kCellEdit));
  driver.Retype(*dlg, id::kCellEdit, "999");
  // The Modulation column hides the editor without taking its text.
  ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 1, 3));
  EXPECT_FALSE(driver.Visible(*dlg, id::kCellEdit));
  driver.Leave(*dlg, id::kCellEdit);
  EXPECT_EQ(driver.CellText(*dlg, id::kRateList, 1, 1), "100");
  // The Number column opens nothing.
  ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 0, 0));
  EXPECT_FALSE(driver.Visible(*dlg, id::kCellEdit));
  // An empty row's cell can be filled.
  ASSERT_TRUE(driver.DoubleClickCell(*dlg, id::kRateList, 3, 2));
  driver.Retype(*dlg, id::kCellEdit, "5");
  driver.Leave(*dlg, id::kCellEdit);
  EXPECT_EQ(driver.CellText(*dlg, id::kRateList, 3, 2), "5");
}

TEST_F(BurnTest, UnpluggingMidExchange) {
  Connect();
  const auto start = std::chrono::steady_clock::now();
  StartSilentRead();
  sim.Stop();  // the adapter is pulled: its port goes away
  WaitIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"串口已被移除，请插入串口再试一次!"});
  EXPECT_EQ(dlg->Text(id::kConnect), "Connect");
  EXPECT_FALSE(link.IsConnected());
  EXPECT_TRUE(driver.Enabled(*dlg, id::kPort));
  EXPECT_TRUE(driver.Items(*dlg, id::kPort).empty());
}

TEST_F(BurnTest, ClosingCutsARunningExchangeShort) {
  Connect();
  StartSilentRead();
  const auto start = std::chrono::steady_clock::now();
  driver.CloseBox(*dlg);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_FALSE(link.IsConnected());
  WaitIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(driver.Boxes().empty());

  // Esc while an exchange runs: hidden, and the exchange ends too.
  link.SetTimings(FastLink());
  dlg = Open();
  Connect();
  StartSilentRead();
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_Escape));
  EXPECT_FALSE(dlg->isVisible());
  WaitIdle();
  EXPECT_TRUE(driver.Boxes().empty());

  // Destroyed (the tool closing) while an exchange runs: the worker ends first.
  link.SetTimings(FastLink());
  dlg = Open();
  Connect();
  StartSilentRead();
  const auto destroyed = std::chrono::steady_clock::now();
  dlg.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 1s);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_TRUE(main.isEnabled());
}

TEST_F(BurnTest, ReopenedWhileConnectedShowsDisconnect) {
  Connect();
  // Esc closes the dialog and leaves the link as it is.
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_Escape));
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(link.IsConnected());
  dlg = Open();
  EXPECT_EQ(dlg->Text(id::kConnect), "Disconnect");
  EXPECT_EQ(dlg->Text(id::kPort), sim.PortPath());
  EXPECT_FALSE(driver.Enabled(*dlg, id::kPort));
  Press(id::kRead);
  EXPECT_EQ(dlg->Text(id::kFrequency), "433");
  // The close box disconnects.
  driver.CloseBox(*dlg);
  EXPECT_FALSE(link.IsConnected());
  EXPECT_TRUE(main.isEnabled());
}

}  // namespace
}  // namespace kv::kv610::test
