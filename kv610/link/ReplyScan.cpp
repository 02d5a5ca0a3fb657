#include "ReplyScan.h"

#include "shared/frames/Frame.h"

namespace kv::kv610 {

std::optional<FoundFrame> ScanLastFrame(std::span<const std::uint8_t> bytes, const FrameFilter& keep) {
  const std::size_t n = bytes.size();
  std::optional<FoundFrame> last;
  std::size_t p = 0;
  while (p < n) {
    if (bytes[p] != kv::frames::kFrameHead) {
      ++p;
      continue;
    }
    // A head too near the end to hold even an empty frame: its length bytes
    // may not have arrived, and nothing behind it can be a frame either.
    if (n - p < kv::frames::kFrameOverhead) break;
    const std::size_t need =
        ((static_cast<std::size_t>(bytes[p + 2]) << 8) | bytes[p + 3]) + kv::frames::kFrameOverhead;
    if (need > n - p) break;
    if (need <= kMaxReplyFrame && bytes[p + need - 1] == kv::frames::kFrameTail) {
      if (!keep || keep(bytes.subspan(p, need))) last = FoundFrame{p, need};
      p += need;
    } else {
      ++p;
    }
  }
  return last;
}

}  // namespace kv::kv610
