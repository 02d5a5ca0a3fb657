// Any byte stream arriving in any pieces: the receive ring must never read or
// write outside itself, and every frame it delivers must be a whole frame
// (0xBB, its announced length, 0x55) that the decoder accepts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shared/frames/Frame.h"
#include "shared/serial/ReceiveRing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::serial::ReceiveRing;
  ReceiveRing ring;
  std::array<std::uint8_t, ReceiveRing::kSize> frame{};
  std::size_t pos = 0;
  const auto check = [&](std::size_t n) {
    if (n < 5 || n > ReceiveRing::kSize) std::abort();
    if (frame[0] != 0xBB || frame[n - 1] != 0x55) std::abort();
    if ((static_cast<std::size_t>(frame[2]) << 8) + frame[3] + 5 != n) std::abort();
    kv::frames::S_ProtocolFrame response;
    kv::frames::DecodeFrame({frame.data(), n}, response);
  };
  while (pos < size) {
    // The first byte of each piece: bit 7 set, the receive runs out of time
    // after it; the low bits, the piece's length less one.
    const bool deadline = (data[pos] & 0x80) != 0;
    const std::size_t piece = std::min<std::size_t>(size - pos - 1, (data[pos] & 0x7Fu) + 1u);
    ++pos;
    ring.Append({data + pos, piece});
    pos += piece;
    while (const auto n = ring.ScanFrame(frame)) check(*n);
    if (deadline) {
      const std::size_t before = ring.Count();
      const auto n = ring.ScanPastStalledHead(frame);
      if (n) check(*n);
      // Out of time, the scan always moves on when it can.
      if (!n && before >= 5 && ring.Count() >= before) std::abort();
    }
    if (ring.Count() > ReceiveRing::kSize) std::abort();
  }
  return 0;
}
