/*
 * Bytes enter at writeIndex_ and leave from readIndex_, both wrapping modulo kSize, with count_
 * the unread span between them. Append fills the ring, and ScanFrame or ScanPastStalledHead take
 * frames from its front through At, which counts from readIndex_, so a frame may wrap past the
 * array's end.
 */
#include "ReceiveRing.h"

namespace kv::serial {

namespace {
constexpr std::uint8_t kHead = 0xBB;
constexpr std::uint8_t kTail = 0x55;
constexpr std::size_t kMinFrame = 5;
}  // namespace

std::size_t ReceiveRing::Append(std::span<const std::uint8_t> bytes) {
  std::size_t stored = 0;
  for (const std::uint8_t b : bytes) {
    if (count_ == kSize) break;
    bytes_[writeIndex_] = b;
    writeIndex_ = (writeIndex_ + 1) % kSize;
    ++count_;
    ++stored;
  }
  return stored;
}

void ReceiveRing::Drop(std::size_t n) {
  readIndex_ = (readIndex_ + n) % kSize;
  count_ -= n;
}

std::optional<std::size_t> ReceiveRing::ScanFrame(std::span<std::uint8_t, kSize> out) {
  while (count_ >= kMinFrame) {
    if (At(0) != kHead) {
      Drop(1);
      continue;
    }
    // Bytes 2 and 3 are a big-endian length to which five framing bytes are added: 0x00 0x03 needs
    // 8 bytes, with the tail at offset 7.
    const std::size_t need = (static_cast<std::size_t>(At(2)) << 8) + At(3) + kMinFrame;
    if (need > kSize) {
      Drop(1);
      continue;
    }
    // The head byte stays in place so that bytes from a later Append can complete its frame.
    if (count_ < need) return std::nullopt;
    if (At(need - 1) != kTail) {
      Drop(1);
      continue;
    }
    for (std::size_t i = 0; i < need; ++i) out[i] = At(i);
    Drop(need);
    return need;
  }
  return std::nullopt;
}

bool ReceiveRing::CompleteFrameAt(std::size_t offset) const {
  if (count_ < offset + kMinFrame || At(offset) != kHead) return false;
  const std::size_t need = (static_cast<std::size_t>(At(offset + 2)) << 8) + At(offset + 3) + kMinFrame;
  return need <= kSize && offset + need <= count_ && At(offset + need - 1) == kTail;
}

std::optional<std::size_t> ReceiveRing::ScanPastStalledHead(std::span<std::uint8_t, kSize> out) {
  if (const auto found = ScanFrame(out)) return found;
  // ScanFrame stopped at a head byte whose frame is not complete, or ran out.
  if (count_ < kMinFrame) return std::nullopt;
  for (std::size_t offset = 1; offset + kMinFrame <= count_; ++offset) {
    if (CompleteFrameAt(offset)) {
      Drop(offset);
      return ScanFrame(out);
    }
  }
  // Only the stalled head goes; the bytes after it stay, since any of them may still start a
  // frame.
  Drop(1);
  return std::nullopt;
}

void ReceiveRing::Clear() {
  count_ = 0;
  // Moving readIndex_ to writeIndex_ keeps the next Append and At on the same position.
  readIndex_ = writeIndex_;
}

}  // namespace kv::serial
