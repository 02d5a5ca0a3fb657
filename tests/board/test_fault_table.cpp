// Every board operation against every fault of the line and the board, on
// every frame of the operation: the user hears of success only when the board
// holds exactly the view's bytes (or the view holds exactly the board's), is
// told of every refusal, and is asked about a burned chip only when the board
// said so. One suite per operation, so they run side by side also where each
// suite is one process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "BoardTestKit.h"
#include "modeltool/protocol/Operations.h"
#include "modeltool/protocol/Transaction.h"

namespace kv::testkit {
namespace {

using boardsim::BoardFault;
using Image = std::array<std::uint8_t, 63>;
using Strings = std::vector<std::string>;

constexpr std::array<std::uint8_t, 4> kStep{0x02, 0x01, 0x00, 0x00};
const std::vector<std::uint32_t> kIds{0x1A2B3C4D, 0x00000001, 0xFFFFFFFE};

Image Pattern(std::uint8_t seed) {
  Image image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(seed + i * 7);
  return image;
}

const Image kViewImage = Pattern(0x11);
const Image kChipImage = Pattern(0x40);
const Image kOtpImage = Pattern(0x93);

serial::LinkTimings TableTimings() { return FastTimings(); }

// -- operations ------------------------------------------------------------

enum class Op { kSet, kRead, kBurnOtp, kReadOtp, kDownloadStep, kDownloadList, kSendOnce };

struct OperationCase {
  Op op;
  const char* name;
  // An item id of each request of a clean run, in order; no two requests of
  // one operation share it, so a fault finds its frame also when an earlier
  // frame had to be sent again.
  std::vector<std::uint16_t> frames;
};

constexpr std::uint16_t kRegisters = 0x1000;
constexpr std::uint16_t kChunk1 = 1;

const OperationCase kOperations[] = {
    {Op::kSet, "Set", {kv::frames::ITEM_CHIP_CODE, kRegisters, kv::frames::ITEM_CRC, kv::frames::ITEM_ACTION}},
    {Op::kRead, "Read", {kv::frames::ITEM_CHIP_CODE, kRegisters}},
    {Op::kBurnOtp, "BurnOtp", {kv::frames::ITEM_CHIP_CODE, kRegisters, kv::frames::ITEM_ACTION, kv::frames::ITEM_CRC}},
    {Op::kReadOtp, "ReadOtp", {kv::frames::ITEM_CHIP_CODE, kRegisters}},
    {Op::kDownloadStep, "DownloadStep",
     {kv::frames::ITEM_ID_MODE, kv::frames::ITEM_ID_STEP, kv::frames::ITEM_CHIP_CODE, kRegisters, kv::frames::ITEM_CRC,
      kv::frames::ITEM_ACTION}},
    {Op::kDownloadList, "DownloadList",
     {kv::frames::ITEM_ID_MODE, kChunk1, kv::frames::ITEM_CHIP_CODE, kRegisters, kv::frames::ITEM_CRC,
      kv::frames::ITEM_ACTION}},
    {Op::kSendOnce, "SendOnce", {kv::frames::ITEM_SEND_ONCE}},
};

// -- faults ----------------------------------------------------------------

enum class Expect {
  kSuccess,         // recoverable: success unless the board itself refused something
  kStatusMessage,   // the status's message alone
  kBurnedQuestion,  // the burned-chip question alone (answered No)
  kReceiveFailure,  // the receive-failure box alone
};

struct FaultCase {
  const char* name;
  BoardFault fault;
  Expect expect;
};

BoardFault Make(BoardFault::Kind kind, std::uint8_t status = 0, Bytes bytes = {}, int times = 1) {
  BoardFault fault;
  fault.kind = kind;
  fault.status = status;
  fault.bytes = std::move(bytes);
  fault.times = times;
  return fault;
}

std::vector<FaultCase> Faults() {
  using K = BoardFault::Kind;
  BoardFault partial = Make(K::kPartial);
  partial.partialBytes = 7;
  BoardFault cutAtHead = Make(K::kPartial);
  cutAtHead.partialBytes = 3;  // "BB 02 00": announces a 192-byte frame
  BoardFault late = Make(K::kLate);
  late.delay = TableTimings().receiveLimit * 3 / 2;  // the request has been sent again
  return {
      {"SilenceOnce", Make(K::kSilence), Expect::kSuccess},
      {"SilenceAlways", Make(K::kSilence, 0, {}, 3), Expect::kReceiveFailure},
      {"Status1", Make(K::kStatus, 1), Expect::kStatusMessage},
      {"Status2", Make(K::kStatus, 2), Expect::kStatusMessage},
      {"Status3", Make(K::kStatus, 3), Expect::kStatusMessage},
      {"Status4", Make(K::kStatus, 4), Expect::kStatusMessage},
      {"Status5", Make(K::kStatus, 5), Expect::kBurnedQuestion},
      {"Status6", Make(K::kStatus, 6), Expect::kStatusMessage},
      {"Status9", Make(K::kStatus, 9), Expect::kSuccess},  // unknown: ignored
      {"Garbage", Make(K::kGarbage, 0, Hex("00 7F BB 13 00 01 BB FF FF 55 0D 0A")), Expect::kSuccess},
      {"StrayHead", Make(K::kGarbage, 0, Hex("BB")), Expect::kSuccess},
      {"NoiseAndStrayHead", Make(K::kGarbage, 0, Hex("00 BB")), Expect::kSuccess},
      {"PartialFrame", partial, Expect::kSuccess},
      {"PartialFrameAtItsHead", cutAtHead, Expect::kSuccess},
      {"LateReply", late, Expect::kSuccess},
      {"DuplicateReply", Make(K::kDuplicate), Expect::kSuccess},
      {"ReplyToAnotherRequest", Make(K::kOtherReply), Expect::kSuccess},
      // Frames that answer no item of the request confirm nothing: the
      // receive goes on, or the request is sent again.
      {"EmptyReplyFirst", Make(K::kEmptyFirst), Expect::kSuccess},
      {"EmptyReplyInstead", Make(K::kReplace, 0, Hex("BB 02 00 00 55")), Expect::kSuccess},
      {"EmptyReplyAlways", Make(K::kReplace, 0, Hex("BB 02 00 00 55"), 3), Expect::kReceiveFailure},
      {"EmptyReplyAheadOfRefusal", Make(K::kEmptyFirst, 1), Expect::kStatusMessage},
      {"CutReplyFirst", Make(K::kCutFirst), Expect::kSuccess},
      {"CutReplyInstead", Make(K::kCut), Expect::kSuccess},
      {"CutReplyAheadOfRefusal", Make(K::kCutFirst, 4), Expect::kStatusMessage},
      {"CutReplyAheadOfBurnedChip", Make(K::kCutFirst, 5), Expect::kBurnedQuestion},
      {"PortVanishes", Make(K::kVanish), Expect::kReceiveFailure},
  };
}

struct Case {
  OperationCase operation;
  int frame;  // the request the fault hits, from 0
  FaultCase fault;
};

bool IsRead(Op op) { return op == Op::kRead || op == Op::kReadOtp; }

// The cases of one operation: each operation is a suite of its own, so that a
// build running one process per suite still runs the operations side by side.
std::vector<Case> CasesOf(Op operation) {
  std::vector<Case> cases;
  for (const OperationCase& op : kOperations) {
    if (op.op != operation) continue;
    for (int frame = 0; frame < static_cast<int>(op.frames.size()); ++frame) {
      for (const FaultCase& fault : Faults()) {
        // A register reply of an unknown status is passed over and carries no
        // value: a read answered so leaves the view as it was, by design.
        if (IsRead(op.op) && fault.fault.kind == BoardFault::Kind::kStatus && fault.fault.status > 6) {
          continue;
        }
        cases.push_back({op, frame, fault});
      }
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return "Frame" + std::to_string(info.param.frame) + "_" + info.param.fault.name;
}

// -- the test --------------------------------------------------------------

const Strings kFailureTexts = {
    "Fail! ",
    "NO RESPONSE TIMEOUT! ",
    "This function is not supported in this version! ",
    "Not connected to the burning chip! ",
    "The chip does not match the configuration! ",
    std::string(protocol::kReceiveFailedText),
    std::string(protocol::kBurnedQuestionText),
};

bool Contains(const Strings& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class FaultTable : public BoardTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    link.SetTimings(TableTimings());
    BoardTest::SetUp();
    boardsim::BoardModel model = sim.Model();
    model.chip = kChipImage;
    model.otp = kOtpImage;
    sim.SetModel(model);
    listPath_ = ::testing::TempDir() + "/kv-fault-ids-" + std::to_string(::getpid()) + ".txt";
    std::ofstream list(listPath_);
    for (const std::uint32_t id : kIds) {
      char line[32];
      std::snprintf(line, sizeof line, "%08X; id\n", id);
      list << line;
    }
  }
  void TearDown() override { std::filesystem::remove(listPath_); }

  void Run(Op op) {
    switch (op) {
      case Op::kSet: protocol::DoSet(ctx, view); break;
      case Op::kRead: protocol::DoRead(ctx, view); break;
      case Op::kBurnOtp:
        view.modeListBurn = true;
        protocol::DoBurnOtp(ctx, view);
        break;
      case Op::kReadOtp: protocol::DoReadOtp(ctx, view); break;
      case Op::kDownloadStep:
        ctx.ids = protocol::IdSettings{core::IDMODE_STEP, kStep, {}};
        protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode);
        break;
      case Op::kDownloadList:
        ctx.ids = protocol::IdSettings{core::IDMODE_CUSTOM, {}, listPath_};
        protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode);
        break;
      case Op::kSendOnce: protocol::DoSendOnce(ctx, view); break;
    }
  }

  Image Cells() {
    Image image{};
    for (std::size_t a = 0; a < 63; ++a) {
      const std::string& text = view.Cell(a, 1);
      image[a] = static_cast<std::uint8_t>(std::stoul(text.substr(2), nullptr, 16));
    }
    return image;
  }

  // What the user must see after a clean run, and whether the board (or the
  // view) holds what it must.
  Strings SuccessTexts(Op op) const {
    switch (op) {
      case Op::kBurnOtp: return {std::string(protocol::kSuccessText)};
      case Op::kDownloadStep:
      case Op::kDownloadList: return {"Download Success!"};
      default: return {};
    }
  }
  bool Done(Op op, const boardsim::BoardModel& board) {
    switch (op) {
      case Op::kSet: return board.chip == kViewImage && board.applies > 0;
      case Op::kRead: return Cells() == kChipImage;
      case Op::kBurnOtp: return board.otpBurned && board.otp == kViewImage;
      case Op::kReadOtp: return Cells() == kOtpImage;
      case Op::kDownloadStep:
        return board.offlineImage == kViewImage && board.downloads > 0 && board.idMode == 1 &&
               board.idStep == kStep;
      case Op::kDownloadList:
        return board.offlineImage == kViewImage && board.downloads > 0 && board.idMode == 2 &&
               board.idList == kIds;
      case Op::kSendOnce: return board.sendOnceCount > 0;
    }
    return false;
  }
  // Statuses the board answered with, fault statuses included.
  std::vector<std::uint8_t> BoardStatuses() const {
    std::vector<std::uint8_t> statuses;
    for (const boardsim::SimExchange& e : sim.Log()) {
      statuses.insert(statuses.end(), e.statuses.begin(), e.statuses.end());
    }
    return statuses;
  }

  TableView view{kViewImage};
  std::string listPath_;
};

TEST_P(FaultTable, SuccessOnlyWithTheRightBytesAndEveryRefusalTold) {
  const Case& c = GetParam();
  BoardFault fault = c.fault.fault;
  fault.itemId = c.operation.frames[static_cast<std::size_t>(c.frame)];
  sim.AddFault(fault);

  Run(c.operation.op);

  const Strings texts = ui.Texts();
  const boardsim::BoardModel board = sim.Model();
  const std::vector<std::uint8_t> statuses = BoardStatuses();
  const bool refused = std::any_of(statuses.begin(), statuses.end(),
                                   [](std::uint8_t s) { return s >= 1 && s <= 6; });
  const bool burnedSaid = std::find(statuses.begin(), statuses.end(), 5) != statuses.end();
  const bool failed = std::any_of(texts.begin(), texts.end(),
                                  [](const std::string& t) { return Contains(kFailureTexts, t); });
  const Strings success = SuccessTexts(c.operation.op);
  SCOPED_TRACE("boxes: " + ::testing::PrintToString(texts));

  // Either success with the right bytes, or a failure the user is told of;
  // never a success message beside a failure.
  if (failed) {
    EXPECT_FALSE(Contains(texts, std::string(protocol::kSuccessText)));
    EXPECT_FALSE(Contains(texts, "Download Success!"));
  } else {
    EXPECT_EQ(texts, success);
    EXPECT_TRUE(Done(c.operation.op, board)) << "success announced but the bytes are not there";
  }
  if (!burnedSaid) {
    EXPECT_FALSE(Contains(texts, std::string(protocol::kBurnedQuestionText)));
  }

  switch (c.fault.expect) {
    case Expect::kSuccess:
      // A request sent again may be refused by the board itself (a second
      // apply of a burn finds the chip burned); then a failure is right.
      if (!refused) {
        EXPECT_FALSE(failed) << "a fault the link recovers from ended the operation";
      }
      break;
    case Expect::kStatusMessage:
      EXPECT_EQ(texts, Strings{std::string(protocol::StatusMessage(fault.status))});
      break;
    case Expect::kBurnedQuestion:
      EXPECT_EQ(texts, Strings{std::string(protocol::kBurnedQuestionText)});
      break;
    case Expect::kReceiveFailure:
      EXPECT_EQ(texts, Strings{std::string(protocol::kReceiveFailedText)});
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Set, FaultTable, ::testing::ValuesIn(CasesOf(Op::kSet)), CaseName);
INSTANTIATE_TEST_SUITE_P(Read, FaultTable, ::testing::ValuesIn(CasesOf(Op::kRead)), CaseName);
INSTANTIATE_TEST_SUITE_P(BurnOtp, FaultTable, ::testing::ValuesIn(CasesOf(Op::kBurnOtp)), CaseName);
INSTANTIATE_TEST_SUITE_P(ReadOtp, FaultTable, ::testing::ValuesIn(CasesOf(Op::kReadOtp)), CaseName);
INSTANTIATE_TEST_SUITE_P(DownloadStep, FaultTable, ::testing::ValuesIn(CasesOf(Op::kDownloadStep)), CaseName);
INSTANTIATE_TEST_SUITE_P(DownloadList, FaultTable, ::testing::ValuesIn(CasesOf(Op::kDownloadList)), CaseName);
INSTANTIATE_TEST_SUITE_P(SendOnce, FaultTable, ::testing::ValuesIn(CasesOf(Op::kSendOnce)), CaseName);

}  // namespace
}  // namespace kv::testkit
