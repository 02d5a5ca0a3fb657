/*
 * Simulates a board's item protocol: Answer sends each item of a request to Read, Write or IdChunk
 * by command and gets a status for it. Register writes always land in sent. The working mode set
 * through item 0x0003 decides whether a write also reaches chip and which image a read returns.
 * Actions on item 0x0004 copy sent into otp or offlineImage, and item 0x0005 checks a CRC of sent
 * made by BoardCrc. ID-list chunks must arrive numbered from 1 in order. Counters record applies,
 * downloads and send-once requests.
 */
#include "BoardModel.h"

namespace kv::boardsim {

namespace {

constexpr std::uint8_t kCmdIdList = 0x03;

constexpr std::uint8_t kNoChip = 4;
constexpr std::uint8_t kBurned = 5;
constexpr std::uint8_t kMismatch = 6;

constexpr std::uint8_t kModeBurn = 1;
constexpr std::uint8_t kModeOffline = 2;
constexpr std::uint8_t kModeOnline = 3;

// Register ids run from 0x1000 for kChipRegisters ids, so id - 0x1000 indexes the image arrays.
bool IsRegister(std::uint16_t id) { return id >= 0x1000 && id < 0x1000 + kChipRegisters; }

}  // namespace

// Bitwise CRC, least significant bit first, starting at 0xFFFF with the shifted polynomial 0x8408
// and no final XOR; an empty image gives 0xFFFF.
std::uint16_t BoardCrc(const ChipImage& image) {
  std::uint16_t crc = 0xFFFF;
  for (const std::uint8_t b : image) {
    crc ^= b;
    for (int i = 0; i < 8; ++i) {
      crc = (crc & 1) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408) : static_cast<std::uint16_t>(crc >> 1);
    }
  }
  return crc;
}

// otpBurned is taken from the config, so a board can start already burned.
BoardModel::BoardModel(BoardConfig config) : otpBurned(config.otpBurned), config_(config) {}

// Every item is handled under the request's single command; an unknown command answers
// kUnsupported for each item.
SimFrame BoardModel::Answer(const SimFrame& request) {
  return AnswerEachItem(request, [&](const SimItem& item, std::vector<std::uint8_t>& data) {
    switch (request.cmd) {
      case kCmdRead: return Read(item, data);
      case kCmdWrite: return Write(item);
      case kCmdIdList: return IdChunk(item);
      default: return kUnsupported;
    }
  });
}

std::uint8_t BoardModel::Read(const SimItem& item, std::vector<std::uint8_t>& data) {
  // Item 0x0001 answers the byte 6 whatever the chip presence or mode.
  if (item.id == 0x0001) {
    data.push_back(6);
    return kOk;
  }
  if (!IsRegister(item.id)) return kUnsupported;
  // The range check comes first, so a non-register id gives kUnsupported even with no chip.
  if (!config_.chipPresent) return kNoChip;
  const std::size_t a = item.id - 0x1000u;
  // Burn mode reads otp, offline mode reads offlineImage, and any other mode, including the
  // initial one, reads chip.
  switch (mode) {
    case kModeBurn: data.push_back(otp[a]); break;
    case kModeOffline: data.push_back(offlineImage[a]); break;
    default: data.push_back(chip[a]); break;
  }
  return kOk;
}

std::uint8_t BoardModel::Write(const SimItem& item) {
  // A missing byte reads as -1, so empty data fails every range check below.
  const auto byte = [&](std::size_t i) -> int { return i < item.data.size() ? item.data[i] : -1; };
  if (IsRegister(item.id)) {
    if (byte(0) < 0) return kFail;
    const std::size_t a = item.id - 0x1000u;
    // sent is updated before the chip checks, so a write answered kNoChip or kBurned still changes
    // sent and its CRC.
    sent[a] = item.data[0];
    if (mode == kModeOnline || mode == kModeBurn) {
      if (!config_.chipPresent) return kNoChip;
      if (mode == kModeOnline) chip[a] = item.data[0];
      if (mode == kModeBurn && otpBurned) return kBurned;
    }
    return kOk;
  }
  switch (item.id) {
    case 0x0014:  // chip code
      if (byte(0) < 0) return kFail;
      chipCodeReceived = item.data[0];
      // The received code is stored even when it mismatches.
      return item.data[0] == config_.chipCode ? kOk : kMismatch;
    case 0x0003:  // working mode
      if (byte(0) < kModeBurn || byte(0) > kModeOnline) return kFail;
      mode = item.data[0];
      return kOk;
    case 0x0005: {  // CRC of the registers sent
      if (item.data.size() != 2) return kFail;
      // The two bytes are big-endian: {0x12, 0x34} gives 0x1234.
      const auto crc = static_cast<std::uint16_t>((item.data[0] << 8) | item.data[1]);
      return crc == BoardCrc(sent) ? kOk : kFail;
    }
    case 0x0004:  // action
      switch (byte(0)) {
        // Action 1 counts an apply in every mode but burns only in burn mode, and only once.
        case 1:
          ++applies;
          if (mode == kModeBurn) {
            if (!config_.chipPresent) return kNoChip;
            if (otpBurned) return kBurned;
            otp = sent;
            otpBurned = true;
          }
          return kOk;
        // Action 3 burns in any mode, even over an already burned otp.
        case 3:  // go on over a burned chip
          if (!config_.chipPresent) return kNoChip;
          otp = sent;
          otpBurned = true;
          return kOk;
        case 4:
          offlineImage = sent;
          ++downloads;
          return kOk;
        default:
          return kFail;
      }
    case 0x002D:  // send once
      if (byte(0) != 1) return kFail;
      ++sendOnceCount;
      return kOk;
    case 0x002E:  // ID mode
      if (byte(0) < 0 || byte(0) > 2) return kFail;
      idMode = item.data[0];
      // ID mode 2 empties the list and expects chunk 1 next.
      if (idMode == 2) {
        idList.clear();
        nextChunk_ = 1;
      }
      return kOk;
    case 0x002F:  // ID step
      if (item.data.size() != 4) return kFail;
      for (std::size_t i = 0; i < 4; ++i) idStep[i] = item.data[i];
      return kOk;
    default:
      return kUnsupported;
  }
}

std::uint8_t BoardModel::IdChunk(const SimItem& item) {
  // Chunk 1 always restarts the list, so resending it begins afresh.
  if (item.id == 1) {
    idList.clear();
    nextChunk_ = 1;
  }
  // After chunks 1 and 2, only chunk 3 or a restart with 1 is accepted; the data must be whole
  // 4-byte ids.
  if (item.id != nextChunk_ || item.data.size() % 4 != 0) return kFail;
  ++nextChunk_;
  // Each 4 bytes form one big-endian id: {0, 0, 1, 2} gives 0x00000102.
  for (std::size_t i = 0; i + 3 < item.data.size(); i += 4) {
    idList.push_back((static_cast<std::uint32_t>(item.data[i]) << 24) |
                     (static_cast<std::uint32_t>(item.data[i + 1]) << 16) |
                     (static_cast<std::uint32_t>(item.data[i + 2]) << 8) | item.data[i + 3]);
  }
  return kOk;
}

}  // namespace kv::boardsim
