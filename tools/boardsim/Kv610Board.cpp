/*
 * Answers each item of a KV610 request by its command. Reads give data from config, and writes
 * keep what came in the public *Written fields. Any other command or item id gets kUnsupported.
 */
#include "Kv610Board.h"

namespace kv::boardsim {

namespace {

constexpr std::uint16_t kProbe = 0x0001;
constexpr std::uint16_t kFrequency = 0x0007;
constexpr std::uint16_t kXtal = 0x0052;
constexpr std::uint16_t kListA = 0x001B;
constexpr std::uint16_t kListB = 0x0053;
constexpr std::uint16_t kListC = 0x0054;

void PutWord(std::vector<std::uint8_t>& data, std::uint32_t word) {
  // Most significant byte first: 0x01020304 gives 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<std::uint8_t>(word >> shift));
}

// A one-byte write: stored when exactly one byte came.
std::uint8_t StoreByte(const SimItem& item, std::optional<std::uint8_t>& slot) {
  // On a wrong size the slot keeps its earlier value.
  if (item.data.size() != 1) return kFail;
  slot = item.data[0];
  return kOk;
}

}  // namespace

Kv610Board::Kv610Board(Kv610Config boardConfig) : config(boardConfig) {}

SimFrame Kv610Board::Answer(const SimFrame& request) {
  return AnswerEachItem(request, [&](const SimItem& item, std::vector<std::uint8_t>& data) {
    switch (request.cmd) {
      case kCmdRead: return Read(item, data);
      case kCmdWrite: {
        const std::uint8_t status = Write(item);
        // Echoed only when the write was accepted.
        if (status == kOk && config.echoWrites) data = item.data;
        return status;
      }
      default: return kUnsupported;
    }
  });
}

std::uint8_t Kv610Board::Read(const SimItem& item, std::vector<std::uint8_t>& data) const {
  switch (item.id) {
    // One data byte with the kind's value: 3 for a transmitter, 4 for a receiver.
    case kProbe: data.push_back(static_cast<std::uint8_t>(config.kind)); return kOk;
    case kFrequency: PutWord(data, config.frequencyWord); return kOk;
    case kXtal: PutWord(data, config.xtalWord); return kOk;
    case kListA:
    case kListB:
    // A bare status with no data, whatever was written to these items.
    case kListC: return kOk;
    default: return kUnsupported;
  }
}

std::uint8_t Kv610Board::Write(const SimItem& item) {
  switch (item.id) {
    case kFrequency:
      // Exactly two bytes, although a read of this item gives four; anything else fails and keeps
      // the earlier value.
      if (item.data.size() != 2) return kFail;
      frequencyWritten = item.data;
      return kOk;
    case kXtal: return StoreByte(item, xtalWritten);
    case kListA: return StoreByte(item, listAWritten);
    case kListB: return StoreByte(item, listBWritten);
    case kListC: return StoreByte(item, listCWritten);
    default: return kUnsupported;
  }
}

}  // namespace kv::boardsim
