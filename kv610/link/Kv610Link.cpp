#include "Kv610Link.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "BurnItems.h"
#include "shared/serial/CSerialLink.h"

namespace kv::kv610 {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Until(Clock::time_point deadline) {
  const auto left = deadline - Clock::now();
  if (left <= Clock::duration::zero()) return std::chrono::milliseconds{0};
  return std::chrono::ceil<std::chrono::milliseconds>(left);
}

constexpr std::size_t kMostPorts = 255;

}  // namespace

Kv610Link::Kv610Link(LinkTimings timings) : timings_(timings) {}

Kv610Link::~Kv610Link() { DisconnectPort(); }

void Kv610Link::SetTimings(const LinkTimings& timings) {
  std::lock_guard lock(timingsMutex_);
  timings_ = timings;
}

LinkTimings Kv610Link::Timings() const {
  std::lock_guard lock(timingsMutex_);
  return timings_;
}

kv::frames::ExchangeResult Kv610Link::ExchangeFrame(const kv::frames::S_ProtocolFrame& request,
                                                  kv::frames::S_ProtocolFrame& response) {
  std::lock_guard exchangeLock(exchangeMutex_);
  const std::shared_ptr<serial::PortHandle> port = ConnectedPort();
  if (!port) return kv::frames::ExchangeResult::kNotConnected;
  const LinkTimings timings = Timings();

  // A reply that came too late for an earlier exchange on this port may
  // still be on its way, also when the port has been closed and opened again
  // since; it must not pass for this request's reply. Another port has
  // nothing of it on its line and starts fresh.
  const auto unsettled = unsettledSince_.find(port->Name());
  if (unsettled != unsettledSince_.end() &&
      WaitForQuiet(*port, timings, unsettled->second) == ReadResult::kPortLost) {
    return kv::frames::ExchangeResult::kPortLost;
  }

  std::array<std::uint8_t, kRequestBufferSize> encoded{};
  const std::size_t size = kv::frames::EncodeFrame(request, encoded);
  if (size == 0) return kv::frames::ExchangeResult::kNoReply;

  const auto answers = [&request](std::span<const std::uint8_t> frame) {
    kv::frames::S_ProtocolFrame reply;
    kv::frames::DecodeFrame(frame, reply);
    return AnswersRequest(request, reply);
  };
  std::array<std::uint8_t, kReadBufferSize> received{};
  kv::frames::ExchangeResult result = kv::frames::ExchangeResult::kNoReply;
  int sent = 0;
  for (int attempt = 0; attempt < timings.attempts; ++attempt) {
    // Whatever waits in the driver came before this request went out, so it
    // answers something else (or an earlier attempt, which failed).
    (void)tcflush(port->Fd(), TCIFLUSH);
    const serial::WriteResult written =
        serial::CSerialLink::WriteAll(*port, {encoded.data(), size}, timings.writeLimit);
    if (written == serial::WriteResult::kPortLost || written == serial::WriteResult::kCancelled) {
      result = kv::frames::ExchangeResult::kPortLost;
      break;
    }
    if (written != serial::WriteResult::kDone) continue;
    ++sent;

    std::size_t count = 0;
    if (ReadBurst(*port, received, count, timings) == ReadResult::kPortLost) {
      result = kv::frames::ExchangeResult::kPortLost;
      break;
    }
    if (const auto frame = ScanLastFrame({received.data(), count}, answers)) {
      kv::frames::DecodeFrame({received.data() + frame->offset, frame->size}, response);
      result = kv::frames::ExchangeResult::kReply;
      break;
    }
  }
  // Each request sent but the one answered may still be answered.
  if (sent > (result == kv::frames::ExchangeResult::kReply ? 1 : 0)) {
    unsettledSince_[port->Name()] = Clock::now();
  } else {
    unsettledSince_.erase(port->Name());
  }
  return result;
}

Kv610Link::ReadResult Kv610Link::WaitForQuiet(const serial::PortHandle& port, const LinkTimings& timings,
                                              Clock::time_point unsettledSince) {
  Clock::time_point quietFrom = unsettledSince;
  const Clock::time_point giveUp = Clock::now() + timings.quietBeforeSend + timings.firstByteLimit;
  std::array<std::uint8_t, kReadBufferSize> scratch{};
  for (;;) {
    const Clock::time_point until = std::min(quietFrom + timings.quietBeforeSend, giveUp);
    const serial::WaitResult waited = port.WaitReadable(Until(until));
    if (waited == serial::WaitResult::kCancelled || waited == serial::WaitResult::kError) {
      return ReadResult::kPortLost;
    }
    if (waited == serial::WaitResult::kTimeout) {
      if (Clock::now() >= until) return ReadResult::kDone;
      continue;
    }
    // Whatever came is no reply to anything still to be sent: discard it,
    // and the quiet starts again.
    const ssize_t n = ::read(port.Fd(), scratch.data(), scratch.size());
    if (n == 0) return ReadResult::kPortLost;  // readable but nothing to read: hung up
    if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return ReadResult::kPortLost;
    if (n > 0) quietFrom = Clock::now();
  }
}

Kv610Link::ReadResult Kv610Link::ReadBurst(const serial::PortHandle& port, std::span<std::uint8_t> buffer,
                                           std::size_t& count, const LinkTimings& timings) {
  count = 0;
  const Clock::time_point firstByteDeadline = Clock::now() + timings.firstByteLimit;
  while (count < buffer.size()) {
    const std::chrono::milliseconds wait = count == 0 ? Until(firstByteDeadline) : timings.byteGap;
    if (count == 0 && wait.count() == 0) return ReadResult::kDone;
    const serial::WaitResult waited = port.WaitReadable(wait);
    if (waited == serial::WaitResult::kCancelled || waited == serial::WaitResult::kError) {
      return ReadResult::kPortLost;
    }
    if (waited == serial::WaitResult::kTimeout) {
      if (count > 0) return ReadResult::kDone;
      continue;  // the first-byte deadline decides
    }
    const ssize_t n = ::read(port.Fd(), buffer.data() + count, buffer.size() - count);
    if (n > 0) {
      count += static_cast<std::size_t>(n);
    } else if (n == 0) {
      return ReadResult::kPortLost;  // readable but nothing to read: hung up
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return ReadResult::kPortLost;
    }
  }
  return ReadResult::kDone;
}

std::vector<std::string> ListPorts(const serial::PortListSources& sources) {
  std::vector<std::string> ports;
  serial::EnumSerialPorts(ports, sources);
  if (ports.size() > kMostPorts) ports.resize(kMostPorts);
  return ports;
}

}  // namespace kv::kv610
