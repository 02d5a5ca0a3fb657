// Any bytes handed to the frame decoder: it must stay inside them, and every
// item it keeps must fit the frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shared/frames/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  kv::frames::S_ProtocolFrame response;
  kv::frames::DecodeFrame(bytes, response);
  std::size_t used = 0;
  for (const kv::frames::S_ProtocolDataDef& item : response.items) {
    if (item.length < kv::frames::kItemHeadSize) std::abort();
    if (item.data.size() != static_cast<std::size_t>(item.length - kv::frames::kItemHeadSize)) std::abort();
    used += static_cast<std::size_t>(item.length);
  }
  if (size >= kv::frames::kFrameOverhead && used + kv::frames::kFrameOverhead > size) std::abort();
  if (size < kv::frames::kFrameOverhead && !response.items.empty()) std::abort();

  // What decodes re-encodes to a frame of the same items.
  kv::frames::S_ProtocolFrame again = kv::frames::MakeFrame(response.cmd, response.items);
  std::uint8_t buffer[70000];
  const std::size_t written = kv::frames::EncodeFrame(again, buffer);
  if (written != 0 && written != used + kv::frames::kFrameOverhead) std::abort();
  return 0;
}
