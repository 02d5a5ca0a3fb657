#pragma once
// The link's 1024-byte receive ring and its frame scan: bytes from the port go
// in; complete frames (0xBB, length, ..., 0x55) come out; bytes that cannot
// start a frame are dropped one at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kv::serial {

class ReceiveRing {
 public:
  static constexpr std::size_t kSize = 1024;

  // Stores as many bytes as there is room for; returns how many were stored.
  std::size_t Append(std::span<const std::uint8_t> bytes);
  // Looks for one complete frame at the oldest unread byte, dropping bytes
  // that cannot start one (not 0xBB, an announced length beyond the ring, or
  // an end byte that is not 0x55). Copies the frame into out and returns its
  // byte count; nullopt when no complete frame is there yet.
  std::optional<std::size_t> ScanFrame(std::span<std::uint8_t, kSize> out);
  // For the end of a receive: as ScanFrame, but a head byte at the front whose
  // frame is still incomplete (a stray 0xBB announcing a long frame, or a cut
  // reply) no longer hides a complete frame behind it: the bytes before that
  // frame are dropped. With no complete frame behind, the stalled head byte
  // alone is dropped, so the next receive starts past it.
  std::optional<std::size_t> ScanPastStalledHead(std::span<std::uint8_t, kSize> out);
  void Clear();

  std::size_t Count() const { return count_; }
  std::size_t FreeSpace() const { return kSize - count_; }

 private:
  std::uint8_t At(std::size_t offset) const { return bytes_[(readIndex_ + offset) % kSize]; }
  void Drop(std::size_t n);
  // A whole frame (head, length within the ring, tail) starts at offset.
  bool CompleteFrameAt(std::size_t offset) const;

  std::array<std::uint8_t, kSize> bytes_{};
  std::size_t count_ = 0;
  std::size_t writeIndex_ = 0;
  std::size_t readIndex_ = 0;
};

}  // namespace kv::serial
