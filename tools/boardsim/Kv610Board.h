#pragma once
// What a KV610 transmitter or receiver on the programming board does with a
// request: the probe answers its kind, reads give the frequency and crystal
// words and a bare status for the rate items, writes store what came (and
// echo it when the device is one that does).
#include <cstdint>
#include <optional>
#include <vector>

#include "SimFrame.h"

namespace kv::boardsim {

enum class Kv610Kind : std::uint8_t { kTransmitter = 3, kReceiver = 4 };

// MHz as the board's words carry them.
constexpr std::uint32_t FrequencyWord(double mhz) { return static_cast<std::uint32_t>(mhz * (1 << 20)); }
constexpr std::uint32_t XtalWord(double mhz) { return static_cast<std::uint32_t>(mhz * (1 << 24)); }

struct Kv610Config {
  Kv610Kind kind = Kv610Kind::kTransmitter;
  // What reads of 0x0007 and 0x0052 give, most significant byte first.
  std::uint32_t frequencyWord = FrequencyWord(433.92);
  std::uint32_t xtalWord = XtalWord(26.0);
  // A write's reply items carry the bytes written (status 0 only), as some
  // devices answer.
  bool echoWrites = false;
};

class Kv610Board {
 public:
  explicit Kv610Board(Kv610Config config = {});

  // The same command and item ids, one status per item.
  SimFrame Answer(const SimFrame& request);

  Kv610Config config;
  // The data of the last accepted write of each item (empty: none yet).
  std::vector<std::uint8_t> frequencyWritten;
  std::optional<std::uint8_t> xtalWritten;
  std::optional<std::uint8_t> listAWritten;
  std::optional<std::uint8_t> listBWritten;
  std::optional<std::uint8_t> listCWritten;

 private:
  std::uint8_t Read(const SimItem& item, std::vector<std::uint8_t>& data) const;
  std::uint8_t Write(const SimItem& item);
};

}  // namespace kv::boardsim
