#include "Kv610Sim.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kv::boardsim {

namespace {

using Kind = Kv610Fault::Kind;

// An item id no KV610 request uses, for the padding of an oversized reply.
constexpr std::uint16_t kPaddingItem = 0x7FFF;
constexpr std::size_t kOversizePadding = 1024;

bool Hits(const Kv610Fault& fault, const std::optional<SimFrame>& frame) {
  if (!fault.itemId) return true;
  if (!frame) return false;
  return std::any_of(frame->items.begin(), frame->items.end(),
                     [&](const SimItem& item) { return item.id == *fault.itemId; });
}

bool ChangesItem(const Kv610Fault& fault, const SimItem& item) {
  return !fault.itemId || item.id == *fault.itemId;
}

}  // namespace

Kv610Sim::Kv610Sim(Kv610Config config) : board_(config) {}

Kv610Sim::~Kv610Sim() { Stop(); }

bool Kv610Sim::Start() {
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

void Kv610Sim::Stop() {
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
  for (int* fd : {&master_, &stopRead_, &stopWrite_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

void Kv610Sim::AddFault(const Kv610Fault& fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(fault);
}

std::vector<std::vector<std::uint8_t>> Kv610Sim::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void Kv610Sim::ClearLog() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool Kv610Sim::WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const {
  std::unique_lock lock(mutex_);
  return requestSeen_.wait_for(lock, timeoutMs, [&] { return requests_.size() >= n; });
}

Kv610Board Kv610Sim::Board() const {
  std::lock_guard lock(mutex_);
  return board_;
}

void Kv610Sim::SetBoard(const Kv610Board& board) {
  std::lock_guard lock(mutex_);
  board_ = board;
}

bool Kv610Sim::Vanished() const {
  std::lock_guard lock(mutex_);
  return vanished_;
}

void Kv610Sim::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  released_.notify_all();
}

bool Kv610Sim::Pause(std::chrono::milliseconds d) const {
  pollfd stop{stopRead_, POLLIN, 0};
  return ::poll(&stop, 1, static_cast<int>(d.count())) == 0;
}

void Kv610Sim::Run() {
  std::vector<std::uint8_t> buffer;
  std::uint8_t chunk[4096];
  while (master_ >= 0) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    if (::poll(fds, 2, 100) < 0 && errno != EINTR) break;
    if ((fds[1].revents & POLLIN) != 0) break;
    if ((fds[0].revents & POLLIN) != 0) {
      const ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n > 0) buffer.insert(buffer.end(), chunk, chunk + n);
      if (n <= 0 && errno != EAGAIN && errno != EINTR) (void)Pause(std::chrono::milliseconds(2));
    } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
      // Nobody has the terminal open yet.
      if (!Pause(std::chrono::milliseconds(2))) break;
    }
    while (master_ >= 0) {
      std::optional<std::vector<std::uint8_t>> request = TakeFrame(buffer);
      if (!request) break;
      Handle(*request);
    }
  }
}

void Kv610Sim::Handle(const std::vector<std::uint8_t>& request) {
  const std::optional<SimFrame> frame = ParseSimFrame(request);
  std::optional<Kv610Fault> fault;
  std::vector<std::uint8_t> reply;
  {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
      if (!Hits(*it, frame)) continue;
      fault = *it;
      if (--it->times <= 0) faults_.erase(it);
      break;
    }
    requests_.push_back(request);
    const Kind kind = fault ? fault->kind : Kind::kStatus;
    if (frame && (!fault || (kind != Kind::kSilence && kind != Kind::kVanish))) {
      SimFrame answer = board_.Answer(*frame);
      for (SimItem& item : answer.items) {
        if (!fault || !ChangesItem(*fault, item)) continue;
        if (kind == Kind::kStatus) item.flag = fault->status;
        if (kind == Kind::kShortItem && item.data.size() > fault->count) item.data.resize(fault->count);
      }
      if (kind == Kind::kOversize && fault) {
        answer.items.push_back(SimItem{kPaddingItem, 0, std::vector<std::uint8_t>(kOversizePadding, 0)});
      }
      reply = EncodeSimFrame(answer);
      if (fault) {
        switch (kind) {
          case Kind::kGarbage: reply.insert(reply.begin(), fault->bytes.begin(), fault->bytes.end()); break;
          case Kind::kTrailing: reply.insert(reply.end(), fault->bytes.begin(), fault->bytes.end()); break;
          case Kind::kPartial: reply.resize(std::min(reply.size(), fault->count)); break;
          case Kind::kReplace: reply = fault->bytes; break;
          case Kind::kDuplicate: {
            const std::vector<std::uint8_t> once = reply;
            reply.insert(reply.end(), once.begin(), once.end());
            break;
          }
          default: break;
        }
      }
    }
  }
  requestSeen_.notify_all();

  if (fault && fault->kind == Kind::kVanish) {
    std::lock_guard lock(mutex_);
    ::close(master_);
    master_ = -1;
    vanished_ = true;
    return;
  }
  if (fault && fault->kind == Kind::kLate && !Pause(fault->delay)) return;
  if (fault && fault->kind == Kind::kHeld) {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return releases_ > 0 || stopping_; });
    if (stopping_) return;
    --releases_;
  }
  if (fault && fault->kind == Kind::kSplit && fault->count < reply.size()) {
    const auto cut = reply.begin() + static_cast<std::ptrdiff_t>(fault->count);
    WriteBytes({reply.begin(), cut});
    if (!Pause(fault->delay)) return;
    WriteBytes({cut, reply.end()});
    return;
  }
  WriteBytes(reply);
}

void Kv610Sim::WriteBytes(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size() && master_ >= 0) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd out{master_, POLLOUT, 0};
      (void)::poll(&out, 1, 100);
    } else {
      return;
    }
  }
}

}  // namespace kv::boardsim
