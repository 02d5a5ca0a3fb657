/*
 * Tests for ReceiveRing, which gathers received serial bytes and hands out one whole frame per
 * scan. Each test appends bytes with Append and then pulls frames through ScanFrame, or through
 * ScanPastStalledHead once a receive has ended. The tests cover bytes that come before a frame,
 * frames sent back to back, frames that arrive in parts, a full ring, heads whose frame never
 * arrives, and Clear. Count and FreeSpace show what each scan kept or threw away.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "shared/serial/ReceiveRing.h"

namespace kv::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Scans into a buffer as large as the whole ring, so any frame the ring can hold fits. It turns
// the returned length into exactly that many bytes, or nullopt when ScanFrame found no complete
// frame.
std::optional<Bytes> Scan(ReceiveRing& ring) {
  std::array<std::uint8_t, ReceiveRing::kSize> out{};
  const auto n = ring.ScanFrame(out);
  if (!n) return std::nullopt;
  return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(*n));
}

// A complete frame used by most of these tests as the one that must come out intact.
const Bytes kProbeReply{0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x00, 0x01, 0x00, 0x06, 0x55};

TEST(ReceiveRing, DropsGarbageBeforeAFrame) {
  ReceiveRing ring;
  Bytes bytes{0x00, 0x7F, 0xBB, 0x13, 0x00, 0x01};
  bytes.insert(bytes.end(), kProbeReply.begin(), kProbeReply.end());
  ring.Append(bytes);
  EXPECT_EQ(Scan(ring), kProbeReply);
  // The scan consumes the frame and also the garbage in front of it, so nothing is left behind.
  EXPECT_EQ(ring.Count(), 0u);
}

TEST(ReceiveRing, FindsTheSmallestFrameAndFramesBackToBack) {
  ReceiveRing ring;
  const Bytes empty{0xBB, 0x01, 0x00, 0x00, 0x55};
  Bytes both = empty;
  both.insert(both.end(), kProbeReply.begin(), kProbeReply.end());
  ring.Append(both);
  // The shorter frame comes out first and whole. The scan does not merge it with the frame that
  // follows it.
  EXPECT_EQ(Scan(ring), empty);
  EXPECT_EQ(Scan(ring), kProbeReply);
  // Both frames have been consumed, so a third scan finds nothing.
  EXPECT_EQ(Scan(ring), std::nullopt);
}

TEST(ReceiveRing, DropsAStartThatCanNeverFitAndKeepsWorking) {
  ReceiveRing ring;
  Bytes bytes{0xBB, 0xFF, 0xFF, 0xFF};
  bytes.insert(bytes.end(), kProbeReply.begin(), kProbeReply.end());
  ring.Append(bytes);
  // The bad start is skipped instead of blocking the ring while it waits for bytes that could
  // never fit, so the real frame behind it is still found.
  EXPECT_EQ(Scan(ring), kProbeReply);
}

TEST(ReceiveRing, WaitsForTheRestOfAFrame) {
  ReceiveRing ring;
  ring.Append(Bytes(kProbeReply.begin(), kProbeReply.begin() + 7));
  EXPECT_EQ(Scan(ring), std::nullopt);
  // An unfinished frame is kept in full, all 7 bytes, until the rest arrives.
  EXPECT_EQ(ring.Count(), 7u);
  ring.Append(Bytes(kProbeReply.begin() + 7, kProbeReply.end()));
  EXPECT_EQ(Scan(ring), kProbeReply);
}

TEST(ReceiveRing, FullRingDropsNewBytesAndFreesRoomByScanning) {
  ReceiveRing ring;
  const Bytes filler(ReceiveRing::kSize + 10, 0x00);
  // Append returns how many bytes it took: kSize of the kSize + 10 offered. The last 10 are
  // dropped.
  EXPECT_EQ(ring.Append(filler), ReceiveRing::kSize);
  EXPECT_EQ(ring.FreeSpace(), 0u);
  EXPECT_EQ(Scan(ring), std::nullopt);
  // Scanning throws away zeros that cannot begin a frame and so frees the ring. The check only
  // allows a few bytes to remain.
  EXPECT_LT(ring.Count(), 5u);
  // Wrapping around the end of the ring.
  ring.Append(kProbeReply);
  EXPECT_EQ(Scan(ring), kProbeReply);
}

TEST(ReceiveRing, AtTheEndOfAReceiveAStalledHeadNoLongerHidesAFrame) {
  const Bytes modeReply = {0xBB, 0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x14, 0x00,
                           0x00, 0x05, 0x00, 0x03, 0x00, 0x55};
  struct Case {
    Bytes before;
    const char* why;
  };
  const Case cases[] = {
      {{0xBB}, "a stray head byte: BB BB 02 00 announces 517 bytes"},
      {{0x00, 0xBB}, "noise, then a stray head byte"},
      {{0xBB, 0x02, 0x00}, "the start of a cut reply"},
      {{0xBB, 0xBB}, "two stray head bytes"},
  };
  for (const Case& c : cases) {
    ReceiveRing ring;
    Bytes bytes = c.before;
    bytes.insert(bytes.end(), modeReply.begin(), modeReply.end());
    ring.Append(bytes);
    // A stray or cut head claims a frame longer than the bytes present, so a plain scan keeps
    // waiting.
    EXPECT_EQ(Scan(ring), std::nullopt) << c.why;  // still waiting while there is time
    std::array<std::uint8_t, ReceiveRing::kSize> out{};
    // Once the receive is over, the stalled head is given up and the real reply behind it is
    // returned.
    const auto n = ring.ScanPastStalledHead(out);
    ASSERT_TRUE(n.has_value()) << c.why;
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(*n)), modeReply) << c.why;
    EXPECT_EQ(ring.Count(), 0u) << c.why;
  }
}

TEST(ReceiveRing, AStalledHeadWithNothingBehindItIsDroppedAlone) {
  ReceiveRing ring;
  ring.Append(Bytes(kProbeReply.begin(), kProbeReply.begin() + 8));
  std::array<std::uint8_t, ReceiveRing::kSize> out{};
  EXPECT_EQ(ring.ScanPastStalledHead(out), std::nullopt);
  // With no frame behind it, only the first byte is dropped, and the count goes from 8 to 7.
  EXPECT_EQ(ring.Count(), 7u);
  // The rest of that frame, when it comes, is no frame; the next one is.
  ring.Append(Bytes(kProbeReply.begin() + 8, kProbeReply.end()));
  ring.Append(kProbeReply);
  // The leftover tail of the first frame does not parse as a frame, so the scan skips it and
  // returns the second copy.
  EXPECT_EQ(Scan(ring), kProbeReply);
}

TEST(ReceiveRing, ClearForgetsUnreadBytes) {
  ReceiveRing ring;
  ring.Append(kProbeReply);
  ring.Clear();
  EXPECT_EQ(ring.Count(), 0u);
  EXPECT_EQ(Scan(ring), std::nullopt);
}

}  // namespace
}  // namespace kv::serial
