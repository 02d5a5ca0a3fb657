// The one scan of a read's bytes: the last complete frame wins, nothing past
// the bytes is read, frames over 1024 bytes and heads whose frame runs past
// the end are not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kv610/link/ReplyScan.h"
#include "tests/kv610link/Kv610TestKit.h"

namespace kv::kv610 {
namespace {

using test::Bytes;
using test::Hex;

// A frame of the given total size: BB 01 len, filler items' bytes, 55.
Bytes FrameOfSize(std::size_t total) {
  Bytes frame(total, 0x00);
  const std::size_t payload = total - 5;
  frame[0] = 0xBB;
  frame[1] = 0x01;
  frame[2] = static_cast<std::uint8_t>(payload >> 8);
  frame[3] = static_cast<std::uint8_t>(payload & 0xFF);
  frame[total - 1] = 0x55;
  return frame;
}

struct ScanCase {
  const char* name;
  std::string bytes;
  int offset;  // -1: no frame
  int size;
};

TEST(ReplyScan, FindsTheLastCompleteFrame) {
  const ScanCase cases[] = {
      {"empty frame alone", "BB 01 00 00 55", 0, 5},
      {"fewer than five bytes", "BB 01 00 00", -1, 0},
      {"junk ahead is skipped", "00 7F BB 01 00 00 55", 2, 5},
      {"of two frames the second", "BB 01 00 00 55 BB 02 00 06 00 06 00 07 00 09 55", 5, 11},
      {"bytes behind the frame are dropped", "BB 01 00 00 55 BB 00 05 55", 0, 5},
      {"a head among the last four bytes ends the scan", "BB 01 00 00 55 00 BB 01", 0, 5},
      {"a lone head at the very end", "00 00 00 00 BB", -1, 0},
      {"end byte not 0x55: moves on by one", "BB 01 00 00 54 BB 01 00 00 55", 5, 5},
      {"a head announcing more than is there ends the scan", "BB 01 00 20 BB 01 00 00 55", -1, 0},
      {"0xBB and 0x55 inside a frame", "BB 01 00 06 00 06 00 07 00 BB 55", 0, 11},
  };
  for (const ScanCase& c : cases) {
    const Bytes bytes = Hex(c.bytes);
    const auto found = ScanLastFrame(bytes);
    if (c.offset < 0) {
      EXPECT_FALSE(found.has_value()) << c.name;
    } else {
      ASSERT_TRUE(found.has_value()) << c.name;
      EXPECT_EQ(found->offset, static_cast<std::size_t>(c.offset)) << c.name;
      EXPECT_EQ(found->size, static_cast<std::size_t>(c.size)) << c.name;
    }
  }
}

TEST(ReplyScan, FramesLongerThan1024BytesAreNotTaken) {
  EXPECT_EQ(ScanLastFrame(FrameOfSize(1024))->size, 1024u);
  EXPECT_FALSE(ScanLastFrame(FrameOfSize(1025)).has_value());
  // An oversized frame ahead of a good one: its head is skipped by one byte,
  // and the good frame behind it is found.
  Bytes bytes = FrameOfSize(1100);
  const Bytes good = Hex("BB 01 00 00 55");
  bytes.insert(bytes.end(), good.begin(), good.end());
  const auto found = ScanLastFrame(bytes);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->offset, 1100u);
}

TEST(ReplyScan, NeverLooksPastTheBytesGiven) {
  // Each prefix of a buffer whose next bytes would complete a frame: the
  // scan sees only the prefix (the sanitizers catch a read beyond it).
  const Bytes whole = Hex("00 BB 01 00 06 00 06 00 07 00 09 55");
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(ScanLastFrame(prefix).has_value()) << n;
  }
  EXPECT_TRUE(ScanLastFrame(whole).has_value());
}

}  // namespace
}  // namespace kv::kv610
