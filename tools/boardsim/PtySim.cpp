/*
 * Runs a device on the master side of a pseudo-terminal. Run reads bytes, cuts complete frames out
 * with TakeFrame and passes each to Handle. Handle asks the board kind's Respond under mutex_,
 * logs the exchange, wakes WaitForRequests and the observer, then writes the reply as its
 * SimDelivery says. Stop writes one byte to a pipe, which wakes every poll and Pause on the
 * thread, and releases a held reply.
 */
#include "PtySim.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kv::boardsim {

using Clock = std::chrono::steady_clock;

PtySim::PtySim(bool pace, ExchangeObserver onExchange) : pace_(pace), onExchange_(std::move(onExchange)) {}

PtySim::~PtySim() { Stop(); }

bool PtySim::Start() {
  if (thread_.joinable()) return true;
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return false;
  char name[PATH_MAX] = {};
  int stop[2];
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0 ||
      ::pipe(stop) != 0) {
    ::close(master_);
    master_ = -1;
    return false;
  }
  (void)fcntl(master_, F_SETFL, O_NONBLOCK);
  stopRead_ = stop[0];
  stopWrite_ = stop[1];
  path_ = name;
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  thread_ = std::thread([this] { Run(); });
  return true;
}

void PtySim::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  if (thread_.joinable()) {
    const char one = 1;
    (void)!::write(stopWrite_, &one, 1);
    thread_.join();
  }
  // Every descriptor is set to -1, so a second Stop, as the base destructor makes after a board
  // kind's, closes nothing.
  for (int* fd : {&master_, &stopRead_, &stopWrite_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

std::vector<SimExchange> PtySim::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<std::vector<std::uint8_t>> PtySim::Requests() const {
  std::lock_guard lock(mutex_);
  std::vector<std::vector<std::uint8_t>> requests;
  for (const SimExchange& e : log_) requests.push_back(e.request);
  return requests;
}

void PtySim::ClearLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

bool PtySim::WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const {
  std::unique_lock lock(mutex_);
  return logChanged_.wait_for(lock, timeoutMs, [&] { return log_.size() >= n; });
}

bool PtySim::Vanished() const {
  std::lock_guard lock(mutex_);
  return vanished_;
}

void PtySim::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    // Counted, so a release that comes before the reply is held lets it through without waiting.
    ++releases_;
  }
  released_.notify_all();
}

bool PtySim::Pause(std::chrono::milliseconds d) const {
  pollfd stop{stopRead_, POLLIN, 0};
  // Gives true only when the timeout passes with nothing on the stop pipe; the pipe's byte or any
  // poll error gives false.
  return ::poll(&stop, 1, static_cast<int>(d.count())) == 0;
}

void PtySim::Run() {
  std::vector<std::uint8_t> buffer;
  Clock::time_point firstByte = Clock::now();
  std::uint8_t chunk[4096];
  while (master_ >= 0) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    if (::poll(fds, 2, 100) < 0 && errno != EINTR) break;
    if ((fds[1].revents & POLLIN) != 0) break;
    if ((fds[0].revents & POLLIN) != 0) {
      const ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n > 0) {
        if (buffer.empty()) firstByte = Clock::now();
        buffer.insert(buffer.end(), chunk, chunk + n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        (void)Pause(std::chrono::milliseconds(2));  // no client yet
      }
    } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
      // Nobody has the terminal open; wait for the tool to connect.
      if (!Pause(std::chrono::milliseconds(2))) break;
    }
    while (master_ >= 0) {
      std::optional<std::vector<std::uint8_t>> request = TakeFrame(buffer);
      if (!request) break;
      // Each complete frame in the buffer is handled in turn; bytes left behind one mean the next
      // request has begun.
      Handle(*request, firstByte, !buffer.empty());
      firstByte = Clock::now();
    }
  }
}

void PtySim::Handle(const std::vector<std::uint8_t>& request, Clock::time_point firstByte, bool nextBegun) {
  // Paced: waits until the last byte would have come; an 11-byte frame ends about 955 µs after its
  // first byte.
  if (pace_) std::this_thread::sleep_until(firstByte + request.size() * kWireByteTime);

  SimExchange exchange;
  exchange.request = request;
  exchange.taken = Clock::now();
  SimDelivery delivery;
  {
    // Respond and the log entry share one lock, so a reader never sees changed state without its
    // exchange; the observer runs outside it.
    std::lock_guard lock(mutex_);
    delivery = Respond(exchange);
    log_.push_back(exchange);
  }
  logChanged_.notify_all();
  if (onExchange_) onExchange_(exchange);

  if (delivery.vanish) {
    Vanish();
    return;
  }
  if (delivery.delay.count() > 0 && !Pause(delivery.delay)) return;
  if (delivery.held) {
    std::unique_lock lock(mutex_);
    // Each held reply uses up one release; Stop ends the wait and the reply is never written.
    released_.wait(lock, [&] { return releases_ > 0 || stopping_; });
    if (stopping_) return;
    --releases_;
  }
  // Only an untilNextRequest reply waits, and not when bytes of the next request are already
  // buffered.
  const auto awaitNext = [&] { return !delivery.untilNextRequest || nextBegun || AwaitNextRequest(); };
  if (delivery.splitAt && *delivery.splitAt < exchange.reply.size()) {
    const auto cut = exchange.reply.begin() + static_cast<std::ptrdiff_t>(*delivery.splitAt);
    WriteBytes({exchange.reply.begin(), cut});
    if (!Pause(delivery.splitPause) || !awaitNext()) return;
    WriteBytes({cut, exchange.reply.end()});
    return;
  }
  if (!awaitNext()) return;
  WriteBytes(exchange.reply);
}

bool PtySim::AwaitNextRequest() const {
  for (;;) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
    if ((fds[1].revents & POLLIN) != 0) return false;
    // Returns without reading, so Run still takes that request's bytes.
    if ((fds[0].revents & POLLIN) != 0) return true;
    // Nobody has the terminal open: wait for the tool to connect again.
    if ((fds[0].revents & (POLLHUP | POLLERR)) != 0 && !Pause(std::chrono::milliseconds(2))) return false;
  }
}

void PtySim::WriteBytes(const std::vector<std::uint8_t>& bytes) {
  const Clock::time_point start = Clock::now();
  // Paced writes go in 16-byte pieces; the piece ending at byte 32 goes out about 2.78 ms after
  // start.
  const std::size_t step = pace_ ? 16 : bytes.size();
  std::size_t done = 0;
  while (done < bytes.size() && master_ >= 0) {
    const std::size_t end = std::min(bytes.size(), done + step);
    // Paced: a byte is there once its 10 bit times have passed.
    if (pace_) std::this_thread::sleep_until(start + end * kWireByteTime);
    while (done < end) {
      const ssize_t n = ::write(master_, bytes.data() + done, end - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        pollfd out{master_, POLLOUT, 0};
        (void)::poll(&out, 1, 100);
      } else {
        // Any other error or a zero-byte write drops the rest of the reply.
        return;
      }
    }
  }
}

void PtySim::Vanish() {
  std::lock_guard lock(mutex_);
  ::close(master_);
  // With master_ at -1 both loops in Run end once Handle returns, so the thread stops after this
  // exchange.
  master_ = -1;
  vanished_ = true;
}

}  // namespace kv::boardsim
