#include "BurnItems.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shared/text/FieldRules.h"
#include "shared/text/TextNumbers.h"

namespace kv::kv610 {

namespace {

constexpr std::array<std::int32_t, 5> kBurnItems = {ITEM_FREQUENCY, ITEM_XTAL, ITEM_LIST_A, ITEM_LIST_B,
                                                    ITEM_LIST_C};
constexpr int kFrequencyShift = 20;
constexpr int kXtalShift = 24;
constexpr std::size_t kWordBytes = 4;

std::uint8_t LowByte(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

std::uint8_t DecimalByte(std::string_view text) { return LowByte(kv::text::ParseInteger(text)); }

// The first four data bytes, most significant first, as a signed 32-bit
// value, in whole MHz: truncated toward zero.
int WholeMhz(const kv::frames::S_ProtocolDataDef& item, int shift) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWordBytes; ++i) word = (word << 8) | item.data[i];
  const auto value = static_cast<std::int32_t>(word);
  return value / (std::int32_t{1} << shift);
}

bool HasWord(const kv::frames::S_ProtocolDataDef& item) {
  return item.length - kv::frames::kItemHeadSize >= static_cast<std::int32_t>(kWordBytes) &&
         item.data.size() >= kWordBytes;
}

// What each typed text of a write takes.
struct BurnFieldRule {
  BurnField field;
  std::string BurnTexts::*text;
  std::string_view name;
  kv::text::FieldRule rule;
};
constexpr BurnFieldRule kBurnFields[] = {
    {BurnField::kFrequency, &BurnTexts::frequency, "Frequency", {.kind = kv::text::FieldKind::kHex, .bytes = 2}},
    // Sent as the integer the text starts with: "26.0" and "30.000000" are
    // 26 and 30, "26.5" would go out as 26.
    {BurnField::kXtal, &BurnTexts::xtal, "XTAL Frequency",
     {.kind = kv::text::FieldKind::kWholeDecimal, .min = 0, .max = 255, .unit = "MHz"}},
    {BurnField::kDeviation, &BurnTexts::deviation, "Deviation of row 1",
     {.kind = kv::text::FieldKind::kWholeDecimal, .min = 0, .max = 255, .unit = "KHz"}},
};

}  // namespace

std::optional<BurnRefusal> CheckBurnTexts(const BurnTexts& texts) {
  for (const BurnFieldRule& rule : kBurnFields) {
    if (!kv::text::FieldTakes(rule.rule, texts.*rule.text)) {
      return BurnRefusal{rule.field, kv::text::FieldTakesMessage(rule.name, rule.rule)};
    }
  }
  return std::nullopt;
}

kv::frames::S_ProtocolFrame ProbeRequest() {
  return kv::frames::MakeFrame(kv::frames::CMD_READ, {kv::frames::MakeItem(kv::frames::ITEM_PROBE)});
}

int ProbeResult(kv::frames::ExchangeResult result, const kv::frames::S_ProtocolFrame& reply) {
  if (result != kv::frames::ExchangeResult::kReply) return kProbeNoDevice;
  int found = kProbeNoDevice;
  for (const kv::frames::S_ProtocolDataDef& item : reply.items) {
    if (item.id != kv::frames::ITEM_PROBE || item.flag != kv::frames::STATUS_OK || !item.HasData()) continue;
    if (item.data[0] == kProbeTransmitter || item.data[0] == kProbeReceiver) found = item.data[0];
  }
  return found;
}

kv::frames::S_ProtocolFrame ReadRequest() {
  std::vector<kv::frames::S_ProtocolDataDef> items;
  for (const std::int32_t id : kBurnItems) items.push_back(kv::frames::MakeItem(id));
  return kv::frames::MakeFrame(kv::frames::CMD_READ, std::move(items));
}

kv::frames::S_ProtocolFrame WriteRequest(const BurnTexts& texts) {
  const std::uint8_t frequency[] = {LowByte(HexTextToInt(texts.frequency)), 0x00};
  const std::uint8_t xtal[] = {DecimalByte(texts.xtal)};
  const std::uint8_t deviation[] = {DecimalByte(texts.deviation)};
  const std::uint8_t modulation[] = {DecimalByte(texts.modulation)};
  const std::uint8_t zero[] = {0};
  return kv::frames::MakeFrame(kv::frames::CMD_WRITE, {
                                                      kv::frames::MakeItem(ITEM_FREQUENCY, frequency),
                                                      kv::frames::MakeItem(ITEM_XTAL, xtal),
                                                      kv::frames::MakeItem(ITEM_LIST_A, deviation),
                                                      kv::frames::MakeItem(ITEM_LIST_B, modulation),
                                                      kv::frames::MakeItem(ITEM_LIST_C, zero),
                                                  });
}

bool AnswersRequest(const kv::frames::S_ProtocolFrame& request, const kv::frames::S_ProtocolFrame& reply) {
  const bool isRead = request.cmd == kv::frames::CMD_READ;
  const bool isProbe =
      isRead && request.items.size() == 1 && (request.items[0].id & 0xFFFF) == kv::frames::ITEM_PROBE;
  if (isProbe) {
    // Its first probe item decides; whatever else the device adds is not
    // looked at (the result is taken from the probe items alone).
    const auto first = std::find_if(reply.items.begin(), reply.items.end(), [](const kv::frames::S_ProtocolDataDef& item) {
      return item.id == kv::frames::ITEM_PROBE;
    });
    return first != reply.items.end() && (first->flag != kv::frames::STATUS_OK || first->HasData());
  }
  if (reply.items.size() != request.items.size()) return false;
  for (std::size_t i = 0; i < reply.items.size(); ++i) {
    const kv::frames::S_ProtocolDataDef& item = reply.items[i];
    if ((item.id & 0xFFFF) != (request.items[i].id & 0xFFFF)) return false;
    // A write is answered by statuses, or by the bytes written echoed back:
    // values of a read of the same items answer that read, not this write.
    if (!isRead && !kv::frames::AnswersWrittenItem(request.items[i], item)) return false;
    if (item.flag != kv::frames::STATUS_OK) continue;  // a refusal carries no value
    // A read's frequency and crystal words are what it is for; the data of
    // its other items is not looked at.
    if (isRead && (item.id == ITEM_FREQUENCY || item.id == ITEM_XTAL) && !HasWord(item)) return false;
  }
  return true;
}

ReplyJudgement JudgeReply(const kv::frames::S_ProtocolFrame& request, const kv::frames::S_ProtocolFrame& reply) {
  ReplyJudgement judgement;
  const bool isRead = request.cmd == kv::frames::CMD_READ;
  for (const kv::frames::S_ProtocolDataDef& item : reply.items) {
    if (item.flag != kv::frames::STATUS_OK) {
      judgement.failed = true;
      continue;
    }
    if (!isRead) continue;
    if (item.id == ITEM_FREQUENCY && HasWord(item)) judgement.frequencyMhz = WholeMhz(item, kFrequencyShift);
    if (item.id == ITEM_XTAL && HasWord(item)) judgement.xtalMhz = WholeMhz(item, kXtalShift);
  }
  // An item asked for and not answered has not been done: with the last
  // complete frame of a read taken as the reply, an empty or stray frame
  // must not pass for success.
  // A read of the frequency or crystal that came back without its four
  // bytes has not read it either.
  for (const kv::frames::S_ProtocolDataDef& asked : request.items) {
    const bool needsWord = isRead && (asked.id == ITEM_FREQUENCY || asked.id == ITEM_XTAL);
    bool answered = false;
    for (const kv::frames::S_ProtocolDataDef& item : reply.items) {
      if (item.id != asked.id) continue;
      if (!needsWord || (item.flag == kv::frames::STATUS_OK && HasWord(item))) answered = true;
    }
    if (!answered) judgement.failed = true;
  }
  return judgement;
}

int HexTextToInt(std::string_view text) {
  std::uint32_t value = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return -1;
    }
    value = (value << 4) | digit;
  }
  return static_cast<int>(value);
}

}  // namespace kv::kv610
