/*
 * Tests the serial link and the board probe against the simulated board on a pseudo-terminal: the
 * exact bytes sent, how an exchange recovers from silence, noise, cut, late, empty or foreign
 * replies, that bytes pass unchanged, and how connecting, locking, disconnecting and a vanishing
 * port end or refuse an exchange. Each test gets the fixture's started simulator and connected
 * link from SetUp, queues faults on the simulator before the exchange, and then checks the
 * requests the simulator logged, either as raw bytes or as summaries through Seen. Timing checks
 * rest on the fixture's 500 ms receive limit and three attempts.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "BoardTestKit.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/protocol/Operations.h"

namespace kv::testkit {
namespace {

using boardsim::BoardFault;
using kv::frames::ExchangeResult;
using Clock = std::chrono::steady_clock;

// Adds only a shorter call for ExchangeFrame, so the tests can drive single frames without an
// operation around them.
class LinkTest : public BoardTest {
 protected:
  ExchangeResult Exchange(const kv::frames::S_ProtocolFrame& request, kv::frames::S_ProtocolFrame& response) {
    return link.ExchangeFrame(request, response);
  }
};

TEST_F(LinkTest, ProbeFindsTheBoardAndSendsTheChipCodeOnce) {
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeBoardFound);
  const auto requests = sim.Requests();
  // Exactly two requests, the probe and then the chip-code frame, so the chip code goes out once.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], Hex("BB 01 00 05 00 05 00 01 FF 55"));
  EXPECT_EQ(requests[1], Hex("BB 02 00 06 00 06 00 14 FF 23 55"));
  // The simulator received 0x23, which is the chip code of the Kv431 profile that the second
  // request carries.
  EXPECT_EQ(sim.Model().chipCodeReceived, 0x23);
}

TEST_F(LinkTest, ProbeAnsweredWithTwoItemsWaitsForItsOwnReplyAndSendsOneChipCode) {
  BoardFault twoAnswers;
  twoAnswers.kind = BoardFault::Kind::kReplace;
  twoAnswers.itemId = kv::frames::ITEM_PROBE;
  // The replacement answers only the first probe; the link keeps waiting and then probes again,
  // and the second probe gets the board's ordinary reply, which is why Seen lists the probe twice.
  twoAnswers.bytes = Hex("BB 01 00 0C 00 06 00 01 00 06 00 06 00 01 00 06 55");
  sim.AddFault(twoAnswers);
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeBoardFound);
  // More items than the request asked for answer another request.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"01 0001", "01 0001", "02 0014=23"}));
}

TEST_F(LinkTest, ProbeRejectsAnswersThatAreNoBoard) {
  // Each of these frames answers the probe's own item, so the link hands it over and ProbeBurner
  // judges it: no board, no retry and no chip-code frame, as Seen shows.
  const std::vector<Bytes> replies = {
      Hex("BB 01 00 05 00 05 00 01 00 55"),     // status 0 but no data byte
      Hex("BB 01 00 06 00 06 00 01 00 07 55"),  // data byte not 6
      Hex("BB 01 00 06 00 06 00 01 01 06 55"),  // status not 0
  };
  for (const Bytes& reply : replies) {
    // Cleared on every pass so that Seen holds only this reply's requests.
    sim.ClearLog();
    BoardFault fault;
    fault.kind = BoardFault::Kind::kReplace;
    fault.bytes = reply;
    sim.AddFault(fault);
    EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeNoBoard);
    EXPECT_EQ(Seen(), std::vector<std::string>{"01 0001"});
  }
  // A reply without items is no answer at all: the probe goes out again.
  sim.ClearLog();
  BoardFault empty;
  empty.kind = BoardFault::Kind::kReplace;
  empty.bytes = Hex("BB 01 00 00 55");
  sim.AddFault(empty);
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeBoardFound);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"01 0001", "01 0001", "02 0014=23"}));
}

// Three silences use up all three attempts of FastTimings, so the probe reports no board and never
// sends a chip code.
TEST_F(LinkTest, SilentBoardTakesThreeAttemptsAndNoChipCode) {
  BoardFault silence;
  silence.kind = BoardFault::Kind::kSilence;
  silence.times = 3;
  sim.AddFault(silence);
  const auto start = Clock::now();
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeNoBoard);
  const auto took = Clock::now() - start;
  EXPECT_EQ(Seen(), (std::vector<std::string>{"01 0001", "01 0001", "01 0001"}));
  // Each attempt waits out its full 500 ms receive, so at least 1500 ms pass; the upper bound of
  // 4000 ms leaves slack for a loaded machine.
  EXPECT_GE(took, 3 * kReceiveLimit);
  EXPECT_LT(took, 4 * kReceiveLimit + 2s) << "waited far past the third receive";
}

TEST_F(LinkTest, GarbageBeforeTheReplyIsSkipped) {
  BoardFault fault;
  fault.kind = BoardFault::Kind::kGarbage;
  fault.bytes = Hex("00 7F BB 13 00 01 BB FF FF 55 0D 0A");
  sim.AddFault(fault);
  kv::frames::S_ProtocolFrame response;
  ASSERT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kReply);
  ASSERT_EQ(response.items.size(), 1u);
  EXPECT_EQ(response.items[0].data, Bytes{6});
  // One request: the link skipped the noise, stray heads included, and found the reply within the
  // first receive.
  EXPECT_EQ(sim.Requests().size(), 1u);
}

TEST_F(LinkTest, PartialReplyThenTheWholeOneOnTheRetry) {
  BoardFault fault;
  fault.kind = BoardFault::Kind::kPartial;
  // The reply stops after 7 bytes and the rest never comes, so the first receive ends without a
  // frame and the whole reply arrives on the second attempt.
  fault.partialBytes = 7;
  sim.AddFault(fault);
  kv::frames::S_ProtocolFrame response;
  ASSERT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kReply);
  ASSERT_EQ(response.items.size(), 1u);
  EXPECT_EQ(response.items[0].id, kv::frames::ITEM_PROBE);
  EXPECT_EQ(sim.Requests().size(), 2u);
}

TEST_F(LinkTest, LateReplyToTheFirstAttemptIsTakenAndItsEchoIsNotJudgedNext) {
  BoardFault late;
  late.kind = BoardFault::Kind::kLate;
  // With a 500 ms limit the reply comes at 750 ms: the first receive has ended and the probe has
  // gone out again, and the reply lands inside the second receive, from 500 to 1000 ms.
  late.delay = kReceiveLimit * 3 / 2;  // past the first receive, inside the second
  sim.AddFault(late);
  kv::frames::S_ProtocolFrame response;
  ASSERT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kReply);
  EXPECT_EQ(response.items.at(0).id, kv::frames::ITEM_PROBE);
  // The board answers the second attempt too; that surplus reply arrives
  // after the exchange ended and must not be the next request's reply.
  ASSERT_TRUE(sim.WaitForRequests(2, kEventLimit));
  std::this_thread::sleep_for(30ms);
  kv::frames::S_ProtocolFrame next;
  ASSERT_EQ(Exchange(protocol::RegisterReadFrame(), next), ExchangeResult::kReply);
  // 63 items from 0x1000 show that the register read got its own reply and not the left-over probe
  // reply.
  ASSERT_EQ(next.items.size(), 63u);
  EXPECT_EQ(next.items[0].id, 0x1000);
}

TEST_F(LinkTest, RawBytesTravelUnchangedBothWays) {
  // Line ends, flow-control and signal characters that a cooked terminal
  // would translate, swallow or act on.
  const Bytes special = Hex("03 04 0A 0D 11 13 1A 1C 7F FF 00 15 17 12 16 0F");
  protocol::RegisterBytes values{};
  // Cycles through the 16 special bytes, so values[16] is 0x03 again and every special byte lands
  // in several registers.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = special[i % special.size()];
  kv::frames::S_ProtocolFrame ignored;
  // A mode frame with chip code 0x23 goes out before the register write; its reply is not checked.
  ASSERT_EQ(Exchange(protocol::ModeFrame(0x23, kv::frames::OPMODE_ONLINE), ignored), ExchangeResult::kReply);
  ASSERT_EQ(Exchange(protocol::RegisterWriteFrame(values), ignored), ExchangeResult::kReply);
  const boardsim::BoardModel model = sim.Model();
  // The board's image must match byte for byte, which shows nothing was changed on the way to the
  // board; the read below checks the way back.
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(model.chip[i], values[i]) << i;

  kv::frames::S_ProtocolFrame read;
  ASSERT_EQ(Exchange(protocol::RegisterReadFrame(), read), ExchangeResult::kReply);
  ASSERT_EQ(read.items.size(), 63u);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(read.items[i].data.at(0), values[i]) << i;
}

TEST_F(LinkTest, NotConnectedSendsNothing) {
  link.DisconnectPort();
  kv::frames::S_ProtocolFrame response;
  EXPECT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kNotConnected);
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(link.PortName(), sim.PortPath());
  // Gives a write that slipped out anyway time to reach the simulator before its log is checked.
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(sim.Requests().empty());
}

TEST_F(LinkTest, ConnectToAMissingPortFails) {
  serial::CSerialLink other(FastTimings());
  EXPECT_FALSE(other.ConnectPort("/dev/kv-no-such-port"));
  EXPECT_FALSE(other.IsConnected());
  // The name stays set even though the connect failed.
  EXPECT_EQ(other.PortName(), "/dev/kv-no-such-port");
  // /dev/null opens, yet the connect is refused because it is no terminal.
  EXPECT_FALSE(other.ConnectPort("/dev/null"));  // not a terminal
}

TEST_F(LinkTest, DisconnectAndConnectAgain) {
  link.DisconnectPort();
  ASSERT_TRUE(link.ConnectPort(sim.PortPath()));
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeBoardFound);
}

TEST_F(LinkTest, APortHeldElsewhereIsRefusedAlsoForTheSuperuser) {
  serial::CSerialLink other(FastTimings());
  // A second link is refused while the fixture's link holds the port, and the first link keeps
  // working.
  EXPECT_FALSE(other.ConnectPort(sim.PortPath()));
  EXPECT_EQ(protocol::ProbeBurner(link, models::Kv431Profile()), protocol::kProbeBoardFound);

  // Another program holding the lock on a port we do not have open.
  link.DisconnectPort();
  const int held = ::open(sim.PortPath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // An exclusive non-blocking flock taken outside the link; the connect fails while it is held and
  // succeeds once close releases it.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(link.ConnectPort(sim.PortPath()));
  ::close(held);
  EXPECT_TRUE(link.ConnectPort(sim.PortPath()));
}

TEST_F(LinkTest, AReplyToAnotherRequestIsNotTakenForThisOnesReply) {
  kv::frames::S_ProtocolFrame ignored;
  // The mode exchange gives the simulator an earlier reply it can send again; the log is cleared
  // afterwards so Seen shows only the write.
  ASSERT_EQ(Exchange(protocol::ModeFrame(0x23, kv::frames::OPMODE_ONLINE), ignored), ExchangeResult::kReply);
  sim.ClearLog();
  AddFault(BoardFault::Kind::kOtherReply, std::nullopt);  // the mode frame's reply again
  protocol::RegisterBytes values{};
  values.fill(0x5A);
  kv::frames::S_ProtocolFrame response;
  ASSERT_EQ(Exchange(protocol::RegisterWriteFrame(values), response), ExchangeResult::kReply);
  ASSERT_EQ(response.items.size(), 63u);
  // 63 items from 0x1000 make this the register reply, not the mode reply.
  EXPECT_EQ(response.items[0].id, 0x1000);
  // The other reply was skipped until the attempt ran out; the write went again.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"02 regs", "02 regs"}));
  // Every chip byte is 0x5A; both writes carried the same values.
  for (const std::uint8_t b : sim.Model().chip) EXPECT_EQ(b, 0x5A);
}

TEST_F(LinkTest, AStrayHeadByteBeforeTheReplyCostsOneReceiveNotTheReply) {
  for (const Bytes& stray : {Hex("BB"), Hex("00 BB"), Hex("BB BB")}) {
    sim.ClearLog();
    BoardFault fault;
    fault.kind = BoardFault::Kind::kGarbage;
    fault.bytes = stray;  // "BB BB 02 00 ..." announces a frame of 517 bytes
    sim.AddFault(fault);
    kv::frames::S_ProtocolFrame response;
    ASSERT_EQ(Exchange(protocol::ModeFrame(0x23, kv::frames::OPMODE_ONLINE), response), ExchangeResult::kReply);
    ASSERT_EQ(response.items.size(), 2u);
    EXPECT_EQ(response.items[1].id, kv::frames::ITEM_OP_MODE);
    // One request shows that the reply was found without sending again.
    EXPECT_EQ(sim.Requests().size(), 1u);
    // Nothing of it is left to be judged as the next reply.
    kv::frames::S_ProtocolFrame next;
    // The next exchange must get the send-once item, so neither the stray bytes nor the mode reply
    // were left in the input.
    ASSERT_EQ(Exchange(protocol::SendOnceFrame(), next), ExchangeResult::kReply);
    ASSERT_EQ(next.items.size(), 1u);
    EXPECT_EQ(next.items[0].id, kv::frames::ITEM_SEND_ONCE);
  }
}

TEST_F(LinkTest, DisconnectFromAnotherThreadEndsARunningExchange) {
  serial::LinkTimings slow = FastTimings();
  // A 60 s receive, three times kEventLimit, so only the disconnect can end the exchange within
  // the limits checked below.
  slow.receiveLimit = kLongReceive;
  link.SetTimings(slow);
  AddFault(BoardFault::Kind::kSilence, std::nullopt);
  auto exchange = std::async(std::launch::async, [&] {
    kv::frames::S_ProtocolFrame response;
    return link.ExchangeFrame(protocol::ProbeFrame(), response);
  });
  // Waiting until the probe reaches the board puts the exchange in its receive before the
  // disconnect.
  ASSERT_TRUE(sim.WaitForRequests(1, kEventLimit));
  const auto start = Clock::now();
  link.DisconnectPort();
  ASSERT_EQ(exchange.wait_for(kEventLimit), std::future_status::ready);
  EXPECT_EQ(exchange.get(), ExchangeResult::kPortLost);
  EXPECT_LT(Clock::now() - start, kEventLimit);
  EXPECT_FALSE(link.IsConnected());
}

TEST_F(LinkTest, PortVanishingEndsTheExchangeAtOnce) {
  serial::LinkTimings slow = FastTimings();
  slow.receiveLimit = kLongReceive;
  link.SetTimings(slow);
  // The simulator's port vanishes when the probe arrives; the exchange must report kPortLost long
  // before its 60 s receive would end.
  AddFault(BoardFault::Kind::kVanish, kv::frames::ITEM_PROBE);
  const auto start = Clock::now();
  kv::frames::S_ProtocolFrame response;
  EXPECT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kPortLost);
  EXPECT_LT(Clock::now() - start, kEventLimit) << "waited for the receive instead of ending";
  EXPECT_TRUE(sim.Vanished());
  // A later exchange on the same link reports the same loss, and once disconnected the vanished
  // port cannot be connected again.
  EXPECT_EQ(Exchange(protocol::ProbeFrame(), response), ExchangeResult::kPortLost);
  link.DisconnectPort();
  EXPECT_FALSE(link.ConnectPort(sim.PortPath()));
}

}  // namespace
}  // namespace kv::testkit
