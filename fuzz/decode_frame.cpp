// Any bytes handed to the frame decoder: it must stay inside them, and every
// item it keeps must fit the frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shared/frames/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv::protocol;
  const std::span<const std::uint8_t> bytes(data, size);
  S_ProtocolFrame response;
  DecodeFrame(bytes, response);
  std::size_t used = 0;
  for (const S_ProtocolDataDef& item : response.items) {
    if (item.length < kItemHeadSize) std::abort();
    if (item.data.size() != static_cast<std::size_t>(item.length - kItemHeadSize)) std::abort();
    used += static_cast<std::size_t>(item.length);
  }
  if (size >= kFrameOverhead && used + kFrameOverhead > size) std::abort();
  if (size < kFrameOverhead && !response.items.empty()) std::abort();

  // What decodes re-encodes to a frame of the same items.
  S_ProtocolFrame again = MakeFrame(response.cmd, response.items);
  std::uint8_t buffer[70000];
  const std::size_t written = EncodeFrame(again, buffer);
  if (written != 0 && written != used + kFrameOverhead) std::abort();
  return 0;
}
