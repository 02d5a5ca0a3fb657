#pragma once
// What the KV610 burn dialog exchanges with the board: the probe, the read
// of the frequency, crystal and rate items, the write of the same items, and
// how a reply is judged. Plain functions over frames, no windows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/frames/FrameLink.h"

namespace kv::kv610 {

enum BurnItemId : std::int32_t {
  ITEM_FREQUENCY = 0x0007,  // read: MHz x 2^20 in 4 bytes, most significant first
  ITEM_XTAL = 0x0052,       // read: MHz x 2^24 in 4 bytes
  ITEM_LIST_A = 0x001B,
  ITEM_LIST_B = 0x0053,
  ITEM_LIST_C = 0x0054,
};

// Probe answers of a KV610 device, and the result of any other answer.
inline constexpr int kProbeTransmitter = 3;
inline constexpr int kProbeReceiver = 4;
inline constexpr int kProbeNoDevice = 255;

kv::frames::S_ProtocolFrame ProbeRequest();
// 3 or 4 when a reply item 0x0001 with status 0 carries that data byte (the
// last such item decides); kProbeNoDevice otherwise, also without a reply.
int ProbeResult(kv::frames::ExchangeResult result, const kv::frames::S_ProtocolFrame& reply);

// One read of the five items, no data.
kv::frames::S_ProtocolFrame ReadRequest();

// The dialog's texts that the write sends.
struct BurnTexts {
  std::string frequency;   // Frequency edit
  std::string xtal;        // XTAL Frequency edit
  std::string deviation;   // rate table row 0, " Deviation  / KHz"
  std::string modulation;  // rate table row 0, " Modulation"
};

// The typed texts BURN sends, each judged whole before anything goes out:
// the Frequency as hexadecimal digits that fit the item's two data bytes,
// the XTAL Frequency and row 1's deviation as whole numbers (also written
// "26.0") that fit their one byte. The row's modulation cell is not typed.
enum class BurnField { kFrequency, kXtal, kDeviation };
struct BurnRefusal {
  BurnField field;
  std::string message;  // names the field and what it takes
};
// The first text its field does not take; none when all may be sent.
std::optional<BurnRefusal> CheckBurnTexts(const BurnTexts& texts);

// One write of the five items: 0x0007 the low 8 bits of the Frequency text
// read as hexadecimal (HexTextToInt), then 0x00; 0x0052, 0x001B, 0x0053 the
// low 8 bits of their text read as a decimal integer; 0x0054 a 0.
kv::frames::S_ProtocolFrame WriteRequest(const BurnTexts& texts);

// Whether reply has the shape of the answer to request, judged by its items'
// ids, statuses and data: a probe is answered by a reply whose first item
// 0x0001 is a refusal or carries its data byte (other items may follow); a
// read or write by the request's items in its order, no more and no fewer,
// where a status-0 frequency or crystal item of a read carries its four
// bytes, and each item of a write carries no data or exactly the bytes
// written (a device may echo them). The data of a read's other items does not
// matter. A frame of any other shape answers another request and is not
// judged as this one's.
bool AnswersRequest(const kv::frames::S_ProtocolFrame& request, const kv::frames::S_ProtocolFrame& reply);

struct ReplyJudgement {
  // Some item failed: a status other than 0, an item of the request missing
  // from the reply, or (for a read) a frequency or crystal item without its
  // four data bytes.
  bool failed = false;
  // Whole MHz from items 0x0007 / 0x0052 with status 0 and four data bytes,
  // for a read only: the reply to a write never changes what was typed.
  std::optional<int> frequencyMhz;
  std::optional<int> xtalMhz;
};
ReplyJudgement JudgeReply(const kv::frames::S_ProtocolFrame& request,
                          const kv::frames::S_ProtocolFrame& reply);

// Hexadecimal digits (0-9, A-F, a-f), most significant first, into 32 bits
// (wrapping); any other character makes it -1. An empty text is 0.
int HexTextToInt(std::string_view text);

}  // namespace kv::kv610
