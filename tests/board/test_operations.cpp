/*
 * Tests run the protocol operations against a simulated board and a recording UI from
 * BoardTestKit. The operations are set, read, OTP read and burn, the three download variants,
 * send-once and the custom ID list. A test sets up the board model or queues faults in sim, then
 * calls one protocol entry point with ctx and a TableView. It then checks the frames the board saw
 * (Seen() or Requests()), the boxes and progress the ui recorded, the board's memory afterwards,
 * and store.opOk. store.opOk links the transactions: the failures shown here leave it at 0, and a
 * transaction started at 0 sends nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "BoardTestKit.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/BoardSteps.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/protocol/IdList.h"
#include "modeltool/protocol/Operations.h"
#include "modeltool/protocol/Transaction.h"

namespace kv::testkit {
namespace {

using boardsim::BoardFault;
using protocol::BoxAnswer;
using protocol::DownloadVariant;
using Strings = std::vector<std::string>;

// Fills the 63 registers with 0x40 + i*5, truncated to a byte. For example, i = 62 gives 374,
// stored as 0x76.
std::array<std::uint8_t, 63> SampleImage() {
  std::array<std::uint8_t, 63> image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x40 + i * 5);
  return image;
}

// Builds the Seen() text expected for the CRC write, item 0005, with the image's 16-bit CRC as
// four upper-case hex digits.
std::string CrcItem(const std::array<std::uint8_t, 63>& image) {
  char text[32];
  std::snprintf(text, sizeof text, "02 0005=%04X", core::Crc16Registers(image));
  return text;
}

// The label the operations put into view.crcText and ui.mainCrc after a set or read.
std::string CrcLabel(const std::array<std::uint8_t, 63>& image) {
  return protocol::CrcText(core::Crc16Registers(image));
}

class OperationTest : public BoardTest {
 protected:
  // The chip on the board holds values other than the sample image's.
  boardsim::BoardModel ChipHoldsOtherValues() {
    // Writes 0xFF - i into each chip register. 0x40 + 5i == 0xFF - i would need 6i == 0xBF mod
    // 256, which cannot hold because 6i is even. So every register differs from SampleImage, and a
    // read can be told apart from the sample.
    boardsim::BoardModel model = sim.Model();
    for (std::size_t i = 0; i < 63; ++i) model.chip[i] = static_cast<std::uint8_t>(0xFF - i);
    sim.SetModel(model);
    return model;
  }

  // The view is built from this image, so the register frame of a set carries these bytes unless a
  // test edits cells.
  std::array<std::uint8_t, 63> image = SampleImage();
  TableView view{image};
};

TEST_F(OperationTest, SetSendsModeRegistersCrcApply) {
  protocol::DoSet(ctx, view);
  // The order is mode item 0014/0003 with mode 03, then the 63 register items, then the CRC, then
  // apply 0004=01.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs", CrcItem(image), "02 0004=01"}));
  const auto requests = sim.Requests();
  // Request 1 is the register frame; its items carry the image in register order, one byte each.
  const auto registers = boardsim::ParseSimFrame(requests.at(1));
  for (std::size_t i = 0; i < 63; ++i) EXPECT_EQ(registers->items[i].data, Bytes{image[i]});
  EXPECT_EQ(sim.Model().chip, image);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(view.crcText, CrcLabel(image));
  EXPECT_EQ(ui.mainCrc, CrcLabel(image));
  EXPECT_EQ(store.opOk.load(), 1);
}

TEST_F(OperationTest, SetWritesWhatTheViewHoldsAsTyped) {
  // Cells hold text as a user typed it; the set must parse "0x7" with a single digit and "C3" with
  // no prefix as hex.
  view.Cell(0x07, 1) = "0x5a";
  view.Cell(0x08, 1) = "0x7";
  view.Cell(0x09, 1) = "C3";  // no "x": the whole text
  protocol::DoSet(ctx, view);
  const auto chip = sim.Model().chip;
  EXPECT_EQ(chip[0x07], 0x5A);
  EXPECT_EQ(chip[0x08], 0x07);
  EXPECT_EQ(chip[0x09], 0xC3);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(OperationTest, EveryFailingStatusShowsItsMessageAndStopsTheOperation) {
  const std::pair<std::uint8_t, std::string> cases[] = {
      {1, "Fail! "},
      {2, "NO RESPONSE TIMEOUT! "},
      {3, "This function is not supported in this version! "},
      {4, "Not connected to the burning chip! "},
      {6, "The chip does not match the configuration! "},
  };
  // The log and the boxes are cleared per case so that each status is judged on its own frames.
  // The fault hits the op-mode item, so nothing after the first frame may be sent.
  for (const auto& [status, text] : cases) {
    sim.ClearLog();
    ui.boxes.clear();
    AddFault(BoardFault::Kind::kStatus, kv::frames::ITEM_OP_MODE, status);
    protocol::DoSet(ctx, view);
    EXPECT_EQ(Seen(), Strings{"02 0014=23 0003=03"}) << int{status};
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, text);
    // Every failing status gives the same presentation: caption "Wrong", system modal, warning
    // icon. The operation also leaves opOk at 0.
    EXPECT_EQ(ui.boxes[0].caption, "Wrong");
    EXPECT_TRUE(ui.boxes[0].systemModal);
    EXPECT_EQ(ui.boxes[0].icon, protocol::BoxIcon::kWarning);
    EXPECT_EQ(store.opOk.load(), 0);
  }
}

TEST_F(OperationTest, OnlyTheFirstFailingItemIsReported) {
  BoardFault fault;
  fault.kind = BoardFault::Kind::kReplace;
  fault.itemId = 0x1000;
  // Registers 0x00, 0x01, 0x02 answer 0, 1, 4 (a reply may stop early).
  fault.bytes = Hex("BB 02 00 0F 00 05 10 00 00 00 05 10 01 01 00 05 10 02 04 55");
  // Statuses 1 and 4 both fail, but only the first (status 1, "Fail! ") is shown. Two requests
  // mean the CRC and apply frames were never sent.
  sim.AddFault(fault);
  protocol::DoSet(ctx, view);
  EXPECT_EQ(ui.Texts(), Strings{"Fail! "});
  EXPECT_EQ(sim.Requests().size(), 2u);
}

TEST_F(OperationTest, RepliesWithNothingToJudgeAreAccepted) {
  // RunTransaction sends nothing while opOk is 0, so it is set first. The end check shows that
  // these replies leave it at 1.
  store.opOk = 1;
  const Bytes replies[] = {
      Hex("BB 02 00 05 00 05 00 2D 09 55"),                    // status 9
      Hex("BB 02 00 0A 00 05 00 2D 00 00 00 00 00 00 55"),     // second item of length 0
  };
  // Both replies carry nothing the code can judge as a failure: an unknown status, or an empty
  // second item. Each counts as done on its first send, so two transactions give two requests and
  // no resend.
  for (const Bytes& reply : replies) {
    BoardFault fault;
    fault.kind = BoardFault::Kind::kReplace;
    fault.bytes = reply;
    sim.AddFault(fault);
    EXPECT_EQ(protocol::RunTransaction(ctx, &view, protocol::SendOnceFrame()),
              protocol::TransactionResult::kDone);
  }
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(store.opOk.load(), 1);
  EXPECT_EQ(sim.Requests().size(), 2u);
}

TEST_F(OperationTest, RepliesThatConfirmNothingAreNotTheReply) {
  store.opOk = 1;
  struct Case {
    const char* name;
    Bytes reply;
  };
  const Case cases[] = {
      {"no items", Hex("BB 02 00 00 55")},
      {"the item runs past the end", Hex("BB 02 00 05 00 06 00 2D 00 55")},
      {"the item of another request", Hex("BB 02 00 05 00 05 00 04 00 55")},
  };
  for (const Case& c : cases) {
    sim.ClearLog();
    BoardFault fault;
    fault.kind = BoardFault::Kind::kReplace;
    fault.bytes = c.reply;
    // times = 3 covers the first send and both resends. The three requests show a reply that
    // confirms nothing is treated as no reply and retried, then reported once with
    // kReceiveFailedText.
    fault.times = 3;
    sim.AddFault(fault);
    EXPECT_EQ(protocol::RunTransaction(ctx, &view, protocol::SendOnceFrame()), protocol::TransactionResult::kFailed)
        << c.name;
    EXPECT_EQ(ui.Texts(), Strings{std::string(protocol::kReceiveFailedText)}) << c.name;
    EXPECT_EQ(sim.Requests().size(), 3u) << c.name;
    ui.boxes.clear();
    // The failed transaction leaves opOk changed, so it is reset for the next case.
    store.opOk = 1;
  }
}

TEST_F(OperationTest, ClearedAbortFlagSkipsSilently) {
  store.opOk = 0;
  EXPECT_EQ(protocol::RunTransaction(ctx, &view, protocol::SendOnceFrame()),
            protocol::TransactionResult::kFailed);
  // The pause lets any frame sent in the background reach the sim's log before the log is checked
  // for emptiness.
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(sim.Requests().empty());
  EXPECT_TRUE(ui.boxes.empty());
}

// (A read register answered without its value byte makes the whole reply no
// answer: AReadReplyWithoutValuesIsSentAgain.)
TEST_F(OperationTest, RegisterRepliesLandInTheirCells) {
  store.opOk = 1;
  BoardFault fault;
  fault.kind = BoardFault::Kind::kReplace;
  // 0x3E = 0x11, 0x07 = 0x22, 0x41 = 0x33 (no such row).
  fault.bytes = Hex("BB 01 00 12 00 06 10 3E 00 11 00 06 10 07 00 22 00 06 10 41 00 33 55");
  sim.AddFault(fault);
  const kv::frames::S_ProtocolFrame read = kv::frames::MakeFrame(
      kv::frames::CMD_READ, {kv::frames::MakeItem(0x103E), kv::frames::MakeItem(0x1007), kv::frames::MakeItem(0x1041)});
  // Reply values are written only to the rows the view has for those registers. 0x41 has no row,
  // so exactly two cells are written.
  EXPECT_EQ(protocol::RunTransaction(ctx, &view, read), protocol::TransactionResult::kDone);
  EXPECT_EQ(view.cells[12][5], "0x11");
  EXPECT_EQ(view.cells[1][5], "0x22");
  EXPECT_EQ(view.cellWrites, 2);
}

// A reply that names every register with status 0 but carries no values reads
// nothing: sent again, then the receive failure, and the table as it was
// (once only: the fault table's NoValuesOnce reads the values on the retry).
TEST_F(OperationTest, AReadReplyWithoutValuesIsSentAgain) {
  const auto cells = view.cells;
  BoardFault always;
  always.kind = BoardFault::Kind::kNoValues;
  always.itemId = 0x1000;
  // Three times covers the send and both resends of the read frame. The read then fails, with the
  // cells as they were and opOk at 0.
  always.times = 3;
  sim.AddFault(always);
  protocol::DoRead(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "01 regs", "01 regs", "01 regs"}));
  EXPECT_EQ(ui.Texts(), Strings{"接受数据失败!"});
  EXPECT_EQ(view.cells, cells);
  EXPECT_EQ(store.opOk.load(), 0);
}

TEST_F(OperationTest, ReadFillsTheTableAndShowsTheCrcOfWhatWasRead) {
  const boardsim::BoardModel model = ChipHoldsOtherValues();
  // A view with no cells shows that the read fills the table itself, as "0x%02X" text per
  // register.
  TableView empty;
  protocol::DoRead(ctx, empty);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "01 regs"}));
  for (std::size_t i = 0; i < 63; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", model.chip[i]);
    EXPECT_EQ(empty.Cell(i, 1), text);
  }
  EXPECT_EQ(empty.crcText, CrcLabel(model.chip));
  EXPECT_EQ(ui.mainCrc, CrcLabel(model.chip));
}

TEST_F(OperationTest, ReadOtpReadsTheBurnedArea) {
  boardsim::BoardModel model = sim.Model();
  model.otp = image;
  sim.SetModel(model);
  TableView empty;
  protocol::DoReadOtp(ctx, empty);
  // OTP operations use mode 01 where set and read use 03.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "01 regs"}));
  EXPECT_EQ(empty.crcText, CrcLabel(image));
}

TEST_F(OperationTest, BurnOtpFromAViewInBurnAppliesAndSaysSuccess) {
  view.modeListBurn = true;
  protocol::DoBurnOtp(ctx, view);
  // From a view in burn mode, apply (0004=01) comes before the CRC frame, the reverse of a set.
  // Success is reported under the caption "Note".
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "02 regs", "02 0004=01", CrcItem(image)}));
  ASSERT_EQ(ui.Texts(), Strings{"Success!"});
  EXPECT_EQ(ui.boxes[0].caption, "Note");
  EXPECT_TRUE(sim.Model().otpBurned);
  EXPECT_EQ(sim.Model().otp, image);
}

TEST_F(OperationTest, BurnOtpFromTheMainDialogAppliesWithoutAMessage) {
  // With burnFlag, as from the main dialog, the same frames are sent but no box is shown.
  view.burnFlag = true;
  protocol::DoBurnOtp(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "02 regs", "02 0004=01", CrcItem(image)}));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(sim.Model().otp, image);
}

TEST_F(OperationTest, BurnedChipAnsweredNoStopsWithoutSending) {
  boardsim::BoardModel model = sim.Model();
  model.otpBurned = true;
  sim.SetModel(model);
  view.burnFlag = true;
  // No answer is queued for the question, so this test expects it to end as No. The burn stops
  // after the register write, with opOk 0 and the OTP area unchanged.
  protocol::DoBurnOtp(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "02 regs"}));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "Has been burned, do you want to continue? ");
  EXPECT_EQ(ui.boxes[0].caption, "Warning");
  EXPECT_EQ(ui.boxes[0].buttons, protocol::BoxButtons::kYesNo);
  EXPECT_EQ(store.opOk.load(), 0);
  EXPECT_NE(sim.Model().otp, image);
}

TEST_F(OperationTest, BurnedChipAnsweredYesSendsTheContinueFrame) {
  boardsim::BoardModel model = sim.Model();
  model.otpBurned = true;
  sim.SetModel(model);
  view.burnFlag = true;
  // The queued Yes makes the third request the continue frame; the OTP area then takes the image.
  ui.answers.push_back(BoxAnswer::kYes);
  protocol::DoBurnOtp(ctx, view);
  const auto requests = sim.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2], Hex("BB 02 00 06 00 06 00 04 FF 03 55"));
  EXPECT_EQ(ui.Texts(), (Strings{"Has been burned, do you want to continue? ", "Success!"}));
  EXPECT_EQ(sim.Model().otp, image);
  EXPECT_EQ(store.opOk.load(), 0);  // the CRC frame is not sent
}

TEST_F(OperationTest, DownloadFromTheRegisterView) {
  protocol::DoDownload(ctx, view, DownloadVariant::kRegisterView);
  // The download first sends the ID mode 002E=00, then mode 02, the registers, the CRC, and apply
  // 0004=04. Its success box has no icon and is not system modal.
  EXPECT_EQ(Seen(), (Strings{"02 002E=00", "02 0014=23 0003=02", "02 regs", CrcItem(image), "02 0004=04"}));
  ASSERT_EQ(ui.Texts(), Strings{"Download Success!"});
  EXPECT_EQ(ui.boxes[0].caption, "Note");
  EXPECT_EQ(ui.boxes[0].icon, protocol::BoxIcon::kNone);
  EXPECT_FALSE(ui.boxes[0].systemModal);
  EXPECT_EQ(sim.Model().offlineImage, image);
  EXPECT_EQ(sim.Model().downloads, 1);
}

TEST_F(OperationTest, DownloadWithStepIds) {
  store.idMode = core::IDMODE_STEP;
  // The four step bytes go out in this order in item 002F, right after ID mode 01.
  store.idStepValue = {0x02, 0x01, 0x00, 0x00};
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(Seen(), (Strings{"02 002E=01", "02 002F=02010000", "02 0014=23 0003=02", "02 regs",
                             CrcItem(image), "02 0004=04"}));
  EXPECT_EQ(ui.Texts(), Strings{"Download Success!"});
}

TEST_F(OperationTest, DownloadWithUnchangedAndUnknownIdModes) {
  store.idMode = core::IDMODE_NO_CHANGE;
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(Seen().front(), "02 002E=00");
  // No-change sends ID mode 00 and then the same four frames as the register-view download.
  EXPECT_EQ(Seen().size(), 5u);
  sim.ClearLog();
  // An ID mode the code does not know sends nothing at all. The pause lets a stray frame show up
  // before the check.
  store.idMode = 7;
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(sim.Requests().empty());
}

TEST_F(OperationTest, CustomBurnWritesTheHeaderValues) {
  std::array<std::uint8_t, 63> custom{};
  for (std::size_t i = 0; i < 63; ++i) {
    custom[i] = static_cast<std::uint8_t>(i);
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(i));
    // The custom burn takes its register values from store.customText rather than the view, here
    // the bytes 0x00 to 0x3E.
    store.customText[i] = text;
  }
  view.crcText = "CRC: 0x0000";
  protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
  // No ID mode frame is sent, and the CRC is that of the custom values.
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=02", "02 regs", CrcItem(custom), "02 0004=04"}));
  EXPECT_EQ(sim.Model().offlineImage, custom);
  // The custom burn leaves both CRC labels as they were.
  EXPECT_EQ(view.crcText, "CRC: 0x0000");
  EXPECT_TRUE(ui.mainCrc.empty());
}

TEST_F(OperationTest, SendOnceSendsOneFrame) {
  protocol::DoSendOnce(ctx, view);
  // Exactly one frame is sent, and the sim counts it once.
  EXPECT_EQ(sim.Requests(), std::vector<Bytes>{Hex("BB 02 00 06 00 06 00 2D FF 01 55")});
  EXPECT_EQ(sim.Model().sendOnceCount, 1);
}

TEST_F(OperationTest, EveryOperationOnADisconnectedLinkShowsOneReceiveFailure) {
  link.DisconnectPort();
  // Gives the custom burn register text to send, so it reaches the link like the other operations.
  store.customText.fill("0x11");
  const std::vector<std::function<void()>> operations = {
      [&] { protocol::DoSet(ctx, view); },
      [&] { protocol::DoRead(ctx, view); },
      [&] { protocol::DoBurnOtp(ctx, view); },
      [&] { protocol::DoReadOtp(ctx, view); },
      [&] { protocol::DoDownload(ctx, view, DownloadVariant::kRegisterView); },
      [&] { protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode); },
      [&] { protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn); },
      [&] { protocol::DoSendOnce(ctx, view); },
  };
  // Every operation, whatever its frame count, shows exactly one box: the receive failure, with no
  // caption or icon and not system modal.
  for (std::size_t i = 0; i < operations.size(); ++i) {
    ui.boxes.clear();
    operations[i]();
    ASSERT_EQ(ui.boxes.size(), 1u) << i;
    EXPECT_EQ(ui.boxes[0].text, "接受数据失败!");
    EXPECT_EQ(ui.boxes[0].icon, protocol::BoxIcon::kNone);
    EXPECT_FALSE(ui.boxes[0].systemModal);
    EXPECT_TRUE(ui.boxes[0].caption.empty());
  }
}

TEST_F(OperationTest, SurplusReplyIsNotJudgedAsTheNextReply) {
  // The mode reply comes twice; the register write's own reply says no chip.
  AddFault(BoardFault::Kind::kDuplicate, kv::frames::ITEM_OP_MODE);
  AddFault(BoardFault::Kind::kStatus, 0x1000, 4);
  protocol::DoSet(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs"}));
  EXPECT_EQ(ui.Texts(), Strings{"Not connected to the burning chip! "});
}

// The reply of a READ (the same register items, status 0, the values read)
// that lands on SET's register write ahead of the board's own answer, a
// refusal: the values read do not answer a write, the refusal does.
TEST_F(OperationTest, AReadReplyAheadOfAWritesRefusalIsNotItsAnswer) {
  ChipHoldsOtherValues();
  TableView readInto;
  // A real read against a chip with other values captures a genuine read reply: the same register
  // items, status 0, with values.
  protocol::DoRead(ctx, readInto);
  ASSERT_TRUE(ui.boxes.empty());
  const Bytes readReply = sim.Log().back().reply;

  boardsim::BoardConfig pulled;
  pulled.chipPresent = false;
  // A board with no chip refuses the write. kGarbage puts the captured read reply ahead of that
  // refusal on the register write.
  sim.SetModel(boardsim::BoardModel(pulled));
  sim.ClearLog();
  BoardFault staleFirst;
  staleFirst.kind = BoardFault::Kind::kGarbage;
  staleFirst.itemId = 0x1000;
  staleFirst.bytes = readReply;
  sim.AddFault(staleFirst);
  const auto cells = view.cells;
  protocol::DoSet(ctx, view);
  EXPECT_EQ(ui.Texts(), Strings{"Not connected to the burning chip! "});
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs"}));
  // The stale values must not be written into the table, nor the write counted as applied. The
  // refusal's message is what is shown.
  EXPECT_EQ(view.cells, cells) << "values of the read reached the table";
  EXPECT_EQ(sim.Model().applies, 0);
  EXPECT_EQ(store.opOk.load(), 0);
}

TEST_F(OperationTest, PortVanishingMidOperationEndsItWithOneMessage) {
  // The port disappears when the register frame is sent. The operation ends with one receive
  // failure and no further frames.
  AddFault(BoardFault::Kind::kVanish, 0x1000);
  protocol::DoSet(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs"}));
  EXPECT_EQ(ui.Texts(), Strings{"接受数据失败!"});
  // The tool stays usable: the next operation reports the same and no more.
  ui.boxes.clear();
  // A later operation on the now disconnected link reports the same single message, so the failure
  // left no stuck state.
  link.DisconnectPort();
  protocol::DoRead(ctx, view);
  EXPECT_EQ(ui.Texts(), Strings{"接受数据失败!"});
}

TEST_F(OperationTest, DisconnectDuringAnOperationEndsIt) {
  serial::LinkTimings slow = FastTimings();
  // A long receive limit with a silent board would keep DoSet waiting. Only the disconnect can end
  // it within kEventLimit.
  slow.receiveLimit = kLongReceive;
  link.SetTimings(slow);
  AddFault(BoardFault::Kind::kSilence, 0x1000);
  auto running = std::async(std::launch::async, [&] { protocol::DoSet(ctx, view); });
  // Waits until the register frame (request 2) is out, so that the disconnect lands while DoSet
  // waits for its reply.
  ASSERT_TRUE(sim.WaitForRequests(2, kEventLimit));
  link.DisconnectPort();
  ASSERT_EQ(running.wait_for(kEventLimit), std::future_status::ready);
  EXPECT_EQ(ui.Texts(), Strings{"接受数据失败!"});
  EXPECT_EQ(sim.Requests().size(), 2u);
}

// The custom ID list.
class IdListTest : public OperationTest {
 protected:
  // The directory name joins the process id and the test name, so concurrent runs and tests do not
  // share list files.
  void SetUp() override {
    OperationTest::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("kv-idlist-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // Custom ID mode makes a kWithIdMode download read the list at store.idListPath.
    store.idMode = core::IDMODE_CUSTOM;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string WriteList(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    // Binary mode writes the line ends exactly as given, which the line-end tests depend on.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  static std::string Lines(std::size_t count, const char* end = "\n") {
    std::string text;
    char line[32];
    for (std::size_t i = 0; i < count; ++i) {
      // Writes IDs i*7 + 1 as eight hex digits and a semicolon, for example "00000001;",
      // "00000008;".
      std::snprintf(line, sizeof line, "%08zX;%s", i * 7 + 1, end);
      text += line;
    }
    return text;
  }
  // (chunk number, item length) of every ID list frame the board saw.
  std::vector<std::pair<int, std::size_t>> Chunks() const {
    std::vector<std::pair<int, std::size_t>> chunks;
    for (const Bytes& request : sim.Requests()) {
      const auto frame = boardsim::ParseSimFrame(request);
      // ID list frames are command 0x03; their item id is the chunk number. Item length is 5 plus
      // 4 bytes per ID, so 225 IDs give 905.
      if (frame && frame->cmd == 0x03) chunks.emplace_back(frame->items.at(0).id, 5 + frame->items[0].data.size());
    }
    return chunks;
  }
  std::filesystem::path dir;
};

TEST_F(IdListTest, ChunksOf225IdsThenTheRest) {
  store.idListPath = WriteList("226.txt", Lines(226));
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  // 226 IDs split into 225 (905) and 1 (9). The frame is 910 bytes, the 905-byte item plus five
  // bytes of framing.
  EXPECT_EQ(Chunks(), (std::vector<std::pair<int, std::size_t>>{{1, 905}, {2, 9}}));
  EXPECT_EQ(sim.Requests().at(1).size(), 910u);
  const Strings seen = Seen();
  EXPECT_EQ(seen.front(), "02 002E=02");
  EXPECT_EQ(Strings(seen.end() - 4, seen.end()),
            (Strings{"02 0014=23 0003=02", "02 regs", CrcItem(image), "02 0004=04"}));
  const auto ids = sim.Model().idList;
  ASSERT_EQ(ids.size(), 226u);
  EXPECT_EQ(ids[225], 225u * 7 + 1);
  EXPECT_EQ(ui.Texts(), Strings{"Download Success!"});
  // 228 steps: the starting 0, one per line (226), then 100. The last line's own step stays below
  // 100.
  ASSERT_EQ(ui.progress.size(), 228u);  // 0 at the start, a line each, 100
  EXPECT_EQ(ui.progress.front(), 0);
  EXPECT_TRUE(std::is_sorted(ui.progress.begin(), ui.progress.end()));
  EXPECT_LT(ui.progress[226], 100);
  EXPECT_EQ(ui.progress.back(), 100);
}

TEST_F(IdListTest, Exactly225IdsEndWithAnEmptyChunk) {
  store.idListPath = WriteList("225.txt", Lines(225));
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  // A full first chunk is still followed by a chunk with no IDs, of length 5.
  EXPECT_EQ(Chunks(), (std::vector<std::pair<int, std::size_t>>{{1, 905}, {2, 5}}));
}

TEST_F(IdListTest, EmptyFileSendsOneEmptyChunk) {
  store.idListPath = WriteList("empty.txt", "");
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(Chunks(), (std::vector<std::pair<int, std::size_t>>{{1, 5}}));
  // Even an empty list sends chunk 1 with no IDs. The progress goes straight from 0 to 100.
  EXPECT_EQ(ui.progress, (std::vector<int>{0, 100}));
}

TEST_F(IdListTest, LineContentsAndLineEnds) {
  store.idListPath =
      WriteList("mixed.txt", "1A2B3C4D; first\r\n12345678\r\n0x00000102;\n100000000;\r\nFFFF;\r\n");
  ui.answers.push_back(BoxAnswer::kYes);  // go on over the two lines without an ID
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(sim.Model().idList,
            (std::vector<std::uint32_t>{0x1A2B3C4D, 0, 0x102, 0xFFFFFFFF, 0xFFFF}));
  // Progress counts the characters without the line ends.
  const double length = 58;  // bytes of the file
  EXPECT_EQ(ui.progress.at(1), static_cast<int>(15 / length * 100));
}

// CR, LF and CR LF each end a line: the same 300 IDs whichever a list uses,
// or mixes, without a question.
TEST_F(IdListTest, EveryLineEndEndsALine) {
  // Each block restarts at i = 0, so the mixed list holds the same 100 IDs three times.
  const std::string mixed = Lines(100, "\r") + Lines(100, "\n") + Lines(100, "\r\n");
  std::vector<std::uint32_t> expected;
  for (std::size_t i = 0; i < 100; ++i) expected.push_back(static_cast<std::uint32_t>(i * 7 + 1));
  const std::pair<const char*, std::string> lists[] = {
      {"cr", Lines(300, "\r")}, {"lf", Lines(300, "\n")}, {"crlf", Lines(300, "\r\n")},
      {"mixed", mixed}, {"cr-cr-lf-end", Lines(299, "\r") + "0000082E;\r\n"},
  };
  for (const auto& [name, text] : lists) {
    SCOPED_TRACE(name);
    sim.ClearLog();
    ui.boxes.clear();
    ui.progress.clear();
    store.idListPath = WriteList(std::string(name) + ".txt", text);
    protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
    EXPECT_EQ(ui.Texts(), Strings{"Download Success!"});
    const auto ids = sim.Model().idList;
    ASSERT_EQ(ids.size(), 300u);
    if (std::string(name) == "mixed") {
      EXPECT_EQ(std::vector<std::uint32_t>(ids.begin(), ids.begin() + 100), expected);
      EXPECT_EQ(std::vector<std::uint32_t>(ids.begin() + 200, ids.end()), expected);
    } else {
      EXPECT_EQ(ids[299], 299u * 7 + 1);
    }
    // 300 IDs give a full chunk of 225 and a chunk of 75 IDs (5 + 300 = 305).
    EXPECT_EQ(Chunks(), (std::vector<std::pair<int, std::size_t>>{{1, 905}, {2, 305}}));
    // 302 steps: the starting 0, 300 lines, then 100.
    ASSERT_EQ(ui.progress.size(), 302u);
    EXPECT_LT(ui.progress[300], 100);
    EXPECT_EQ(ui.progress.back(), 100);
  }
}

// A list without a final line end: its last line counts its every byte, yet
// the bar shows 100 only once the board took the download.
TEST_F(IdListTest, OneLineWithoutLineEndShows100OnlyAfterTheDownload) {
  store.idListPath = WriteList("one.txt", "1A2B3C4D;");
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(ui.Texts(), Strings{"Download Success!"});
  // The lone line counts all nine bytes, yet is shown as 99. Only the accepted download brings
  // 100.
  EXPECT_EQ(ui.progress, (std::vector<int>{0, 99, 100}));

  for (const std::uint16_t refused : {std::uint16_t{1}, std::uint16_t{0x0004}}) {  // chunk 1, download done
    SCOPED_TRACE(refused);
    sim.ClearLog();
    ui.boxes.clear();
    ui.progress.clear();
    // Item 1 is chunk 1 and item 0x0004 the final download frame. Either refusal stops the bar at
    // 99.
    AddFault(BoardFault::Kind::kStatus, refused, 1);
    protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
    EXPECT_EQ(ui.Texts(), Strings{"Fail! "});
    EXPECT_EQ(ui.progress, (std::vector<int>{0, 99}));
  }
}

// Lines that hold no ID would give chips the IDs 00000000 or FFFFFFFF: the
// whole list is judged before anything is sent, and No sends nothing.
TEST_F(IdListTest, LinesWithoutAnIdAreAskedAboutBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    const char* text;
    const char* question;
    std::vector<std::uint32_t> sentOnYes;
  };
  const Case cases[] = {
      {"no-semicolon", "00000001;\n12345678\n00000003;\n",
       "1 line of the ID list holds no ID or an ID above 32 bits (first: line 2); they would be sent "
       "as 00000000 or FFFFFFFF. Do you want to continue?",
       {1, 0, 3}},
      {"words", "hello;\n00000002;\nworld; x\n12xyz;\n",
       "3 lines of the ID list hold no ID or an ID above 32 bits (first: line 1); they would be sent "
       "as 00000000 or FFFFFFFF. Do you want to continue?",
       {0, 2, 0, 0x12}},
      {"empty-middle-line", "00000001;\r\n\r\n00000003;\r\n",
       "1 line of the ID list holds no ID or an ID above 32 bits (first: line 2); they would be sent "
       "as 00000000 or FFFFFFFF. Do you want to continue?",
       {1, 0, 3}},
      {"33-bit-value", "00000001;\n1FFFFFFFF;\n",
       "1 line of the ID list holds no ID or an ID above 32 bits (first: line 2); they would be sent "
       "as 00000000 or FFFFFFFF. Do you want to continue?",
       {1, 0xFFFFFFFF}},
  };
  for (const Case& c : cases) {
    store.idListPath = WriteList(std::string(c.name) + ".txt", c.text);
    for (const BoxAnswer answer : {BoxAnswer::kNo, BoxAnswer::kYes}) {
      SCOPED_TRACE(std::string(c.name) + (answer == BoxAnswer::kYes ? " Yes" : " No"));
      sim.ClearLog();
      ui.boxes.clear();
      ui.progress.clear();
      // Each list is asked about once and answered No, then Yes. No must leave only the question,
      // no requests, and the progress at 0.
      ui.answers = {answer};
      protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
      ASSERT_FALSE(ui.boxes.empty());
      EXPECT_EQ(ui.boxes[0].text, c.question);
      EXPECT_EQ(ui.boxes[0].caption, "Warning");
      EXPECT_EQ(ui.boxes[0].buttons, protocol::BoxButtons::kYesNo);
      if (answer == BoxAnswer::kNo) {
        EXPECT_TRUE(sim.Requests().empty());
        EXPECT_EQ(ui.progress, std::vector<int>{0});
        EXPECT_EQ(ui.boxes.size(), 1u);
      } else {
        EXPECT_EQ(sim.Model().idList, c.sentOnYes);
        EXPECT_EQ(ui.Texts().back(), "Download Success!");
      }
    }
  }
}

// A list that passes is not asked about and goes as it always did; an empty
// line at its very end is the end of the list, not an ID 0.
TEST_F(IdListTest, AListThatPassesGoesWithoutAQuestion) {
  // The first ID may carry a 0x prefix and spaces before the semicolon. A final empty line ends
  // the list without adding an ID.
  for (const char* text : {"0x1A2B3C4D ; first\r\n00000002;\r\n", "0x1A2B3C4D ; first\n00000002;\n\n"}) {
    sim.ClearLog();
    ui.boxes.clear();
    store.idListPath = WriteList("good.txt", text);
    protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
    EXPECT_EQ(ui.Texts(), Strings{"Download Success!"}) << text;
    // Both IDs of a passing list go in chunk 1 as big-endian four-byte values.
    EXPECT_EQ(Seen().at(1), "03 0001=1A2B3C4D00000002") << text;
  }
}

TEST_F(IdListTest, AListAboveTheSizeLimitIsNotReadAndNothingIsSent) {
  const std::string path = WriteList("huge.txt", "");
  // One byte past kMaxIdListBytes is refused before reading, with nothing sent and the progress
  // left at its starting 0.
  std::filesystem::resize_file(path, protocol::kMaxIdListBytes + 1);  // sparse: no disk used
  store.idListPath = path;
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(ui.Texts(), Strings{std::string(protocol::kIdListTooLargeText)});
  EXPECT_TRUE(sim.Requests().empty());
  EXPECT_EQ(ui.progress, std::vector<int>{0});
}

TEST_F(IdListTest, NoFileToReadAfterTheIdModeFrame) {
  // An empty path, a missing file and a directory all fail. The failure comes after the ID mode
  // frame 002E=02 has gone out.
  const std::string paths[] = {"", (dir / "missing.txt").string(), dir.string()};
  for (const std::string& path : paths) {
    sim.ClearLog();
    ui.boxes.clear();
    store.idListPath = path;
    protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
    EXPECT_EQ(Seen(), Strings{"02 002E=02"}) << path;
    ASSERT_EQ(ui.Texts(), Strings{"No File to Read!"}) << path;
    EXPECT_EQ(ui.boxes[0].caption, "Warning");
    EXPECT_FALSE(ui.boxes[0].systemModal);
  }
}

// A download cut short never ends looking like a success: no line after the
// failure is read, and the bar stays below 100.
TEST_F(IdListTest, AFailureEndsTheListWithTheProgressBelow100) {
  store.idListPath = WriteList("500.txt", Lines(500));
  AddFault(BoardFault::Kind::kStatus, 1, 1);  // chunk 1 refused
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(Seen().size(), 2u);  // ID mode and chunk 1
  EXPECT_EQ(ui.Texts(), Strings{"Fail! "});
  // 226 steps: the starting 0 and the 225 lines of chunk 1. No line after the refusal is read.
  EXPECT_EQ(ui.progress.size(), 226u);  // 0 at the start, the lines of chunk 1, none after
  EXPECT_LT(ui.progress.back(), 100);

  // Refused at the very end (download done): the bar still never shows 100.
  sim.ClearLog();
  ui.boxes.clear();
  ui.progress.clear();
  AddFault(BoardFault::Kind::kStatus, 0x0004, 1);
  protocol::DoDownload(ctx, view, DownloadVariant::kWithIdMode);
  EXPECT_EQ(Seen().back(), "02 0004=04");
  EXPECT_EQ(ui.Texts(), Strings{"Fail! "});
  // 501 steps: the starting 0 and all 500 lines. The refusal of the final frame keeps 100 from
  // ever being shown.
  EXPECT_EQ(ui.progress.size(), 501u);
  EXPECT_LT(ui.progress.back(), 100);
}

}  // namespace
}  // namespace kv::testkit
