// The KV610 link against the simulated KV610 board on a pseudo-terminal,
// with the faults a real line has.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "kv610/link/BurnItems.h"
#include "kv610/link/Kv610Link.h"
#include "tests/kv610link/Kv610TestKit.h"
#include "tools/boardsim/Kv610Sim.h"
#include "tools/boardsim/SimFrame.h"

namespace kv::kv610 {
namespace {

using namespace std::chrono_literals;
using boardsim::Kv610Fault;
using test::Bytes;
using Result = kv::frames::ExchangeResult;

using test::FastLink;
using test::Hex;

// SetUp starts the simulated board and connects the link to its pseudo-terminal; a failed ASSERT
// there skips the test body. The link is declared after the board, so it is destroyed first. It
// runs on FastLink's limits: 300 ms to the first byte, 60 ms between bytes, three attempts.
class LinkTest : public ::testing::Test {
 protected:
  explicit LinkTest(boardsim::Kv610Config config = {}) : sim(config) {}
  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(link.ConnectPort(sim.PortPath()));
  }

  // The fault hits the given number of sends. With three attempts, times 3 covers a whole
  // exchange, as the silent and partial cases show.
  Kv610Fault Fault(Kv610Fault::Kind kind, int times = 1) {
    Kv610Fault fault;
    fault.kind = kind;
    fault.times = times;
    return fault;
  }
  Result Exchange(const kv::frames::S_ProtocolFrame& request, kv::frames::S_ProtocolFrame& reply) {
    return link.ExchangeFrame(request, reply);
  }

  boardsim::Kv610Sim sim;
  Kv610Link link{FastLink()};
};

// ConnectPort on a link that is already connected moves it to the receiver board's path, as
// PortName confirms.
TEST_F(LinkTest, ProbeAnswersTheDeviceKind) {
  kv::frames::S_ProtocolFrame reply;
  EXPECT_EQ(ProbeResult(Exchange(ProbeRequest(), reply), reply), kProbeTransmitter);

  boardsim::Kv610Sim receiver({boardsim::Kv610Kind::kReceiver});
  ASSERT_TRUE(receiver.Start());
  ASSERT_TRUE(link.ConnectPort(receiver.PortPath()));
  kv::frames::S_ProtocolFrame second;
  EXPECT_EQ(ProbeResult(Exchange(ProbeRequest(), second), second), kProbeReceiver);
  EXPECT_EQ(link.PortName(), receiver.PortPath());
}

// Board returns a copy, so changes take effect only through SetBoard. 868.3 MHz comes back as 868,
// and a single logged request means the first attempt was taken.
TEST_F(LinkTest, ReadGivesTheStartValuesInWholeMegahertz) {
  boardsim::Kv610Board board = sim.Board();
  board.config.frequencyWord = boardsim::FrequencyWord(868.3);
  board.config.xtalWord = boardsim::XtalWord(32.0);
  sim.SetBoard(board);
  kv::frames::S_ProtocolFrame reply;
  ASSERT_EQ(Exchange(ReadRequest(), reply), Result::kReply);
  const ReplyJudgement j = JudgeReply(ReadRequest(), reply);
  EXPECT_FALSE(j.failed);
  EXPECT_EQ(j.frequencyMhz, 868);
  EXPECT_EQ(j.xtalMhz, 32);
  EXPECT_EQ(sim.Requests().size(), 1u);
}

// The board stores what the frame carried: A3 00 from hex 1A3, and each decimal text cut to a
// byte, so 300 arrives as 300 - 256 = 44.
TEST_F(LinkTest, WriteReachesTheBoardAsSent) {
  const kv::frames::S_ProtocolFrame request = WriteRequest({"1A3", "26", "200", "300"});
  kv::frames::S_ProtocolFrame reply;
  ASSERT_EQ(Exchange(request, reply), Result::kReply);
  EXPECT_FALSE(JudgeReply(request, reply).failed);
  const boardsim::Kv610Board board = sim.Board();
  EXPECT_EQ(board.frequencyWritten, (Bytes{0xA3, 0x00}));
  EXPECT_EQ(board.xtalWritten, 26);
  EXPECT_EQ(board.listAWritten, 200);
  EXPECT_EQ(board.listBWritten, 44);
  EXPECT_EQ(board.listCWritten, 0);
  // The board's own reading of the frame, apart from our decoder.
  const auto seen = boardsim::ParseSimFrame(sim.Requests().at(0));
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->cmd, 0x02);
  EXPECT_EQ(seen->items.size(), 5u);

  // A frequency item of the wrong length is refused by the board: status 1.
  kv::frames::S_ProtocolFrame wrong = kv::frames::MakeFrame(
      kv::frames::CMD_WRITE, {kv::frames::MakeItem(ITEM_FREQUENCY, Bytes{0x01}), kv::frames::MakeItem(ITEM_XTAL, Bytes{1, 2})});
  kv::frames::S_ProtocolFrame refused;
  ASSERT_EQ(Exchange(wrong, refused), Result::kReply);
  // The board refuses each wrong-length item separately, so both the one-byte frequency and the
  // two-byte crystal come back with status 1.
  ASSERT_EQ(refused.items.size(), 2u);
  EXPECT_EQ(refused.items[0].flag, 1);
  EXPECT_EQ(refused.items[1].flag, 1);
  EXPECT_TRUE(JudgeReply(wrong, refused).failed);
}

// The cases run in turn on one board and link. requests counts the sends since ClearLog: 1 means
// the first reply was taken, 2 means one retry, 3 means every attempt was spent.
TEST_F(LinkTest, LineFaults) {
  using K = Kv610Fault::Kind;
  struct Case {
    const char* name;
    Kv610Fault fault;
    Result result;
    std::size_t requests;
    bool readGood;  // the reply judged as a good read
  };
  auto with = [&](K kind, int times = 1, Bytes bytes = {}, std::size_t count = 0,
                  std::chrono::milliseconds delay = 0ms, std::optional<std::uint16_t> item = {}) {
    Kv610Fault f = Fault(kind, times);
    f.bytes = std::move(bytes);
    f.count = count;
    f.delay = delay;
    f.itemId = item;
    return f;
  };
  // The split fault sends six bytes, then pauses 250 ms, longer than the 60 ms byte gap, so the
  // first attempt ends early and the second reads a whole reply. Partial, silence and replace hit
  // all three sends, so the exchange ends with kNoReply.
  const Case cases[] = {
      {"garbage ahead", with(K::kGarbage, 1, Hex("00 7F BB 13 00 01")), Result::kReply, 1, true},
      {"stray bytes behind", with(K::kTrailing, 1, Hex("00 7F BB")), Result::kReply, 1, true},
      {"a stray empty frame behind is passed over", with(K::kTrailing, 1, Hex("BB 01 00 00 55")), Result::kReply,
       1, true},
      {"a stray item frame behind is passed over", with(K::kTrailing, 1, Hex("BB 01 00 05 00 05 00 1B 00 55")),
       Result::kReply, 1, true},
      {"split by a pause: the attempt fails, the next one reads", with(K::kSplit, 1, {}, 6, 250ms), Result::kReply,
       2, true},
      {"an item shorter than four bytes is no answer: sent again", with(K::kShortItem, 1, {}, 3, 0ms, 0x0007),
       Result::kReply, 2, true},
      {"over 1024 bytes: the attempt fails", with(K::kOversize), Result::kReply, 2, true},
      {"partial three times", with(K::kPartial, 3, {}, 12), Result::kNoReply, 3, false},
      {"silent board", with(K::kSilence, 3), Result::kNoReply, 3, false},
      {"only garbage", with(K::kReplace, 3, Hex("55 55 BB BB 00")), Result::kNoReply, 3, false},
  };
  for (const Case& c : cases) {
    sim.ClearLog();
    sim.AddFault(c.fault);
    kv::frames::S_ProtocolFrame reply;
    EXPECT_EQ(Exchange(ReadRequest(), reply), c.result) << c.name;
    EXPECT_EQ(sim.Requests().size(), c.requests) << c.name;
    if (c.result == Result::kReply) {
      EXPECT_EQ(!JudgeReply(ReadRequest(), reply).failed, c.readGood) << c.name;
    }
    std::this_thread::sleep_for(300ms);  // whatever of this case is still on its way arrives
  }
}

// With one attempt, a probe reply held back 600 ms misses the 300 ms first-byte limit. 0x0001 is
// the probe's only item id and 0x0007 the read's first, as the wire bytes in RequestsOnTheWire
// show. The read yields 433 only if the waiting probe reply is not taken as its answer.
TEST_F(LinkTest, LateReplyIsNotTakenForTheNextExchangesReply) {
  LinkTimings once = FastLink();
  once.attempts = 1;
  link.SetTimings(once);
  Kv610Fault late = Fault(Kv610Fault::Kind::kLate);
  late.itemId = 0x0001;
  late.delay = 600ms;
  sim.AddFault(late);
  kv::frames::S_ProtocolFrame probe;
  EXPECT_EQ(Exchange(ProbeRequest(), probe), Result::kNoReply);
  // The probe's reply now waits in the driver: the board sends it 600 ms after
  // the request, this waits well past that also on a loaded machine.
  std::this_thread::sleep_for(1500ms);

  // The read's reply comes after a pause longer than the byte gap: a read
  // that took the waiting probe reply would end before it.
  Kv610Fault slow = Fault(Kv610Fault::Kind::kLate);
  slow.itemId = 0x0007;
  slow.delay = 150ms;
  sim.AddFault(slow);
  kv::frames::S_ProtocolFrame reply;
  ASSERT_EQ(Exchange(ReadRequest(), reply), Result::kReply);
  const ReplyJudgement j = JudgeReply(ReadRequest(), reply);
  EXPECT_FALSE(j.failed);
  EXPECT_EQ(j.frequencyMhz, 433);
}

// After an exchange that ended without its reply, the next one on the same
// port waits for the line to fall quiet, also when the port was closed and
// opened again meanwhile: only the rest of that wait, not a new one. Another
// port has nothing to wait for.
TEST_F(LinkTest, OnlyAnotherPortStartsWithoutTheQuietWait) {
  using Clock = std::chrono::steady_clock;
  // The wait is far longer than any exchange here, so whether it happened shows plainly in the
  // times.
  constexpr auto kQuiet = 2000ms;
  LinkTimings timings = FastLink();
  timings.quietBeforeSend = kQuiet;
  link.SetTimings(timings);
  boardsim::Kv610Sim other;
  ASSERT_TRUE(other.Start());
  struct Case {
    const char* name;
    boardsim::Kv610Sim& board;
    bool disconnectFirst;
    std::chrono::milliseconds pause;  // between the unanswered exchange and the connect
    bool otherBoardBetween;           // an answered exchange on the other board first
    bool waits;
  };
  // In the disconnect case 1000 ms pass before reconnecting. A wait begun anew would bring the
  // total to about 3000 ms, past the 2900 ms bound, so only the remaining 1000 ms may be waited.
  // In the last case an answered exchange on the other board must not clear the first port's
  // pending wait.
  const Case cases[] = {
      {"another board", other, false, 0ms, false, false},
      {"the same board again", sim, false, 0ms, false, true},
      {"the same board after a disconnect, part of the wait later", sim, true, 1000ms, false, true},
      {"the same board after an exchange on another one", sim, false, 0ms, true, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(link.ConnectPort(sim.PortPath()));
    // Three silent sends use up every attempt, so the probe ends unanswered.
    sim.AddFault(Fault(Kv610Fault::Kind::kSilence, 3));
    kv::frames::S_ProtocolFrame unanswered;
    ASSERT_EQ(Exchange(ProbeRequest(), unanswered), Result::kNoReply) << c.name;
    // Timed from the end of the unanswered exchange, so the pause and the disconnect count toward
    // the wait.
    const auto ended = Clock::now();

    if (c.disconnectFirst) link.DisconnectPort();
    std::this_thread::sleep_for(c.pause);
    if (c.otherBoardBetween) {
      ASSERT_TRUE(link.ConnectPort(other.PortPath())) << c.name;
      kv::frames::S_ProtocolFrame answered;
      ASSERT_EQ(Exchange(ProbeRequest(), answered), Result::kReply) << c.name;
    }
    ASSERT_TRUE(link.ConnectPort(c.board.PortPath())) << c.name;
    // Cleared after connecting, so the single request checked below is the timed probe.
    c.board.ClearLog();
    kv::frames::S_ProtocolFrame reply;
    EXPECT_EQ(ProbeResult(Exchange(ProbeRequest(), reply), reply), kProbeTransmitter) << c.name;
    const auto took = Clock::now() - ended;
    if (c.waits) {
      EXPECT_GE(took, kQuiet - 50ms) << c.name;
      EXPECT_LT(took, kQuiet + 900ms) << c.name << ": the wait began again";
    } else {
      EXPECT_LT(took, kQuiet / 2) << c.name;
    }
    EXPECT_EQ(c.board.Requests().size(), 1u) << c.name;
  }
}

// The first-byte limit is 3000 ms and every attempt meets silence, so only cancelling can end the
// exchange early. The disconnect comes from this thread once the board has logged the request. The
// running exchange must then return kPortLost in under two seconds from the start, leave the link
// disconnected and send nothing more.
TEST_F(LinkTest, DisconnectCancelsARunningExchange) {
  LinkTimings slow = FastLink();
  slow.firstByteLimit = 3000ms;
  link.SetTimings(slow);
  sim.AddFault(Fault(Kv610Fault::Kind::kSilence, 3));
  const auto start = std::chrono::steady_clock::now();
  auto running = std::async(std::launch::async, [&] {
    kv::frames::S_ProtocolFrame reply;
    return link.ExchangeFrame(ReadRequest(), reply);
  });
  ASSERT_TRUE(sim.WaitForRequests(1, 2s));
  link.DisconnectPort();
  ASSERT_EQ(running.wait_for(1s), std::future_status::ready);
  EXPECT_EQ(running.get(), Result::kPortLost);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_FALSE(link.IsConnected());
  kv::frames::S_ProtocolFrame reply;
  EXPECT_EQ(link.ExchangeFrame(ReadRequest(), reply), Result::kNotConnected);
  EXPECT_EQ(sim.Requests().size(), 1u);
}

// A vanished port ends the exchange with kPortLost in under a second and leaves the reply with no
// items.
TEST_F(LinkTest, UnpluggedMidExchange) {
  sim.AddFault(Fault(Kv610Fault::Kind::kVanish));
  kv::frames::S_ProtocolFrame reply;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Exchange(ReadRequest(), reply), Result::kPortLost);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(reply.items.empty());
}

}  // namespace
}  // namespace kv::kv610
