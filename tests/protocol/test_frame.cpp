/*
 * Checks the protocol frame code from both ends. Requests from the builders must encode to exact
 * byte sequences, and frames whose stored lengths disagree or that do not fit the buffer encode to
 * nothing. Decoding keeps items up to the first malformed one and appends them to what the frame
 * already holds. Encode turns EncodeFrame's fixed buffer and returned count into a vector, so
 * every encode test compares plain byte lists. ReplyBelongsTo is fed hand-built replies whose ids,
 * statuses and data are set directly, without going through decoding.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shared/frames/Frame.h"
#include "modeltool/protocol/FrameBuilders.h"

namespace kv::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// EncodeFrame fills the buffer and returns how many bytes it used, 0 when it refuses the frame;
// only that many bytes are copied out, so a refused frame comes back as an empty vector.
Bytes Encode(const kv::frames::S_ProtocolFrame& frame) {
  std::array<std::uint8_t, kv::frames::kEncodeBufferSize> buffer{};
  const std::size_t n = kv::frames::EncodeFrame(frame, buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

// Each case compares a builder's whole encoded frame at once, so an extra, missing or moved byte
// fails with the case name attached.
TEST(EncodeFrame, RequestsEncodeByteForByte) {
  struct Case {
    const char* name;
    kv::frames::S_ProtocolFrame frame;
    Bytes expected;
  };
  const std::vector<Case> cases = {
      {"probe", ProbeFrame(), {0xBB, 0x01, 0x00, 0x05, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x55}},
      {"online mode of chip 0x23",
       ModeFrame(0x23, kv::frames::OPMODE_ONLINE),
       {0xBB, 0x02, 0x00, 0x0C, 0x00, 0x06, 0x00, 0x14, 0xFF, 0x23, 0x00, 0x06, 0x00, 0x03, 0xFF,
        0x03, 0x55}},
      {"continue", ActionFrame(kv::frames::ACTION_CONTINUE),
       {0xBB, 0x02, 0x00, 0x06, 0x00, 0x06, 0x00, 0x04, 0xFF, 0x03, 0x55}},
      {"crc high byte first", CrcFrame(0xA1B2),
       {0xBB, 0x02, 0x00, 0x07, 0x00, 0x07, 0x00, 0x05, 0xFF, 0xA1, 0xB2, 0x55}},
      {"step least significant first", IdStepFrame({0x02, 0x01, 0x00, 0x00}),
       {0xBB, 0x02, 0x00, 0x09, 0x00, 0x09, 0x00, 0x2F, 0xFF, 0x02, 0x01, 0x00, 0x00, 0x55}},
      {"send once", SendOnceFrame(), {0xBB, 0x02, 0x00, 0x06, 0x00, 0x06, 0x00, 0x2D, 0xFF, 0x01, 0x55}},
      {"empty id chunk", IdListChunkFrame(2, {}),
       {0xBB, 0x03, 0x00, 0x05, 0x00, 0x05, 0x00, 0x02, 0xFF, 0x55}},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.frame), c.expected) << c.name;
}

TEST(EncodeFrame, RegisterFramesHaveTheirSizes) {
  RegisterBytes values{};
  // Values are i * 3 so every register gets its own byte; for the last register, 0x3E, that is
  // 186, or 0xBA, which still fits in a byte.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i * 3);
  const Bytes write = Encode(RegisterWriteFrame(values));
  // 383 follows the read's count below with one value byte more per item: 4 + 63 * 6 + 1; likewise
  // 0x017A is 378, which is 63 * 6.
  ASSERT_EQ(write.size(), 383u);
  EXPECT_EQ(write[2], 0x01);
  EXPECT_EQ(write[3], 0x7A);
  // Last item: register 0x3E, value 0x3E * 3.
  EXPECT_EQ(Bytes(write.end() - 7, write.end()), (Bytes{0x00, 0x06, 0x10, 0x3E, 0xFF, 0xBA, 0x55}));

  const Bytes read = Encode(RegisterReadFrame());
  EXPECT_EQ(read.size(), 4u + 63u * 5u + 1u);
  EXPECT_EQ(read[1], kv::frames::CMD_READ);

  // 900 ID bytes make one item of 905 bytes, and 910 is 4 + 905 + 1, the same framing as the
  // register read's count.
  std::vector<std::uint8_t> ids(900, 0xAB);
  const Bytes chunk = Encode(IdListChunkFrame(1, ids));
  EXPECT_EQ(chunk.size(), 910u);
  EXPECT_EQ(chunk[4], 0x03);  // item length 905
  EXPECT_EQ(chunk[5], 0x89);
}

// Each broken frame is made by overwriting lengths after MakeFrame, so the stored lengths no
// longer agree with what the items hold; EncodeFrame must return 0 for every one.
TEST(EncodeFrame, RefusesFramesThatBreakTheRules) {
  kv::frames::S_ProtocolFrame shortItem = kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(kv::frames::ITEM_ACTION)});
  shortItem.items[0].length = 4;
  shortItem.length = 4;
  kv::frames::S_ProtocolFrame missingData = kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(kv::frames::ITEM_ACTION)});
  missingData.items[0].length = 6;
  missingData.length = 6;
  kv::frames::S_ProtocolFrame wrongSum = ProbeFrame();
  wrongSum.length = 9;
  std::array<std::uint8_t, kv::frames::kEncodeBufferSize> buffer{};
  EXPECT_EQ(kv::frames::EncodeFrame(shortItem, buffer), 0u);
  EXPECT_EQ(kv::frames::EncodeFrame(missingData, buffer), 0u);
  EXPECT_EQ(kv::frames::EncodeFrame(wrongSum, buffer), 0u);
  // The probe encodes to 10 bytes, as the first encode case shows, so a 9-byte buffer is one byte
  // short and the encode is refused.
  std::array<std::uint8_t, 9> small{};
  EXPECT_EQ(kv::frames::EncodeFrame(ProbeFrame(), small), 0u);
}

struct DecodeCase {
  const char* name;
  Bytes bytes;
  std::vector<std::int32_t> ids;  // ids of the items kept
};

// Only the item ids are compared, which is enough to see where decoding stopped; an empty id list
// means nothing was kept.
TEST(DecodeFrame, KeepsTheItemsBeforeTheFirstBadOne) {
  const std::vector<DecodeCase> cases = {
      {"no items", {0xBB, 0x01, 0x00, 0x00, 0x55}, {}},
      {"read reply of register 0x02",
       {0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x10, 0x02, 0x00, 0x7F, 0x55},
       {0x1002}},
      {"second item of length 0",
       {0xBB, 0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x55},
       {0x0014}},
      {"second item runs past the tail",
       {0xBB, 0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x14, 0x00, 0x00, 0x09, 0x00, 0x03, 0x00, 0x55},
       {0x0014}},
      {"item runs into the tail", {0xBB, 0x02, 0x00, 0x05, 0x00, 0x06, 0x00, 0x14, 0x00, 0x55}, {}},
      {"fewer than 5 bytes before the tail", {0xBB, 0x02, 0x00, 0x04, 0x00, 0x05, 0x00, 0x14, 0x55}, {}},
      {"0xBB and 0x55 inside data",
       {0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x10, 0x00, 0x00, 0x55, 0x55},
       {0x1000}},
  };
  // A fresh frame per case, since DecodeFrame appends to the items it is given, as the next test
  // shows; head and tail are checked even when every item was dropped.
  for (const DecodeCase& c : cases) {
    kv::frames::S_ProtocolFrame response;
    kv::frames::DecodeFrame(c.bytes, response);
    std::vector<std::int32_t> ids;
    for (const kv::frames::S_ProtocolDataDef& item : response.items) ids.push_back(item.id);
    EXPECT_EQ(ids, c.ids) << c.name;
    EXPECT_EQ(response.head, 0xBB) << c.name;
    EXPECT_EQ(response.tail, 0x55) << c.name;
  }
}

// Two decodes into one frame: items from both end up in order, while cmd holds the second frame's
// command. An item whose length covers a data byte keeps it, and an item with nothing after its
// head reports no data.
TEST(DecodeFrame, AppendsToItemsAlreadyThereAndKeepsData) {
  kv::frames::S_ProtocolFrame response;
  kv::frames::DecodeFrame(Bytes{0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x00, 0x01, 0x00, 0x06, 0x55}, response);
  kv::frames::DecodeFrame(Bytes{0xBB, 0x02, 0x00, 0x05, 0x00, 0x05, 0x00, 0x14, 0x06, 0x55}, response);
  ASSERT_EQ(response.items.size(), 2u);
  EXPECT_EQ(response.cmd, kv::frames::CMD_WRITE);
  EXPECT_EQ(response.items[0].data, Bytes{0x06});
  EXPECT_TRUE(response.items[0].HasData());
  EXPECT_EQ(response.items[1].flag, kv::frames::STATUS_CHIP_MISMATCH);
  EXPECT_FALSE(response.items[1].HasData());
}

TEST(DecodeFrame, RoundTripsWhatEncodeWrites) {
  RegisterBytes values{};
  // Every value is 0x55, the byte that ends a frame, so decoding has to go by the lengths rather
  // than stop at the first 0x55.
  values.fill(0x55);
  const kv::frames::S_ProtocolFrame sent = RegisterWriteFrame(values);
  kv::frames::S_ProtocolFrame back;
  kv::frames::DecodeFrame(Encode(sent), back);
  ASSERT_EQ(back.items.size(), sent.items.size());
  EXPECT_EQ(back.length, sent.length);
  for (std::size_t i = 0; i < sent.items.size(); ++i) {
    EXPECT_EQ(back.items[i].id, sent.items[i].id);
    EXPECT_EQ(back.items[i].data, sent.items[i].data);
  }
}

TEST(ReplyBelongsTo, OnlyTheRequestsItemIdsInItsOrder) {
  // Only id and flag are filled in; statuses past the given list default to STATUS_OK, so a case
  // lists only the statuses it needs.
  const auto reply = [](std::vector<std::int32_t> ids, std::vector<std::uint8_t> statuses = {}) {
    kv::frames::S_ProtocolFrame frame;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      kv::frames::S_ProtocolDataDef item;
      item.id = ids[i];
      item.flag = i < statuses.size() ? statuses[i] : std::uint8_t{kv::frames::STATUS_OK};
      frame.items.push_back(item);
    }
    return frame;
  };
  const kv::frames::S_ProtocolFrame mode = ModeFrame(0x23, kv::frames::OPMODE_ONLINE);
  struct Case {
    std::vector<std::int32_t> ids;
    std::vector<std::uint8_t> statuses;
    bool belongs;
    const char* why;
  };
  // Against the two-item mode request, a reply must repeat the request's ids in order, may stop
  // early only after the statuses the cases name as a refusal or a burned chip, and may not carry
  // extra items.
  const Case cases[] = {
      {{kv::frames::ITEM_CHIP_CODE, kv::frames::ITEM_OP_MODE}, {}, true, "its own reply"},
      {{kv::frames::ITEM_CHIP_CODE, kv::frames::ITEM_OP_MODE}, {0, 9}, true, "an unknown status is still an answer"},
      {{kv::frames::ITEM_CHIP_CODE}, {1}, true, "cut after a refusal"},
      {{kv::frames::ITEM_CHIP_CODE}, {5}, true, "cut after a burned chip"},
      {{kv::frames::ITEM_CHIP_CODE}, {}, false, "cut before the mode was answered"},
      {{kv::frames::ITEM_CHIP_CODE}, {9}, false, "cut after an unknown status"},
      {{}, {}, false, "no items: confirms nothing"},
      {{kv::frames::ITEM_OP_MODE, kv::frames::ITEM_CHIP_CODE}, {}, false, "another order"},
      {{kv::frames::ITEM_OP_MODE}, {1}, false, "the second item alone"},
      {{kv::frames::ITEM_CHIP_CODE, kv::frames::ITEM_OP_MODE, kv::frames::ITEM_OP_MODE}, {}, false, "more items than asked for"},
      {{kv::frames::ITEM_ACTION}, {}, false, "the reply to an apply"},
  };
  for (const Case& c : cases) EXPECT_EQ(kv::frames::ReplyBelongsTo(mode, reply(c.ids, c.statuses)), c.belongs) << c.why;
  // Chunk replies carry the chunk number.
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(IdListChunkFrame(2, {}), reply({2})));
  // A chunk reply's single id is the chunk number, so a reply numbered 1 does not answer chunk 2.
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(IdListChunkFrame(2, {}), reply({1})));
  // The 63 register replies, as a read gets them: each with its value byte.
  std::vector<std::int32_t> registers;
  for (std::size_t a = 0; a < 63; ++a) registers.push_back(RegisterItemId(a));
  // A read reply needs a value byte on each register item, as the next test shows; withValues adds
  // one and grows the length to match.
  const auto withValues = [](kv::frames::S_ProtocolFrame frame) {
    for (kv::frames::S_ProtocolDataDef& item : frame.items) {
      item.data = {0x5A};
      item.length = kv::frames::kItemHeadSize + 1;
    }
    return frame;
  };
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), withValues(reply(registers))));
  // Swapping two neighbouring ids keeps the same set of registers but breaks the order, and the
  // reply no longer belongs.
  std::swap(registers[5], registers[6]);
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), withValues(reply(registers))));
}

// A read's status-0 register item without its value byte reads nothing; a
// write's register items carry no value back.
TEST(ReplyBelongsTo, AReadRegisterAnsweredWithoutItsValueAnswersNothing) {
  RegisterBytes values{};
  kv::frames::S_ProtocolFrame read;
  kv::frames::S_ProtocolFrame write;
  read.cmd = kv::frames::CMD_READ;
  write.cmd = kv::frames::CMD_WRITE;
  // Each pass builds one register item twice: with its value byte for the read reply, then cleared
  // to head length for the write reply, so the two replies differ only in data.
  for (std::size_t a = 0; a < 63; ++a) {
    kv::frames::S_ProtocolDataDef item;
    item.id = RegisterItemId(a);
    item.flag = kv::frames::STATUS_OK;
    item.data = {static_cast<std::uint8_t>(a)};
    item.length = kv::frames::kItemHeadSize + 1;
    read.items.push_back(item);
    item.data.clear();
    item.length = kv::frames::kItemHeadSize;
    write.items.push_back(item);
  }
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), read));
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), write)) << "no register read";
  // The same data-less items do answer a write, since a write's reply needs no values back.
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(RegisterWriteFrame(values), write));

  kv::frames::S_ProtocolFrame oneMissing = read;
  // Stripping the value from a single register in the middle is enough for the whole read reply to
  // be rejected.
  oneMissing.items[40].data.clear();
  oneMissing.items[40].length = kv::frames::kItemHeadSize;
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), oneMissing));

  // A refused register carries no value, and ends the reply.
  kv::frames::S_ProtocolFrame refused = oneMissing;
  // Marking that same register failed and cutting the reply after it makes it a valid answer
  // again: a failed item may go without its value, and no items are expected after it.
  refused.items[40].flag = kv::frames::STATUS_FAIL;
  refused.items.resize(41);
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(RegisterReadFrame(), refused));
}

// A write's reply item carries a status alone, or exactly the bytes written
// for it; the values of a read of the same registers answer that read.
TEST(ReplyBelongsTo, AWriteIsAnsweredByStatusesOrItsOwnBytes) {
  RegisterBytes values{};
  // Values 0x80 + a give each register its own byte, up to 0xBE for register 62, so an echo of the
  // write can be told apart from a read of the same registers.
  for (std::size_t a = 0; a < values.size(); ++a) values[a] = static_cast<std::uint8_t>(0x80 + a);
  const kv::frames::S_ProtocolFrame request = RegisterWriteFrame(values);
  const auto replyWith = [&](auto dataOf, std::uint8_t status = kv::frames::STATUS_OK) {
    kv::frames::S_ProtocolFrame reply;
    reply.cmd = kv::frames::CMD_WRITE;
    for (std::size_t a = 0; a < values.size(); ++a) {
      kv::frames::S_ProtocolDataDef item;
      item.id = RegisterItemId(a);
      item.flag = status;
      item.data = dataOf(a);
      item.length = kv::frames::kItemHeadSize + static_cast<std::int32_t>(item.data.size());
      reply.items.push_back(item);
    }
    return reply;
  };
  const auto none = [](std::size_t) { return std::vector<std::uint8_t>{}; };
  const auto echo = [&](std::size_t a) { return std::vector<std::uint8_t>{values[a]}; };
  // readBack matches the written bytes everywhere except register 62, where 0x00 stands instead of
  // 0xBE, so the reply looks like a read rather than an echo.
  const auto readBack = [&](std::size_t a) {
    return std::vector<std::uint8_t>{a == 62 ? std::uint8_t{0x00} : values[a]};
  };
  const auto longer = [&](std::size_t a) { return std::vector<std::uint8_t>{values[a], 0x00}; };
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(request, replyWith(none)));
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(request, replyWith(echo)));
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(request, replyWith(none, kv::frames::STATUS_NO_CHIP)));
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(request, replyWith(readBack))) << "one register read otherwise";
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(request, replyWith(longer)));
  // A failure status excuses a missing value but not a value that differs from the one written.
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(request, replyWith(readBack, kv::frames::STATUS_NO_CHIP)));

  // The same for the other writes: a mode frame, an ID list chunk.
  const kv::frames::S_ProtocolFrame mode = ModeFrame(0x23, kv::frames::OPMODE_ONLINE);
  // The reply starts as a copy of the request, so its items echo the bytes sent; putting another
  // mode into the second item makes it no echo, and the reply is rejected.
  kv::frames::S_ProtocolFrame modeReply = mode;
  for (kv::frames::S_ProtocolDataDef& item : modeReply.items) item.flag = kv::frames::STATUS_OK;
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(mode, modeReply));
  modeReply.items[1].data = {kv::frames::OPMODE_BURN};
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(mode, modeReply));
  const std::uint8_t ids[] = {0x12, 0x34, 0x56, 0x78};
  const kv::frames::S_ProtocolFrame chunk = IdListChunkFrame(1, ids);
  kv::frames::S_ProtocolFrame chunkReply = chunk;
  chunkReply.items[0].flag = kv::frames::STATUS_OK;
  EXPECT_TRUE(kv::frames::ReplyBelongsTo(chunk, chunkReply));
  // Changing only the last ID byte, from 0x78 to 0x79, is enough to reject the chunk reply.
  chunkReply.items[0].data[3] = 0x79;
  EXPECT_FALSE(kv::frames::ReplyBelongsTo(chunk, chunkReply));
}

// ValueTextByte keeps the low byte of a longer number, so 15A gives 0x5A; it accepts leading space
// and an 0x prefix, and gives 0 for text with no hex digits. CrcText writes four upper-case hex
// digits after its label.
TEST(FrameBuilders, ValueTextsAndCrcText) {
  EXPECT_EQ(ValueTextByte("5A"), 0x5A);
  EXPECT_EQ(ValueTextByte("15A"), 0x5A);
  EXPECT_EQ(ValueTextByte("zz"), 0x00);
  EXPECT_EQ(ValueTextByte(""), 0x00);
  EXPECT_EQ(ValueTextByte(" 0x7f"), 0x7F);
  EXPECT_EQ(CrcText(0x0A3F), "CRC: 0x0A3F");
}

}  // namespace
}  // namespace kv::protocol
