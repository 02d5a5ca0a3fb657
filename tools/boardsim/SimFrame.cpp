/*
 * Builds, encodes, parses and cuts out the board's frames. A frame is 0xBB, a command byte, a
 * big-endian payload length, the items and a 0x55 trailer, five bytes longer than its payload.
 * Each item is a big-endian length counting its own 5-byte header, a big-endian id, a status flag
 * and its data.
 */
#include "SimFrame.h"

#include <cstdio>
#include <utility>

namespace kv::boardsim {

SimFrame AnswerEachItem(const SimFrame& request,
                        const std::function<std::uint8_t(const SimItem&, std::vector<std::uint8_t>&)>& answer) {
  SimFrame reply;
  reply.cmd = request.cmd;
  for (const SimItem& item : request.items) {
    SimItem out;
    out.id = item.id;
    // The callback gives the status and fills the item's data in place.
    out.flag = answer(item, out.data);
    reply.items.push_back(std::move(out));
  }
  return reply;
}

std::vector<std::uint8_t> EncodeSimFrame(const SimFrame& frame) {
  std::size_t payload = 0;
  // One item with one data byte gives a payload of 6 and an 11-byte frame.
  for (const SimItem& item : frame.items) payload += 5 + item.data.size();
  std::vector<std::uint8_t> out;
  out.reserve(payload + 5);
  out.push_back(0xBB);
  out.push_back(frame.cmd);
  out.push_back(static_cast<std::uint8_t>((payload >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(payload & 0xFF));
  for (const SimItem& item : frame.items) {
    const std::size_t n = 5 + item.data.size();
    out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    out.push_back(static_cast<std::uint8_t>(item.id >> 8));
    out.push_back(static_cast<std::uint8_t>(item.id & 0xFF));
    out.push_back(item.flag);
    out.insert(out.end(), item.data.begin(), item.data.end());
  }
  out.push_back(0x55);
  return out;
}

std::optional<SimFrame> ParseSimFrame(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 5 || bytes[0] != 0xBB || bytes.back() != 0x55) return std::nullopt;
  const std::size_t payload = (static_cast<std::size_t>(bytes[2]) << 8) | bytes[3];
  // The length must account for every byte, so extra or missing bytes reject the frame.
  if (payload + 5 != bytes.size()) return std::nullopt;
  SimFrame frame;
  frame.cmd = bytes[1];
  std::size_t p = 4;
  const std::size_t end = 4 + payload;
  while (p < end) {
    if (end - p < 5) return std::nullopt;
    const std::size_t n = (static_cast<std::size_t>(bytes[p]) << 8) | bytes[p + 1];
    // A length under 5 would not get past the header, and one past the payload end would run over
    // the trailer.
    if (n < 5 || p + n > end) return std::nullopt;
    SimItem item;
    item.id = static_cast<std::uint16_t>((bytes[p + 2] << 8) | bytes[p + 3]);
    item.flag = bytes[p + 4];
    item.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(p + 5),
                     bytes.begin() + static_cast<std::ptrdiff_t>(p + n));
    frame.items.push_back(std::move(item));
    p += n;
  }
  return frame;
}

std::optional<std::vector<std::uint8_t>> TakeFrame(std::vector<std::uint8_t>& buffer) {
  std::size_t start = 0;
  std::optional<std::vector<std::uint8_t>> result;
  // Fewer than five bytes can hold no frame and are kept for the next call.
  while (buffer.size() - start >= 5) {
    if (buffer[start] != 0xBB) {
      ++start;
      continue;
    }
    const std::size_t need = ((static_cast<std::size_t>(buffer[start + 2]) << 8) | buffer[start + 3]) + 5;
    // Incomplete: kept from this start, with the skipped bytes before it dropped.
    if (buffer.size() - start < need) break;
    if (buffer[start + need - 1] != 0x55) {
      // No trailer where the length says, so this 0xBB was not a frame start.
      ++start;
      continue;
    }
    result.emplace(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                   buffer.begin() + static_cast<std::ptrdiff_t>(start + need));
    start += need;
    // One frame per call: for 00 BB 01 00 00 55 the 00 is skipped and BB 01 00 00 55 comes out,
    // leaving the buffer empty.
    break;
  }
  buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(start));
  return result;
}

std::string FrameText(std::span<const std::uint8_t> bytes, bool withFlags) {
  char buf[16];
  std::string text;
  const std::optional<SimFrame> frame = ParseSimFrame(bytes);
  if (!frame) {
    text = "bytes:";
    for (const std::uint8_t b : bytes) {
      std::snprintf(buf, sizeof buf, " %02X", b);
      text += buf;
    }
    return text;
  }
  // With flags, cmd 01 and one item 0001 with status 00 and data 03 gives 01 0001:00=03.
  std::snprintf(buf, sizeof buf, "%02X", frame->cmd);
  text = buf;
  for (const SimItem& item : frame->items) {
    std::snprintf(buf, sizeof buf, " %04X", item.id);
    text += buf;
    if (withFlags) {
      std::snprintf(buf, sizeof buf, ":%02X", item.flag);
      text += buf;
    }
    if (!item.data.empty()) text += "=";
    for (const std::uint8_t b : item.data) {
      std::snprintf(buf, sizeof buf, "%02X", b);
      text += buf;
    }
  }
  return text;
}

}  // namespace kv::boardsim
