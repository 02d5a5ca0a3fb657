#pragma once
// The KV610 tool's serial link. Port handling (115200 8N1, exclusive open, a
// disconnect that cancels a running exchange: serial::PortLink) and the write
// with its deadline are the model tools'; the receive is its own: each attempt is one read (the
// first byte within the first-byte limit, then until a pause of the byte gap
// or 2048 bytes), followed by one scan of those bytes that keeps the last
// complete frame. Nothing received outlives an exchange.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "ReplyScan.h"
#include "shared/serial/PortLink.h"
#include "shared/serial/PortList.h"

namespace kv::kv610 {

struct LinkTimings {
  // How long a read waits for the first byte of a reply.
  std::chrono::milliseconds firstByteLimit{3000};
  // A pause this long after a byte ends the read.
  std::chrono::milliseconds byteGap{200};
  // How long one write may take to hand its bytes to the driver.
  std::chrono::milliseconds writeLimit{5000};
  // Writes (each followed by one read) per exchange.
  int attempts = 3;
  // After an exchange whose request may still be answered (it ended without
  // its reply, or was sent more than once), the line must stay silent this
  // long before the next request on the same port goes out, also over a
  // disconnect and a new connect: a late reply is discarded, not taken for
  // the next one's.
  std::chrono::milliseconds quietBeforeSend{1000};
};

// The request buffer: the burn dialog's largest request is 36 bytes.
inline constexpr std::size_t kRequestBufferSize = 1024;

class Kv610Link final : public serial::PortLink {
 public:
  explicit Kv610Link(LinkTimings timings = {});
  ~Kv610Link() override;
  Kv610Link(const Kv610Link&) = delete;
  Kv610Link& operator=(const Kv610Link&) = delete;

  void SetTimings(const LinkTimings& timings);
  LinkTimings Timings() const;

  // One exchange at a time (a second one waits for the first). When an
  // earlier request on this same port may still be answered, the line must
  // first fall quiet; then up to `attempts` times: discard the driver's
  // input (nothing that came before the request is its reply), write the
  // request, read once, scan. The last complete frame of a read that has the
  // shape of this request's answer (AnswersRequest) is decoded into response
  // (items appended); frames of other shapes are passed over.
  kv::frames::ExchangeResult ExchangeFrame(const kv::frames::S_ProtocolFrame& request,
                                         kv::frames::S_ProtocolFrame& response) override;

 private:
  enum class ReadResult { kDone, kPortLost };
  // One read: bytes into buffer until the first byte is late, a pause after
  // a byte, or the buffer is full; their number in count.
  static ReadResult ReadBurst(const serial::PortHandle& port, std::span<std::uint8_t> buffer,
                              std::size_t& count, const LinkTimings& timings);
  // Discards input until none has come for quietBeforeSend, counted from
  // unsettledSince, the end of the unsettled exchange (or from the last byte
  // seen). Gives up waiting on a line that never falls silent after
  // firstByteLimit more.
  static ReadResult WaitForQuiet(const serial::PortHandle& port, const LinkTimings& timings,
                                 std::chrono::steady_clock::time_point unsettledSince);

  mutable std::mutex timingsMutex_;
  LinkTimings timings_;
  std::mutex exchangeMutex_;
  // Guarded by exchangeMutex_: by port name, since when a request of that
  // port's last exchange may still be answered. Kept over a disconnect, so a
  // reconnect to the port keeps the rest of the wait; another port's line has
  // nothing of it.
  std::map<std::string, std::chrono::steady_clock::time_point> unsettledSince_;
};

// The ports the burn dialog offers (as the model tools list them); at most
// 255 names.
std::vector<std::string> ListPorts(const serial::PortListSources& sources = {});

}  // namespace kv::kv610
