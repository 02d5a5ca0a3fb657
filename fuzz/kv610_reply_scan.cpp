// The bytes of one KV610 read, whatever they are: the scan stays within them,
// and a frame it reports is whole (0xBB, its announced length, 0x55, at most
// 1024 bytes) and followed by no other complete frame; a frame kept for a
// request has that request's answer's shape; the reply judgement over its
// decoding never fails to return.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "kv610/link/BurnItems.h"
#include "kv610/link/ReplyScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the read's size, so that any read past it is caught.
  const std::vector<std::uint8_t> bytes(data, data + size);
  // The frame kept for a request is one its shape answers.
  for (const kv::frames::S_ProtocolFrame& request :
       {kv::kv610::ProbeRequest(), kv::kv610::ReadRequest(), kv::kv610::WriteRequest({"1A3", "26", "200", "300"})}) {
    const auto answers = [&request](std::span<const std::uint8_t> frame) {
      kv::frames::S_ProtocolFrame reply;
      kv::frames::DecodeFrame(frame, reply);
      return kv::kv610::AnswersRequest(request, reply);
    };
    if (const auto kept = kv::kv610::ScanLastFrame(bytes, answers)) {
      if (kept->offset + kept->size > size || !answers({bytes.data() + kept->offset, kept->size})) std::abort();
    }
  }
  const auto found = kv::kv610::ScanLastFrame(bytes);
  if (!found) return 0;
  const std::size_t n = found->size;
  if (n < 5 || n > kv::kv610::kMaxReplyFrame || found->offset + n > size) std::abort();
  const std::uint8_t* frame = bytes.data() + found->offset;
  if (frame[0] != 0xBB || frame[n - 1] != 0x55) std::abort();
  if ((static_cast<std::size_t>(frame[2]) << 8) + frame[3] + 5 != n) std::abort();
  // Nothing behind the frame is a frame of its own.
  const std::span<const std::uint8_t> rest(bytes.data() + found->offset + n, size - found->offset - n);
  if (kv::kv610::ScanLastFrame(rest).has_value()) std::abort();

  kv::frames::S_ProtocolFrame reply;
  kv::frames::DecodeFrame({frame, n}, reply);
  (void)kv::kv610::JudgeReply(kv::kv610::ReadRequest(), reply);
  (void)kv::kv610::ProbeResult(kv::frames::ExchangeResult::kReply, reply);
  return 0;
}
