// The burn dialog's frames and how a reply is judged, without a port.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kv610/link/BurnItems.h"

namespace kv::kv610 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes into a zeroed 1024-byte buffer and keeps only the n bytes EncodeFrame reports, so tests
// compare exact wire bytes with no padding.
Bytes Encode(const kv::frames::S_ProtocolFrame& frame) {
  std::array<std::uint8_t, 1024> out{};
  const std::size_t n = kv::frames::EncodeFrame(frame, out);
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Builds a reply item: flag holds the status, and length counts the 2-byte length, 2-byte id and
// 1-byte flag plus the data. For example, two data bytes give length 7, as in the write request's
// frequency item 00 07 00 07 FF A3 00.
kv::frames::S_ProtocolDataDef ReplyItem(std::int32_t id, std::uint8_t status, Bytes data = {}) {
  kv::frames::S_ProtocolDataDef item;
  item.id = id;
  item.flag = status;
  item.length = 5 + static_cast<std::int32_t>(data.size());
  item.data = std::move(data);
  return item;
}

kv::frames::S_ProtocolFrame Reply(std::uint8_t cmd, std::vector<kv::frames::S_ProtocolDataDef> items) {
  kv::frames::S_ProtocolFrame frame;
  frame.cmd = cmd;
  frame.items = std::move(items);
  return frame;
}

// A read reply as a good board gives it: 480.5 MHz and 26 MHz.
std::vector<kv::frames::S_ProtocolDataDef> GoodReadItems() {
  // Items come in the order the read request asks for them. The frequency and crystal carry
  // four-byte words, first byte most significant, as the FF E0 00 01 case below shows. The three
  // list items carry a status only.
  return {ReplyItem(ITEM_FREQUENCY, 0, {0x1E, 0x08, 0x00, 0x00}), ReplyItem(ITEM_XTAL, 0, {0x1A, 0x00, 0x00, 0x00}),
          ReplyItem(ITEM_LIST_A, 0), ReplyItem(ITEM_LIST_B, 0), ReplyItem(ITEM_LIST_C, 0)};
}

// A frame is BB, the command, a two-byte count of item bytes, the items, then 55. An item is its
// length, its id, the request flag FF, then its data. Probe: one 5-byte item, so the count is 5.
// Read: five such items, 0x19 = 25. Write: 7 + 4 × 6 = 31 = 0x1F.
TEST(BurnItems, RequestsOnTheWire) {
  EXPECT_EQ(Encode(ProbeRequest()), (Bytes{0xBB, 0x01, 0x00, 0x05, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x55}));
  EXPECT_EQ(Encode(ReadRequest()),
            (Bytes{0xBB, 0x01, 0x00, 0x19, 0x00, 0x05, 0x00, 0x07, 0xFF, 0x00, 0x05, 0x00, 0x52, 0xFF, 0x00,
                   0x05, 0x00, 0x1B, 0xFF, 0x00, 0x05, 0x00, 0x53, 0xFF, 0x00, 0x05, 0x00, 0x54, 0xFF, 0x55}));
  // Frequency "1A3" as hexadecimal: low byte 0xA3, then 0; the others
  // decimal, low 8 bits: 26, 200, 300 -> 0x2C; the last item 0.
  EXPECT_EQ(Encode(WriteRequest({"1A3", "26", "200", "300"})),
            (Bytes{0xBB, 0x02, 0x00, 0x1F, 0x00, 0x07, 0x00, 0x07, 0xFF, 0xA3, 0x00, 0x00, 0x06, 0x00, 0x52, 0xFF,
                   0x1A, 0x00, 0x06, 0x00, 0x1B, 0xFF, 0xC8, 0x00, 0x06, 0x00, 0x53, 0xFF, 0x2C, 0x00, 0x06, 0x00,
                   0x54, 0xFF, 0x00, 0x55}));
}

// The frequency text goes through HexTextToInt and only its low byte is sent, then 0. The other
// three are read as a leading decimal number cut to its low 8 bits: 99999 = 0x1869F gives 0x9F,
// 1000 = 0x3E8 gives 0xE8, -1 gives 0xFF, and text with no leading digits gives 0.
TEST(BurnItems, WriteTakesTheTextsAsTheyAre) {
  struct Case {
    BurnTexts texts;
    std::uint8_t frequency, xtal, deviation, modulation;
  };
  const Case cases[] = {
      {{"433.92", "26.9", "x", ""}, 0xFF, 26, 0, 0},  // a '.' is no hex digit: -1
      {{"", "-1", "256", " 7"}, 0x00, 0xFF, 0x00, 7},
      {{"ff", "99999", "1000", "12abc"}, 0xFF, 0x9F, 0xE8, 12},
  };
  for (const Case& c : cases) {
    const kv::frames::S_ProtocolFrame frame = WriteRequest(c.texts);
    // Asserted first, so that items[0] to items[4] below stay inside the vector.
    ASSERT_EQ(frame.items.size(), 5u);
    EXPECT_EQ(frame.items[0].data, (Bytes{c.frequency, 0x00})) << c.texts.frequency;
    EXPECT_EQ(frame.items[1].data, Bytes{c.xtal}) << c.texts.xtal;
    EXPECT_EQ(frame.items[2].data, Bytes{c.deviation}) << c.texts.deviation;
    EXPECT_EQ(frame.items[3].data, Bytes{c.modulation}) << c.texts.modulation;
    EXPECT_EQ(frame.items[4].data, Bytes{0x00});
  }
}

// The whole text must be hex digits of either case. One bad character, a leading space included,
// gives -1, and so does FFFFFFFF, which wraps to -1 in a 32-bit int; the empty text gives 0.
TEST(BurnItems, HexTextToInt) {
  EXPECT_EQ(HexTextToInt("1e080000"), 0x1E080000);
  EXPECT_EQ(HexTextToInt("FFFFFFFF"), -1);
  EXPECT_EQ(HexTextToInt(""), 0);
  EXPECT_EQ(HexTextToInt("12G"), -1);
  EXPECT_EQ(HexTextToInt(" 1"), -1);
}

// The kind is the data byte of an item with id 1 and status 0: 3 means transmitter, 4 receiver,
// anything else no device. No device also follows from a nonzero status, a missing byte, another
// id, no items, or any exchange result but kReply. Of several id-1 items the last decides, unlike
// AnswersRequest, where the first does.
TEST(BurnItems, ProbeTakesTheDataByteOnlyWhenThere) {
  const auto probe = [](std::vector<kv::frames::S_ProtocolDataDef> items) {
    return ProbeResult(kv::frames::ExchangeResult::kReply, Reply(0x01, std::move(items)));
  };
  EXPECT_EQ(probe({ReplyItem(1, 0, {3})}), kProbeTransmitter);
  EXPECT_EQ(probe({ReplyItem(1, 0, {4})}), kProbeReceiver);
  EXPECT_EQ(probe({ReplyItem(1, 0, {6})}), kProbeNoDevice);  // a model board
  EXPECT_EQ(probe({ReplyItem(1, 1, {3})}), kProbeNoDevice);
  EXPECT_EQ(probe({ReplyItem(1, 0)}), kProbeNoDevice);
  EXPECT_EQ(probe({ReplyItem(2, 0, {3})}), kProbeNoDevice);
  EXPECT_EQ(probe({ReplyItem(1, 0, {3}), ReplyItem(1, 0, {4})}), kProbeReceiver);  // the last decides
  EXPECT_EQ(probe({}), kProbeNoDevice);
  EXPECT_EQ(ProbeResult(kv::frames::ExchangeResult::kNoReply, Reply(0x01, {ReplyItem(1, 0, {3})})), kProbeNoDevice);
}

TEST(BurnItems, GoodReadGivesWholeMegahertz) {
  const ReplyJudgement j = JudgeReply(ReadRequest(), Reply(0x01, GoodReadItems()));
  EXPECT_FALSE(j.failed);
  EXPECT_EQ(j.frequencyMhz, 480);  // 480.5: the fraction is dropped
  EXPECT_EQ(j.xtalMhz, 26);
  // A negative word is truncated toward zero.
  auto items = GoodReadItems();
  items[0].data = {0xFF, 0xE0, 0x00, 0x01};  // -(2^21) + 1
  EXPECT_EQ(JudgeReply(ReadRequest(), Reply(0x01, items)).frequencyMhz, -1);
  // Bytes beyond the first four are not part of the word.
  items[0] = ReplyItem(ITEM_FREQUENCY, 0, {0x1B, 0x20, 0x00, 0x00, 0x99});
  // The fifth byte 0x99 is ignored: 1B 20 00 00 alone gives 434.
  EXPECT_EQ(JudgeReply(ReadRequest(), Reply(0x01, items)).frequencyMhz, 434);
}

// Every case fails the read; frequencyShown tells whether the frequency still reaches the user. It
// does whenever a four-byte frequency item with status 0 is present, even when another item is
// refused, missing, empty or unknown. It is withheld when the frequency is absent or short.
TEST(BurnItems, ReadFailures) {
  struct Case {
    const char* name;
    std::vector<kv::frames::S_ProtocolDataDef> items;
    bool frequencyShown;
  };
  // Good reply minus one item; index 0 is the frequency, 4 the last list item.
  auto without = [](std::size_t index) {
    auto items = GoodReadItems();
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return items;
  };
  auto with = [](std::size_t index, kv::frames::S_ProtocolDataDef item) {
    auto items = GoodReadItems();
    items[index] = std::move(item);
    return items;
  };
  const Case cases[] = {
      {"status 1 on a rate item: frequency still shown", with(2, ReplyItem(ITEM_LIST_A, 1)), true},
      {"a rate item missing", without(4), true},
      {"the frequency missing", without(0), false},
      {"empty reply", {}, false},
      {"a stray frame's item only", {ReplyItem(0x00, 0)}, false},
      {"frequency with three bytes", with(0, ReplyItem(ITEM_FREQUENCY, 0, {0x1E, 0x08, 0x00})), false},
      {"crystal without data", with(1, ReplyItem(ITEM_XTAL, 0)), true},
      {"status 2 on an unknown item", [&] { auto i = GoodReadItems(); i.push_back(ReplyItem(0x99, 2)); return i; }(), true},
  };
  for (const Case& c : cases) {
    const ReplyJudgement j = JudgeReply(ReadRequest(), Reply(0x01, c.items));
    EXPECT_TRUE(j.failed) << c.name;
    EXPECT_EQ(j.frequencyMhz.has_value(), c.frequencyShown) << c.name;
  }
}

// Declared ahead of its definition so the write test can use it first.
std::vector<kv::frames::S_ProtocolDataDef> WriteReplyItems();

// A write reply is good only when all five items arrive with status 0; no data is needed. It fails
// if one item is refused (index 3, the second list item), if the last is dropped, or if none come.
TEST(BurnItems, WriteNeedsEveryItemAccepted) {
  const kv::frames::S_ProtocolFrame request = WriteRequest({"1", "26", "200", "300"});
  const std::vector<kv::frames::S_ProtocolDataDef> items = WriteReplyItems();
  EXPECT_FALSE(JudgeReply(request, Reply(0x02, items)).failed);  // no data needed
  auto refused = items;
  refused[3].flag = 1;
  EXPECT_TRUE(JudgeReply(request, Reply(0x02, refused)).failed);
  auto missing = items;
  missing.pop_back();
  EXPECT_TRUE(JudgeReply(request, Reply(0x02, missing)).failed);
  EXPECT_TRUE(JudgeReply(request, Reply(0x02, {})).failed);
}

std::vector<kv::frames::S_ProtocolDataDef> WriteReplyItems() {
  std::vector<kv::frames::S_ProtocolDataDef> items;
  for (const auto id : {ITEM_FREQUENCY, ITEM_XTAL, ITEM_LIST_A, ITEM_LIST_B, ITEM_LIST_C}) {
    items.push_back(ReplyItem(id, 0));
  }
  return items;
}

// AnswersRequest decides only whether a reply belongs to the request, not whether it succeeded. A
// probe takes its first id-1 item when that item carries the kind byte or a nonzero status. A read
// needs exactly its five ids in order, with a four-byte frequency unless refused. A write needs
// exactly its five ids in order, each with no data or exactly the bytes written.
TEST(BurnItems, AReplyAnswersOnlyARequestOfItsShape) {
  const kv::frames::S_ProtocolFrame probe = ProbeRequest();
  const kv::frames::S_ProtocolFrame read = ReadRequest();
  const kv::frames::S_ProtocolFrame write = WriteRequest({"1A3", "26", "200", "300"});
  const auto items = [](std::vector<kv::frames::S_ProtocolDataDef> list, std::size_t index,
                        kv::frames::S_ProtocolDataDef item) {
    list[index] = std::move(item);
    return list;
  };
  struct Case {
    const char* name;
    // A reference to the probe, read and write frames above, which outlive the loop.
    const kv::frames::S_ProtocolFrame& request;
    std::vector<kv::frames::S_ProtocolDataDef> reply;
    bool answers;
  };
  const Case cases[] = {
      {"probe: its item with the kind", probe, {ReplyItem(1, 0, {3})}, true},
      {"probe: a refusal", probe, {ReplyItem(1, 1)}, true},
      {"probe: several probe items", probe, {ReplyItem(1, 0, {6}), ReplyItem(1, 0, {4})}, true},
      // Its first probe item decides; what follows is not looked at.
      {"probe: more items behind its own, taken now", probe, {ReplyItem(1, 0, {3}), ReplyItem(0x7FFF, 0, {9, 9})},
       true},
      {"probe: another item ahead of its own, taken now", probe, {ReplyItem(0x0007, 0), ReplyItem(1, 0, {4})}, true},
      {"probe: a bad probe item behind a good one, taken now", probe, {ReplyItem(1, 0, {3}), ReplyItem(1, 0)}, true},
      {"probe: its first probe item without its byte", probe, {ReplyItem(1, 0), ReplyItem(1, 0, {3})}, false},
      {"probe: no items", probe, {}, false},
      {"probe: status 0 without its byte", probe, {ReplyItem(1, 0)}, false},
      {"probe: a read's reply", probe, GoodReadItems(), false},
      {"read: its items with their values", read, GoodReadItems(), true},
      {"read: a refused frequency without a value", read, items(GoodReadItems(), 0, ReplyItem(ITEM_FREQUENCY, 1)),
       true},
      {"read: a write's reply", read, WriteReplyItems(), false},
      {"read: the frequency of three bytes", read,
       items(GoodReadItems(), 0, ReplyItem(ITEM_FREQUENCY, 0, {0x1E, 0x08, 0x00})), false},
      {"read: an item missing", read, [] { auto i = GoodReadItems(); i.pop_back(); return i; }(), false},
      {"read: another order", read, items(items(GoodReadItems(), 2, ReplyItem(ITEM_LIST_B, 0)), 3,
                                          ReplyItem(ITEM_LIST_A, 0)), false},
      {"read: no items", read, {}, false},
      {"read: the probe's reply", read, {ReplyItem(1, 0, {3})}, false},
      {"write: its statuses", write, WriteReplyItems(), true},
      {"write: a refusal", write, items(WriteReplyItems(), 3, ReplyItem(ITEM_LIST_B, 1)), true},
      // A write's items carry a status alone, or exactly the bytes written.
      {"write: the values written echoed", write,
       items(items(WriteReplyItems(), 0, ReplyItem(ITEM_FREQUENCY, 0, {0xA3, 0x00})), 1,
             ReplyItem(ITEM_XTAL, 0, {26})),
       true},
      {"write: a read's reply, with the write's ids and other data", write, GoodReadItems(), false},
      {"write: one item echoed short", write, items(WriteReplyItems(), 0, ReplyItem(ITEM_FREQUENCY, 0, {0xA3})),
       false},
      {"write: one item echoed with a byte more", write,
       items(WriteReplyItems(), 1, ReplyItem(ITEM_XTAL, 0, {26, 0})), false},
      {"write: a refusal carrying other data", write, items(WriteReplyItems(), 1, ReplyItem(ITEM_XTAL, 1, {27})),
       false},
      {"write: one more item", write,
       [] { auto i = WriteReplyItems(); i.push_back(ReplyItem(ITEM_LIST_C, 0)); return i; }(), false},
      {"write: no items", write, {}, false},
  };
  for (const Case& c : cases) {
    // The reply reuses the request's command, so only the items decide each case.
    EXPECT_EQ(AnswersRequest(c.request, Reply(c.request.cmd, c.reply)), c.answers) << c.name;
  }
}

// A write gets no frequency or crystal value, even from items shaped like a good read.
TEST(BurnItems, AWritesReplyNeverGivesValues) {
  const ReplyJudgement j = JudgeReply(WriteRequest({"1A3", "26", "200", "300"}), Reply(0x02, GoodReadItems()));
  EXPECT_FALSE(j.frequencyMhz.has_value());
  EXPECT_FALSE(j.xtalMhz.has_value());
}

}  // namespace
}  // namespace kv::kv610
