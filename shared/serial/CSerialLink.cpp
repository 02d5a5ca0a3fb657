#include "CSerialLink.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace kv::serial {

namespace {

using Clock = std::chrono::steady_clock;

// Time left until deadline in whole milliseconds, rounded up, never below 0.
std::chrono::milliseconds RemainingMs(Clock::time_point deadline) {
  const auto left = deadline - Clock::now();
  if (left <= Clock::duration::zero()) return std::chrono::milliseconds{0};
  return std::chrono::ceil<std::chrono::milliseconds>(left);
}

bool IsPortGoneError(int error) {
  return error == EIO || error == ENXIO || error == ENODEV || error == EBADF || error == EPIPE;
}

}  // namespace

CSerialLink::CSerialLink(LinkTimings timings) : timings_(timings) {}

CSerialLink::~CSerialLink() { DisconnectPort(); }

void CSerialLink::SetTimings(const LinkTimings& timings) {
  std::lock_guard lock(stateMutex_);
  timings_ = timings;
}

LinkTimings CSerialLink::Timings() const {
  std::lock_guard lock(stateMutex_);
  return timings_;
}

kv::frames::ExchangeResult CSerialLink::ExchangeFrame(const kv::frames::S_ProtocolFrame& request,
                                                    kv::frames::S_ProtocolFrame& response) {
  std::lock_guard exchangeLock(exchangeMutex_);
  const std::shared_ptr<PortHandle> port = ConnectedPort();
  if (!port) return kv::frames::ExchangeResult::kNotConnected;
  const LinkTimings timings = Timings();

  // Whatever arrived before this request (a late or surplus reply to an
  // earlier one) must not be taken for its reply. Not repeated between the
  // attempts: a late reply to the first attempt is a good reply.
  ring_.Clear();
  (void)tcflush(port->Fd(), TCIFLUSH);

  std::array<std::uint8_t, kv::frames::kEncodeBufferSize> encoded{};
  const std::size_t size = kv::frames::EncodeFrame(request, encoded);
  if (size == 0) return kv::frames::ExchangeResult::kNoReply;

  std::array<std::uint8_t, ReceiveRing::kSize> frame{};
  // Only a reply that answers this request's items is its reply; any other
  // (a late reply to an earlier request, the surplus answer to a re-sent one,
  // an empty or cut frame that confirms nothing) is dropped and the receive
  // goes on; the attempt's deadline then sends the request again.
  const auto takeIfOurs = [&](std::size_t frameBytes) {
    const std::span<const std::uint8_t> bytes{frame.data(), frameBytes};
    kv::frames::S_ProtocolFrame reply;
    kv::frames::DecodeFrame(bytes, reply);
    if (!kv::frames::ReplyBelongsTo(request, reply)) return false;
    kv::frames::DecodeFrame(bytes, response);
    return true;
  };
  for (int attempt = 0; attempt < timings.attempts; ++attempt) {
    const WriteResult written = WriteAll(*port, {encoded.data(), size}, timings.writeLimit);
    if (written == WriteResult::kPortLost || written == WriteResult::kCancelled) {
      return kv::frames::ExchangeResult::kPortLost;
    }
    if (written != WriteResult::kDone) continue;

    const auto deadline = Clock::now() + timings.receiveLimit;
    for (;;) {
      std::size_t frameBytes = 0;
      const ReceiveResult received = ReceiveFrame(*port, frame, frameBytes, RemainingMs(deadline));
      if (received == ReceiveResult::kFrame) {
        if (takeIfOurs(frameBytes)) return kv::frames::ExchangeResult::kReply;
        continue;
      }
      if (received != ReceiveResult::kTimeout) return kv::frames::ExchangeResult::kPortLost;
      // Out of time: a stray head byte in front must not hide a reply behind it.
      while (const auto found = ring_.ScanPastStalledHead(frame)) {
        if (takeIfOurs(*found)) return kv::frames::ExchangeResult::kReply;
      }
      break;
    }
  }
  return kv::frames::ExchangeResult::kNoReply;
}

WriteResult CSerialLink::WriteAll(const PortHandle& port, std::span<const std::uint8_t> bytes,
                                  std::chrono::milliseconds limitMs) {
  const auto deadline = Clock::now() + limitMs;
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (port.Cancelled()) return WriteResult::kCancelled;
    const ssize_t n = ::write(port.Fd(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      return IsPortGoneError(errno) ? WriteResult::kPortLost : WriteResult::kFailed;
    }
    const std::chrono::milliseconds left = RemainingMs(deadline);
    const WaitResult waited = left.count() == 0 ? WaitResult::kTimeout : port.WaitWritable(left);
    if (waited == WaitResult::kCancelled) return WriteResult::kCancelled;
    if (waited == WaitResult::kError) return WriteResult::kPortLost;
    if (waited == WaitResult::kTimeout && RemainingMs(deadline).count() == 0) {
      (void)tcflush(port.Fd(), TCOFLUSH);
      return WriteResult::kTimeout;
    }
  }
  return WriteResult::kDone;
}

ReceiveResult CSerialLink::ReceiveFrame(const PortHandle& port,
                                        std::span<std::uint8_t, ReceiveRing::kSize> out,
                                        std::size_t& frameBytes, std::chrono::milliseconds limitMs) {
  const auto deadline = Clock::now() + limitMs;
  std::array<std::uint8_t, ReceiveRing::kSize> chunk{};
  for (;;) {
    // Judged as soon as a complete frame is in the ring.
    if (const auto found = ring_.ScanFrame(out)) {
      frameBytes = *found;
      return ReceiveResult::kFrame;
    }
    const std::chrono::milliseconds left = RemainingMs(deadline);
    if (left.count() == 0) return ReceiveResult::kTimeout;
    const WaitResult waited = port.WaitReadable(left);
    if (waited == WaitResult::kCancelled) return ReceiveResult::kCancelled;
    if (waited == WaitResult::kError) return ReceiveResult::kPortLost;
    if (waited == WaitResult::kTimeout) continue;

    // Only as much as the ring has room for; the rest waits in the driver.
    const ssize_t n = ::read(port.Fd(), chunk.data(), ring_.FreeSpace());
    if (n > 0) {
      ring_.Append({chunk.data(), static_cast<std::size_t>(n)});
    } else if (n == 0) {
      return ReceiveResult::kPortLost;  // readable but nothing to read: hung up
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return ReceiveResult::kPortLost;
    }
  }
}

}  // namespace kv::serial
