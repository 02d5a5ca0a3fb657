#pragma once
// The KV610 link's receive scan: the bytes of one read are looked through
// once, and the last complete frame among them is the reply. Nothing is kept
// for the next read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace kv::kv610 {

// The largest reply frame the link accepts (its frame buffer).
inline constexpr std::size_t kMaxReplyFrame = 1024;
// The most bytes one read takes.
inline constexpr std::size_t kReadBufferSize = 2048;

struct FoundFrame {
  std::size_t offset = 0;
  std::size_t size = 0;
};

// Which frames count: the bytes of one complete frame in, true to keep it.
using FrameFilter = std::function<bool(std::span<const std::uint8_t>)>;

// Walks the bytes once from the start. A 0xBB whose announced frame
// (length bytes + 5) lies wholly within the bytes, ends in 0x55 and is at
// most 1024 bytes long is a frame: it is noted when the filter (if any)
// keeps it, and the walk goes on behind it. A 0xBB whose frame would run
// past the end (a head among the last four bytes included) ends the walk:
// what follows it is not looked at. Any other byte is skipped. Returns the
// last frame noted, or nullopt. Never reads past the bytes given.
std::optional<FoundFrame> ScanLastFrame(std::span<const std::uint8_t> bytes, const FrameFilter& keep = {});

}  // namespace kv::kv610
