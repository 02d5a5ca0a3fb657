#pragma once
// What the programming board does with a request: a chip with 63 registers,
// its one-time-programmable area with a burned flag, and the offline image
// with its ID handling for stand-alone programming.
#include <array>
#include <cstdint>
#include <vector>

#include "SimFrame.h"

namespace kv::boardsim {

inline constexpr std::size_t kChipRegisters = 63;
using ChipImage = std::array<std::uint8_t, kChipRegisters>;

struct BoardConfig {
  std::uint8_t chipCode = 0x23;  // the chip in the socket
  bool chipPresent = true;
  bool otpBurned = false;
};

class BoardModel {
 public:
  explicit BoardModel(BoardConfig config = {});

  // The reply to one request: the same command and item ids, one status per
  // item, data for the probe and register reads.
  SimFrame Answer(const SimFrame& request);

  // 1 burn, 2 offline, 3 online; 0 before the first mode item.
  std::uint8_t mode = 0;
  std::uint8_t chipCodeReceived = 0;
  ChipImage chip{};        // the chip's working registers
  ChipImage otp{};         // its one-time-programmable area
  bool otpBurned = false;
  ChipImage sent{};        // the registers last written, checked by the CRC item
  ChipImage offlineImage{};  // stored by download done
  std::uint8_t idMode = 0;
  std::array<std::uint8_t, 4> idStep{};
  std::vector<std::uint32_t> idList;
  int downloads = 0;
  int sendOnceCount = 0;
  int applies = 0;

 private:
  std::uint8_t Write(const SimItem& item);
  std::uint8_t Read(const SimItem& item, std::vector<std::uint8_t>& data);
  std::uint8_t IdChunk(const SimItem& item);

  BoardConfig config_;
  std::uint16_t nextChunk_ = 1;
};

// CRC-16 of a register image as the board checks it (reflected 0x8408, start 0xFFFF).
std::uint16_t BoardCrc(const ChipImage& image);

}  // namespace kv::boardsim
