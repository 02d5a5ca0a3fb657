// The KV610 link's exchanges (probe, READ, BURN) against every fault of the
// line and the device: a reply counts only when it is this request's own;
// the user hears of success only with the device's own answer (the values it
// holds, or the bytes it stored), of a refusal when it refused, and of no
// reply when nothing of this request came back. One test per case.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kv610/link/BurnItems.h"
#include "kv610/link/Kv610Link.h"
#include "tests/kv610link/Kv610TestKit.h"
#include "tools/boardsim/Kv610Sim.h"

namespace kv::kv610 {
namespace {

using namespace std::chrono_literals;
using boardsim::Kv610Fault;
using test::Bytes;
using Result = kv::frames::ExchangeResult;

enum class Op { kProbe, kRead, kBurn };

constexpr Op kOps[] = {Op::kProbe, Op::kRead, Op::kBurn};

const char* OpName(Op op) {
  switch (op) {
    case Op::kProbe: return "Probe";
    case Op::kRead: return "Read";
    case Op::kBurn: return "Burn";
  }
  return "";
}

// What BURN sends in the case, and what an earlier BURN sent.
const BurnTexts kBurnTexts{"1A3", "26", "150", "44"};
const BurnTexts kEarlierBurnTexts{"7F", "30", "99", "12"};

kv::frames::S_ProtocolFrame Request(Op op, const BurnTexts& texts = kBurnTexts) {
  switch (op) {
    case Op::kProbe: return ProbeRequest();
    case Op::kRead: return ReadRequest();
    case Op::kBurn: return WriteRequest(texts);
  }
  return {};
}

Bytes Encode(std::uint8_t cmd, std::vector<kv::frames::S_ProtocolDataDef> items) {
  for (kv::frames::S_ProtocolDataDef& item : items) item.flag = kv::frames::STATUS_OK;
  const kv::frames::S_ProtocolFrame frame = kv::frames::MakeFrame(cmd, std::move(items));
  std::array<std::uint8_t, kv::frames::kEncodeBufferSize> out{};
  const std::size_t n = kv::frames::EncodeFrame(frame, out);
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)};
}

// A clean frame of another request, behind the case's own reply: a
// receiver's probe answer behind a READ reply would be no harm, so a probe
// gets a read reply behind it, and a read a write's statuses: both pass it
// over. A write gets a read reply of 315 MHz: it has the write's item ids,
// but values where the write's answer has a status alone, so it is passed
// over too.
Bytes OtherRequestsReply(Op op) {
  const auto read = [] {
    return Encode(kv::frames::CMD_READ, {kv::frames::MakeItem(ITEM_FREQUENCY, Bytes{0x13, 0xB0, 0x00, 0x00}),
                                       kv::frames::MakeItem(ITEM_XTAL, Bytes{0x1A, 0x00, 0x00, 0x00}),
                                       kv::frames::MakeItem(ITEM_LIST_A), kv::frames::MakeItem(ITEM_LIST_B),
                                       kv::frames::MakeItem(ITEM_LIST_C)});
  };
  switch (op) {
    case Op::kProbe:
    case Op::kBurn: return read();
    case Op::kRead:
      return Encode(kv::frames::CMD_WRITE, {kv::frames::MakeItem(ITEM_FREQUENCY), kv::frames::MakeItem(ITEM_XTAL),
                                          kv::frames::MakeItem(ITEM_LIST_A), kv::frames::MakeItem(ITEM_LIST_B),
                                          kv::frames::MakeItem(ITEM_LIST_C)});
  }
  return {};
}

// A clean answer to the case's own request with other contents than the
// device's: a receiver's kind, a frequency of 315 MHz, a refused write.
Bytes StaleAnswer(Op op) {
  switch (op) {
    case Op::kProbe: return Encode(kv::frames::CMD_READ, {kv::frames::MakeItem(kv::frames::ITEM_PROBE, Bytes{4})});
    case Op::kRead: return OtherRequestsReply(Op::kBurn);
    case Op::kBurn: {
      Bytes frame = Encode(kv::frames::CMD_WRITE, {kv::frames::MakeItem(ITEM_FREQUENCY), kv::frames::MakeItem(ITEM_XTAL),
                                                 kv::frames::MakeItem(ITEM_LIST_A), kv::frames::MakeItem(ITEM_LIST_B),
                                                 kv::frames::MakeItem(ITEM_LIST_C)});
      frame[8] = 1;  // the first item's status
      return frame;
    }
  }
  return {};
}

// -- faults ------------------------------------------------------------------

enum class Expect {
  kDone,      // the device's own answer: the kind, the values, the bytes stored
  kRefused,   // a failing status: the failure message, nothing shown as read
  kNoReply,   // the receive message (a probe: no KV610 device)
  kPortLost,  // the port went away
};

enum class FaultKind {
  kSilenceOnce,
  kSilenceAlways,
  kStatus,
  kGarbage,
  kTrailingOtherReply,
  kSplit,
  kShortItem,
  kOversize,
  kPartialOnce,
  kPartialAlways,
  kDuplicate,
  kVanish,
  kLate,  // an earlier exchange's reply arrives while this one starts
  // A full read of filler leaves a stale answer of the same shape waiting;
  // the device's own reply to the next send comes after a pause.
  kStaleBehindAFullRead,
  kEchoingDevice,  // a write's reply carries the values written
  kExtraItemAlways,
};

struct FaultCase {
  const char* name;
  FaultKind kind;
  Expect expect;
  // Where the probe fares otherwise than a read and a write.
  std::optional<Expect> probeExpect = std::nullopt;
  // kLate: the kind of the earlier exchange, and whether the device stays
  // silent to this one.
  Op earlier = Op::kProbe;
  bool silentAfter = false;
};

std::vector<FaultCase> Faults() {
  std::vector<FaultCase> faults = {
      {"SilenceOnce", FaultKind::kSilenceOnce, Expect::kDone},
      {"SilenceAlways", FaultKind::kSilenceAlways, Expect::kNoReply},
      {"Status1", FaultKind::kStatus, Expect::kRefused},
      {"GarbageAhead", FaultKind::kGarbage, Expect::kDone},
      {"TrailingReplyOfAnotherRequest", FaultKind::kTrailingOtherReply, Expect::kDone},
      {"SplitByAPause", FaultKind::kSplit, Expect::kDone},
      {"ShortItem", FaultKind::kShortItem, Expect::kDone},
      {"Oversize", FaultKind::kOversize, Expect::kDone},
      {"PartialOnce", FaultKind::kPartialOnce, Expect::kDone},
      {"PartialAlways", FaultKind::kPartialAlways, Expect::kNoReply},
      {"Duplicate", FaultKind::kDuplicate, Expect::kDone},
      {"Vanish", FaultKind::kVanish, Expect::kPortLost},
      {"StaleAnswerBehindAFullRead", FaultKind::kStaleBehindAFullRead, Expect::kDone},
      {"WriteReplyEchoesTheValues", FaultKind::kEchoingDevice, Expect::kDone},
      // A read or write is answered by its items and no more; a probe by its
      // first probe item, whatever follows it.
      {"ExtraItemAlways", FaultKind::kExtraItemAlways, Expect::kNoReply, Expect::kDone},
  };
  static const std::string names[] = {
      "LateProbeReply", "LateReadReply", "LateBurnReply",
      "LateProbeReplyOnSilentDevice", "LateReadReplyOnSilentDevice", "LateBurnReplyOnSilentDevice"};
  for (const bool silent : {false, true}) {
    for (const Op earlier : kOps) {
      const std::size_t index = static_cast<std::size_t>(earlier) + (silent ? 3 : 0);
      faults.push_back({names[index].c_str(), FaultKind::kLate, silent ? Expect::kNoReply : Expect::kDone,
                        std::nullopt, earlier, silent});
    }
  }
  return faults;
}

struct Case {
  Op op;
  FaultCase fault;
};

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Op op : kOps) {
    for (const FaultCase& fault : Faults()) cases.push_back({op, fault});
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(OpName(info.param.op)) + "_" + info.param.fault.name;
}

Kv610Fault Make(Kv610Fault::Kind kind, int times = 1) {
  Kv610Fault fault;
  fault.kind = kind;
  fault.times = times;
  return fault;
}

// The fault of the case as the device plays it for this op.
Kv610Fault DeviceFault(Op op, FaultKind kind) {
  using K = Kv610Fault::Kind;
  switch (kind) {
    case FaultKind::kSilenceOnce: return Make(K::kSilence);
    case FaultKind::kSilenceAlways: return Make(K::kSilence, 3);
    case FaultKind::kStatus: {
      Kv610Fault f = Make(K::kStatus);
      f.status = 1;
      return f;
    }
    case FaultKind::kGarbage: {
      Kv610Fault f = Make(K::kGarbage);
      f.bytes = test::Hex("00 7F BB 13 00 01 55");
      return f;
    }
    case FaultKind::kTrailingOtherReply: {
      Kv610Fault f = Make(K::kTrailing);
      f.bytes = OtherRequestsReply(op);
      return f;
    }
    case FaultKind::kSplit: {
      Kv610Fault f = Make(K::kSplit);
      f.count = 6;
      f.delay = 250ms;  // longer than the byte gap: the read ends in between
      return f;
    }
    case FaultKind::kShortItem: {
      Kv610Fault f = Make(K::kShortItem);
      // The probe's kind byte, or the frequency word cut to three bytes (a
      // write's reply has no data to cut).
      f.itemId = static_cast<std::uint16_t>(op == Op::kProbe ? std::int32_t{kv::frames::ITEM_PROBE} : ITEM_FREQUENCY);
      f.count = op == Op::kProbe ? 0 : 3;
      return f;
    }
    case FaultKind::kOversize: return Make(K::kOversize);
    case FaultKind::kPartialOnce: {
      Kv610Fault f = Make(K::kPartial);
      f.count = 8;
      return f;
    }
    case FaultKind::kPartialAlways: {
      Kv610Fault f = Make(K::kPartial, 3);
      f.count = 8;
      return f;
    }
    case FaultKind::kDuplicate: return Make(K::kDuplicate);
    case FaultKind::kVanish: return Make(K::kVanish);
    case FaultKind::kExtraItemAlways: {
      Kv610Fault f = Make(K::kExtraItem, 3);
      f.bytes = {0x01, 0x02};
      return f;
    }
    case FaultKind::kLate:
    case FaultKind::kStaleBehindAFullRead:
    case FaultKind::kEchoingDevice: break;
  }
  return Make(K::kSilence);
}

// -- the test ----------------------------------------------------------------

struct Outcome {
  Result result = Result::kNoReply;
  int probe = kProbeNoDevice;
  ReplyJudgement judgement;
};

class Kv610FaultTable : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(link.ConnectPort(sim.PortPath()));
  }

  Outcome Exchange(Op op, const BurnTexts& texts = kBurnTexts) {
    const kv::frames::S_ProtocolFrame request = Request(op, texts);
    Outcome outcome;
    kv::frames::S_ProtocolFrame reply;
    outcome.result = link.ExchangeFrame(request, reply);
    if (op == Op::kProbe) {
      outcome.probe = ProbeResult(outcome.result, reply);
    } else if (outcome.result == Result::kReply) {
      outcome.judgement = JudgeReply(request, reply);
    }
    return outcome;
  }

  void SetDevice(boardsim::Kv610Kind kind, double frequencyMhz) {
    boardsim::Kv610Board board = sim.Board();
    board.config.kind = kind;
    board.config.frequencyWord = boardsim::FrequencyWord(frequencyMhz);
    sim.SetBoard(board);
  }

  // The first send is answered by a read's worth of filler and a stale
  // answer behind it, which waits in the driver when the read ends; the
  // second send's own reply comes after a pause longer than the byte gap,
  // so a read that began with the stale answer would end with it. The
  // filler goes out in two writes, so that the read's last byte and the
  // stale answer reach the driver together (the terminal passes a write on
  // in pieces of 2048 bytes), and the byte gap is long, so that a loaded
  // machine's pause between them does not end the first read early.
  Outcome RunWithStaleAnswer(Op op) {
    LinkTimings patient = link.Timings();
    patient.firstByteLimit = 3000ms;
    patient.byteGap = 400ms;
    link.SetTimings(patient);
    Kv610Fault full = Make(Kv610Fault::Kind::kReplace);
    full.bytes.assign(kReadBufferSize, 0x00);
    const Bytes stale = StaleAnswer(op);
    full.bytes.insert(full.bytes.end(), stale.begin(), stale.end());
    full.count = kReadBufferSize / 2;
    full.delay = 20ms;
    sim.AddFault(full);
    Kv610Fault slow = Make(Kv610Fault::Kind::kLate);
    slow.delay = 800ms;
    sim.AddFault(slow);
    return Exchange(op);
  }

  // An earlier exchange whose reply the device holds back until this op has
  // started; the device then answers this op, or stays silent to it.
  Outcome RunAfterLateReply(Op op, Op earlier, bool silentAfter) {
    // The late reply must differ from this op's own answer.
    SetDevice(boardsim::Kv610Kind::kReceiver, 315.0);
    sim.AddFault(Make(Kv610Fault::Kind::kHeld));
    sim.AddFault(Make(Kv610Fault::Kind::kSilence, link.Timings().attempts - 1));
    const Outcome first = Exchange(earlier, kEarlierBurnTexts);
    EXPECT_EQ(first.result, Result::kNoReply) << "the earlier exchange must end without its reply";
    SetDevice(boardsim::Kv610Kind::kTransmitter, 433.92);
    if (silentAfter) sim.AddFault(Make(Kv610Fault::Kind::kSilence, link.Timings().attempts));

    auto next = std::async(std::launch::async, [&] { return Exchange(op); });
    // The next exchange is under way (or about to be) when the late reply
    // leaves the device.
    std::this_thread::sleep_for(100ms);
    sim.ReleaseHeld();
    return next.get();
  }

  boardsim::Kv610Sim sim;
  Kv610Link link{test::FastLink()};
};

TEST_P(Kv610FaultTable, OnlyThisRequestsOwnReplyCounts) {
  const Case& c = GetParam();
  Outcome outcome;
  if (c.fault.kind == FaultKind::kLate) {
    outcome = RunAfterLateReply(c.op, c.fault.earlier, c.fault.silentAfter);
  } else if (c.fault.kind == FaultKind::kStaleBehindAFullRead) {
    outcome = RunWithStaleAnswer(c.op);
  } else if (c.fault.kind == FaultKind::kEchoingDevice) {
    boardsim::Kv610Board board = sim.Board();
    board.config.echoWrites = true;
    sim.SetBoard(board);
    outcome = Exchange(c.op);
  } else {
    sim.AddFault(DeviceFault(c.op, c.fault.kind));
    outcome = Exchange(c.op);
  }
  const boardsim::Kv610Board board = sim.Board();

  // A write's reply never carries values into the edits.
  if (c.op == Op::kBurn) {
    EXPECT_FALSE(outcome.judgement.frequencyMhz.has_value());
    EXPECT_FALSE(outcome.judgement.xtalMhz.has_value());
  }
  switch (c.op == Op::kProbe ? c.fault.probeExpect.value_or(c.fault.expect) : c.fault.expect) {
    case Expect::kDone:
      ASSERT_EQ(outcome.result, Result::kReply);
      switch (c.op) {
        case Op::kProbe: EXPECT_EQ(outcome.probe, kProbeTransmitter); break;
        case Op::kRead:
          EXPECT_FALSE(outcome.judgement.failed);
          EXPECT_EQ(outcome.judgement.frequencyMhz, 433);
          EXPECT_EQ(outcome.judgement.xtalMhz, 26);
          break;
        case Op::kBurn:
          EXPECT_FALSE(outcome.judgement.failed);
          EXPECT_EQ(board.frequencyWritten, (Bytes{0xA3, 0x00})) << "done, but the device holds other bytes";
          EXPECT_EQ(board.xtalWritten, 26);
          EXPECT_EQ(board.listAWritten, 150);
          EXPECT_EQ(board.listBWritten, 44);
          break;
      }
      break;
    case Expect::kRefused:
      if (c.op == Op::kProbe) {
        EXPECT_EQ(outcome.probe, kProbeNoDevice);
      } else {
        ASSERT_EQ(outcome.result, Result::kReply);
        EXPECT_TRUE(outcome.judgement.failed);
        EXPECT_FALSE(outcome.judgement.frequencyMhz.has_value());
      }
      break;
    case Expect::kNoReply:
      EXPECT_EQ(outcome.result, Result::kNoReply);
      EXPECT_EQ(outcome.probe, kProbeNoDevice);
      break;
    case Expect::kPortLost: EXPECT_EQ(outcome.result, Result::kPortLost); break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryExchangeAndFault, Kv610FaultTable, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace kv::kv610
