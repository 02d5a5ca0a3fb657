#pragma once
// The board link of one model library: its serial port (PortLink) and the
// receive ring. Each model library owns its own link. Exchanges are
// serialised and run on worker threads.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "PortHandle.h"
#include "PortLink.h"
#include "ReceiveRing.h"

namespace kv::serial {

struct LinkTimings {
  // How long one receive waits for a complete reply frame.
  std::chrono::milliseconds receiveLimit{3000};
  // How long one write may take to hand its bytes to the driver.
  std::chrono::milliseconds writeLimit{5000};
  // Writes (each followed by a receive) per exchange.
  int attempts = 3;
};

enum class ReceiveResult { kFrame, kTimeout, kPortLost, kCancelled };
enum class WriteResult { kDone, kTimeout, kFailed, kPortLost, kCancelled };

class CSerialLink final : public PortLink {
 public:
  explicit CSerialLink(LinkTimings timings = {});
  ~CSerialLink() override;
  CSerialLink(const CSerialLink&) = delete;
  CSerialLink& operator=(const CSerialLink&) = delete;

  void SetTimings(const LinkTimings& timings);
  LinkTimings Timings() const;

  // Empties the ring and the driver's input, then up to `attempts` times:
  // write the request (up to writeLimit), receive its reply (up to
  // receiveLimit): frames that do not belong to the request
  // (kv::frames::ReplyBelongsTo) are skipped, and at the end of the time a
  // stalled head byte is passed over. The reply is decoded into response
  // (items appended). A time-out is the result kNoReply after the last attempt.
  kv::frames::ExchangeResult ExchangeFrame(const kv::frames::S_ProtocolFrame& request,
                                         kv::frames::S_ProtocolFrame& response) override;

  // Hands all bytes to the driver within limitMs; when time runs out the
  // driver's transmit queue is discarded and the result is kTimeout.
  static WriteResult WriteAll(const PortHandle& port, std::span<const std::uint8_t> bytes,
                              std::chrono::milliseconds limitMs);

 private:
  // Reads into the ring until a complete frame is there (copied into out,
  // its size in frameBytes) or limitMs has passed.
  ReceiveResult ReceiveFrame(const PortHandle& port, std::span<std::uint8_t, ReceiveRing::kSize> out,
                             std::size_t& frameBytes, std::chrono::milliseconds limitMs);

  mutable std::mutex stateMutex_;  // timings_
  LinkTimings timings_;

  std::mutex exchangeMutex_;  // one exchange at a time; guards ring_
  ReceiveRing ring_;
};

}  // namespace kv::serial
