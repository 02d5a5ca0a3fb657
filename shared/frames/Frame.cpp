/*
 * Builds request items and frames, writes them as big-endian 16-bit fields between head and tail
 * bytes, decodes received frames back into records, and judges whether a decoded reply answers a
 * request. MakeItem and MakeFrame set the lengths that EncodeFrame checks against the data before
 * writing; the link decodes each received frame and keeps it only when ReplyBelongsTo accepts it.
 */
#include "Frame.h"

#include <algorithm>

namespace kv::frames {

namespace {

// Stores the low 16 bits high byte first and moves pos on by 2, so 0x12345 is written as 0x23,
// 0x45.
void PutU16(std::span<std::uint8_t> out, std::size_t& pos, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  out[pos++] = static_cast<std::uint8_t>((v >> 8) & 0xFFu);
  out[pos++] = static_cast<std::uint8_t>(v & 0xFFu);
}

// Big-endian 16-bit read giving 0 to 65535; the caller keeps pos + 1 inside bytes.
std::int32_t GetU16(std::span<const std::uint8_t> bytes, std::size_t pos) {
  return static_cast<std::int32_t>((static_cast<unsigned>(bytes[pos]) << 8) | bytes[pos + 1]);
}

}  // namespace

S_ProtocolDataDef MakeItem(std::int32_t id, std::span<const std::uint8_t> data) {
  S_ProtocolDataDef item;
  item.id = id;
  item.flag = kRequestFlag;
  item.data.assign(data.begin(), data.end());
  // For example, three data bytes give length 8.
  item.length = kItemHeadSize + static_cast<std::int32_t>(data.size());
  return item;
}

S_ProtocolFrame MakeFrame(std::uint8_t cmd, std::vector<S_ProtocolDataDef> items) {
  S_ProtocolFrame frame;
  frame.cmd = cmd;
  frame.items = std::move(items);
  frame.length = 0;
  for (const S_ProtocolDataDef& item : frame.items) frame.length += item.length;
  return frame;
}

std::size_t EncodedSize(const S_ProtocolFrame& frame) {
  return static_cast<std::size_t>(frame.length) + kFrameOverhead;
}

std::size_t EncodeFrame(const S_ProtocolFrame& frame, std::span<std::uint8_t> out) {
  // Summed in 64 bits, so many items cannot overflow before the 0xFFFF check.
  std::int64_t sum = 0;
  for (const S_ProtocolDataDef& item : frame.items) {
    if (item.length < kItemHeadSize) return 0;
    if (item.data.size() < static_cast<std::size_t>(item.length - kItemHeadSize)) return 0;
    sum += item.length;
  }
  // The length field has only 16 bits on the wire, so a larger sum is refused rather than cut.
  if (frame.length < 0 || sum != frame.length || sum > 0xFFFF) return 0;
  const std::size_t total = EncodedSize(frame);
  // All checks come before the first write, so a refused frame leaves out as it was; one item of 3
  // data bytes encodes to 13 bytes: BB, cmd, 00 08, 00 08, id, FF, data, 55.
  if (out.size() < total) return 0;

  std::size_t pos = 0;
  out[pos++] = frame.head;
  out[pos++] = frame.cmd;
  PutU16(out, pos, frame.length);
  for (const S_ProtocolDataDef& item : frame.items) {
    PutU16(out, pos, item.length);
    PutU16(out, pos, item.id);
    out[pos++] = item.flag;
    const auto n = static_cast<std::size_t>(item.length - kItemHeadSize);
    for (std::size_t i = 0; i < n; ++i) out[pos++] = item.data[i];
  }
  out[pos++] = frame.tail;
  return pos;
}

void DecodeFrame(std::span<const std::uint8_t> bytes, S_ProtocolFrame& response) {
  const std::size_t count = bytes.size();
  if (count < kFrameOverhead) return;
  response.head = bytes[0];
  response.cmd = bytes[1];
  response.length = GetU16(bytes, 2);
  // Items are bounded by the last byte, taken as the tail; the decoded length field is kept but
  // does not limit them.
  const std::size_t tailPos = count - 1;
  std::size_t p = 4;
  while (p < tailPos) {
    if (tailPos - p < static_cast<std::size_t>(kItemHeadSize)) break;
    const std::int32_t n = GetU16(bytes, p);
    const std::int32_t id = GetU16(bytes, p + 2);
    const std::uint8_t status = bytes[p + 4];
    // With 13 bytes the tail is at 12, so an item of length 8 at position 4 ends exactly there and
    // is kept.
    if (n < kItemHeadSize || p + static_cast<std::size_t>(n) > tailPos) break;
    S_ProtocolDataDef item;
    item.length = n;
    item.id = id;
    item.flag = status;
    item.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(p) + kItemHeadSize,
                     bytes.begin() + static_cast<std::ptrdiff_t>(p) + n);
    response.items.push_back(std::move(item));
    p += static_cast<std::size_t>(n);
  }
  response.tail = bytes[tailPos];
}

bool AnswersWrittenItem(const S_ProtocolDataDef& written, const S_ProtocolDataDef& reply) {
  const auto dataOf = [](const S_ProtocolDataDef& item) {
    // Clamped at 0 and at the stored data, so an odd length never reads past the vector.
    const auto n = static_cast<std::size_t>(std::max(item.length - kItemHeadSize, 0));
    return std::span<const std::uint8_t>(item.data.data(), std::min(n, item.data.size()));
  };
  const std::span<const std::uint8_t> back = dataOf(reply);
  const std::span<const std::uint8_t> sent = dataOf(written);
  return back.empty() || std::ranges::equal(back, sent);
}

bool ReplyBelongsTo(const S_ProtocolFrame& request, const S_ProtocolFrame& reply) {
  if (reply.items.size() > request.items.size()) return false;
  const bool isRead = request.cmd == CMD_READ;
  bool stopped = false;  // a failing status ends what the board answers
  for (std::size_t i = 0; i < reply.items.size(); ++i) {
    // Only the low 16 bits travel, so only they are compared.
    if ((reply.items[i].id & 0xFFFF) != (request.items[i].id & 0xFFFF)) return false;
    if (isRead && (reply.items[i].id & ITEM_REGISTER) != 0 && reply.items[i].flag == STATUS_OK &&
        !reply.items[i].HasData()) {
      return false;
    }
    if (!isRead && !AnswersWrittenItem(request.items[i], reply.items[i])) return false;
    if (reply.items[i].flag >= STATUS_FAIL && reply.items[i].flag <= STATUS_CHIP_MISMATCH) stopped = true;
  }
  // For example, a request of 3 items with a reply of 2 is accepted only if one of those 2 has
  // status 1 to 6.
  return stopped || reply.items.size() == request.items.size();
}

}  // namespace kv::frames
