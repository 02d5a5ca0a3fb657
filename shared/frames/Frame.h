#pragma once
// The board's frame: records, wire encoding and decoding. Every request and
// reply on the serial port is one frame; there is no checksum and no escaping,
// so framing rests on the length field alone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kv::frames {

inline constexpr std::uint8_t kFrameHead = 0xBB;
inline constexpr std::uint8_t kFrameTail = 0x55;
inline constexpr std::uint8_t kRequestFlag = 0xFF;
// Bytes of a frame around its items: head, command, 2 length bytes, tail.
inline constexpr std::size_t kFrameOverhead = 5;
// Bytes of an item before its data: 2 length, 2 id, 1 flag/status.
inline constexpr std::int32_t kItemHeadSize = 5;
inline constexpr std::size_t kItemDataCapacity = 1027;
// The encode buffer every sender uses; the largest request (an ID list chunk)
// is 910 bytes.
inline constexpr std::size_t kEncodeBufferSize = 1050;

enum ProtocolCommand : std::uint8_t {
  CMD_READ = 0x01,
  CMD_WRITE = 0x02,
  CMD_ID_LIST = 0x03,
};

enum ProtocolItemId : std::int32_t {
  ITEM_PROBE = 0x0001,
  ITEM_OP_MODE = 0x0003,
  ITEM_ACTION = 0x0004,
  ITEM_CRC = 0x0005,
  ITEM_CHIP_CODE = 0x0014,
  ITEM_SEND_ONCE = 0x002D,
  ITEM_ID_MODE = 0x002E,
  ITEM_ID_STEP = 0x002F,
  ITEM_REGISTER = 0x1000,  // plus the register address
};

enum ReplyStatus : std::uint8_t {
  STATUS_OK = 0,
  STATUS_FAIL = 1,
  STATUS_TIMEOUT = 2,
  STATUS_UNSUPPORTED = 3,
  STATUS_NO_CHIP = 4,
  STATUS_BURNED = 5,
  STATUS_CHIP_MISMATCH = 6,
};

enum OperationMode : std::uint8_t {
  OPMODE_BURN = 1,
  OPMODE_OFFLINE = 2,
  OPMODE_ONLINE = 3,
};

enum BurnerAction : std::uint8_t {
  ACTION_APPLY = 1,
  ACTION_CONTINUE = 3,
  ACTION_DOWNLOAD_DONE = 4,
};

// One item of a frame. Only the low 16 bits of length and id travel.
struct S_ProtocolDataDef {
  std::int32_t length = kItemHeadSize;  // wire bytes of the item, its 5 head bytes included
  std::int32_t id = 0;
  std::uint8_t flag = kRequestFlag;  // 0xFF in requests, the ReplyStatus in replies
  std::vector<std::uint8_t> data;    // length - 5 bytes

  // True when the item carries at least one data byte.
  bool HasData() const { return length > kItemHeadSize && !data.empty(); }
};

struct S_ProtocolFrame {
  std::uint8_t head = kFrameHead;
  std::uint8_t cmd = 0;
  std::int32_t length = 0;  // sum of the item lengths
  std::vector<S_ProtocolDataDef> items;
  std::uint8_t tail = kFrameTail;
};

// A request item carrying the given data bytes (flag 0xFF).
S_ProtocolDataDef MakeItem(std::int32_t id, std::span<const std::uint8_t> data = {});
// A request frame of the given command and items; length is their sum.
S_ProtocolFrame MakeFrame(std::uint8_t cmd, std::vector<S_ProtocolDataDef> items);

// Encoded size of a frame: its length + 5.
std::size_t EncodedSize(const S_ProtocolFrame& frame);

// Writes the frame into out and returns the number of bytes written
// (length + 5). Returns 0 and writes nothing when out is too small or the
// frame breaks the request invariants (an item shorter than 5 bytes, data
// shorter than its length announces, a length not the sum of the items).
std::size_t EncodeFrame(const S_ProtocolFrame& frame, std::span<std::uint8_t> out);

// Decodes one complete frame (as the receive scan delivers it) into response:
// sets head, cmd, length and tail and appends the items, keeping any items
// the response already holds. An item whose length is below 5 or runs into
// the tail ends decoding; the items before it stay. Never reads outside
// bytes; fewer than 5 bytes decode to nothing.
void DecodeFrame(std::span<const std::uint8_t> bytes, S_ProtocolFrame& response);

// Whether a reply item can be the answer to the written request item: it
// carries no data (a status alone) or exactly the bytes written (a device
// that echoes them). Any other data, such as the values of a read of the
// same items, comes from another request.
bool AnswersWrittenItem(const S_ProtocolDataDef& written, const S_ProtocolDataDef& reply);

// True when reply is the answer to request: its items carry the request's
// item ids (low 16 bits) in the request's order, all of them or those up to
// the first failing status (1 to 6: the board stops there). A reply that
// stops short without such a status (no items at all, or cut before an item
// was answered) confirms nothing of what was asked; a reply with other ids or
// more items answers another request (a late or surplus reply). To a read, a
// register item with status 0 but without its value byte reads nothing and
// answers nothing; to any other request (a write), an item must carry only
// what was written (AnswersWrittenItem). None of these may be judged as this
// request's reply.
bool ReplyBelongsTo(const S_ProtocolFrame& request, const S_ProtocolFrame& reply);

}  // namespace kv::frames
