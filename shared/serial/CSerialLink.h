#pragma once
// The board link of one model library: a serial port at 115200 8N1 and the
// receive ring. Each model library owns its own link.
//
// Threads: exchanges run on worker threads, connect and disconnect on the
// user-interface thread. Exchanges are serialised; DisconnectPort never waits
// for one — it cancels it, and the descriptor closes when the exchange has let
// go of it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "PortHandle.h"
#include "ReceiveRing.h"
#include "shared/frames/FrameLink.h"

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

class CSerialLink final : public protocol::FrameLink {
 public:
  explicit CSerialLink(LinkTimings timings = {});
  ~CSerialLink() override;
  CSerialLink(const CSerialLink&) = delete;
  CSerialLink& operator=(const CSerialLink&) = delete;

  // Keeps the name, opens the port at 115200 8N1 and returns whether it is
  // now connected. Closes a port that was open before.
  bool ConnectPort(const std::string& name);
  // Opens the port with the given settings (closing one open before).
  bool OpenPort(const S_PortSettings& settings);
  // Not connected any more; cancels a running exchange; the port closes as
  // soon as no exchange uses it.
  void DisconnectPort();

  bool IsConnected() const;
  // The name of the last port passed to ConnectPort; kept after a disconnect.
  std::string PortName() const;

  void SetTimings(const LinkTimings& timings);
  LinkTimings Timings() const;

  // Empties the ring and the driver's input, then up to `attempts` times:
  // write the request (up to writeLimit), receive its reply (up to
  // receiveLimit): frames that do not belong to the request
  // (protocol::ReplyBelongsTo) are skipped, and at the end of the time a
  // stalled head byte is passed over. The reply is decoded into response
  // (items appended). A time-out is the result kNoReply after the last attempt.
  protocol::ExchangeResult ExchangeFrame(const protocol::S_ProtocolFrame& request,
                                         protocol::S_ProtocolFrame& response) override;

  // The open port while connected, else nullptr: for a link that keeps this
  // port handling but receives in its own way. Holding it keeps the
  // descriptor open; a disconnect cancels its waits.
  std::shared_ptr<PortHandle> ConnectedPort() const;

  // Hands all bytes to the driver within limitMs; when time runs out the
  // driver's transmit queue is discarded and the result is kTimeout.
  static WriteResult WriteAll(const PortHandle& port, std::span<const std::uint8_t> bytes,
                              std::chrono::milliseconds limitMs);

 private:
  // Reads into the ring until a complete frame is there (copied into out,
  // its size in frameBytes) or limitMs has passed.
  ReceiveResult ReceiveFrame(const PortHandle& port, std::span<std::uint8_t, ReceiveRing::kSize> out,
                             std::size_t& frameBytes, std::chrono::milliseconds limitMs);

  mutable std::mutex stateMutex_;  // port_, connected_, portName_, timings_
  std::shared_ptr<PortHandle> port_;
  bool connected_ = false;
  std::string portName_;
  LinkTimings timings_;

  std::mutex exchangeMutex_;  // one exchange at a time; guards ring_
  ReceiveRing ring_;
};

}  // namespace kv::serial
