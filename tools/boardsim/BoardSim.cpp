#include "BoardSim.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kv::boardsim {

namespace {

using Clock = std::chrono::steady_clock;

bool Matches(const BoardFault& fault, const std::optional<SimFrame>& frame) {
  if (!fault.itemId) return true;
  if (!frame) return false;
  for (const SimItem& item : frame->items) {
    if (item.id == *fault.itemId) return true;
  }
  return false;
}

// The encoded reply with its last item announcing one byte more than the
// frame holds, so a reader stops before that item.
std::vector<std::uint8_t> CutBeforeLastItem(std::vector<std::uint8_t> bytes, const SimFrame& reply) {
  if (reply.items.empty()) return bytes;
  const std::size_t n = 5 + reply.items.back().data.size() + 1;
  const std::size_t at = bytes.size() - 1 - (n - 1);
  bytes[at] = static_cast<std::uint8_t>(n >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(n & 0xFF);
  return bytes;
}

}  // namespace

BoardSim::BoardSim(SimOptions options) : options_(options), model_(options.board) {}

BoardSim::~BoardSim() { Stop(); }

bool BoardSim::Start() {
  if (thread_.joinable()) return true;
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) return false;
  char name[PATH_MAX] = {};
  int stop[2];
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
      ::ptsname_r(master_, name, sizeof name) != 0 || ::pipe(stop) != 0) {
    ::close(master_);
    master_ = -1;
    return false;
  }
  (void)fcntl(master_, F_SETFL, O_NONBLOCK);
  stopRead_ = stop[0];
  stopWrite_ = stop[1];
  path_ = name;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void BoardSim::Stop() {
  if (thread_.joinable()) {
    const char one = 1;
    (void)!::write(stopWrite_, &one, 1);
    thread_.join();
  }
  if (master_ >= 0) ::close(master_);
  master_ = -1;
  if (stopRead_ >= 0) ::close(stopRead_);
  if (stopWrite_ >= 0) ::close(stopWrite_);
  stopRead_ = stopWrite_ = -1;
}

void BoardSim::AddFault(const BoardFault& fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(fault);
}

std::vector<SimExchange> BoardSim::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<std::vector<std::uint8_t>> BoardSim::Requests() const {
  std::lock_guard lock(mutex_);
  std::vector<std::vector<std::uint8_t>> requests;
  for (const SimExchange& e : log_) requests.push_back(e.request);
  return requests;
}

void BoardSim::ClearLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

bool BoardSim::WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const {
  std::unique_lock lock(mutex_);
  return logChanged_.wait_for(lock, timeoutMs, [&] { return log_.size() >= n; });
}

BoardModel BoardSim::Model() const {
  std::lock_guard lock(mutex_);
  return model_;
}

void BoardSim::SetModel(const BoardModel& model) {
  std::lock_guard lock(mutex_);
  model_ = model;
}

bool BoardSim::Vanished() const {
  std::lock_guard lock(mutex_);
  return vanished_;
}

void BoardSim::Run() {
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
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // no client yet
      }
    } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
      // Nobody has the terminal open; wait for the tool to connect.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    while (master_ >= 0) {
      std::optional<std::vector<std::uint8_t>> request = TakeFrame(buffer);
      if (!request) break;
      Handle(*request, firstByte);
      firstByte = Clock::now();
    }
  }
}

void BoardSim::Handle(const std::vector<std::uint8_t>& request, Clock::time_point firstByte) {
  if (options_.pace) std::this_thread::sleep_until(firstByte + request.size() * kWireByteTime);

  const std::optional<SimFrame> frame = ParseSimFrame(request);
  std::optional<BoardFault> fault;
  SimExchange exchange;
  exchange.request = request;
  {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
      if (!Matches(*it, frame)) continue;
      fault = *it;
      if (--it->times <= 0) faults_.erase(it);
      break;
    }
    using Kind = BoardFault::Kind;
    const bool answers = frame && !(fault && (fault->kind == Kind::kSilence || fault->kind == Kind::kVanish ||
                                              fault->kind == Kind::kOtherReply));
    if (frame && fault && fault->kind == Kind::kOtherReply) exchange.reply = LastReply();
    if (answers) {
      SimFrame reply = model_.Answer(*frame);
      const std::vector<std::uint8_t> cut = CutBeforeLastItem(EncodeSimFrame(reply), reply);
      const bool first = fault && (fault->kind == Kind::kEmptyFirst || fault->kind == Kind::kCutFirst);
      if (fault && (fault->kind == Kind::kStatus || (first && fault->status != 0))) {
        for (SimItem& item : reply.items) {
          if (!fault->itemId || item.id == *fault->itemId) item.flag = fault->status;
        }
      }
      for (const SimItem& item : reply.items) exchange.statuses.push_back(item.flag);
      const std::vector<std::uint8_t> bytes = EncodeSimFrame(reply);
      if (fault && fault->kind == Kind::kGarbage) exchange.reply = fault->bytes;
      if (fault && fault->kind == Kind::kEmptyFirst) exchange.reply = {0xBB, frame->cmd, 0x00, 0x00, 0x55};
      if (fault && fault->kind == Kind::kCutFirst) exchange.reply = cut;
      exchange.reply.insert(exchange.reply.end(), bytes.begin(), bytes.end());
      if (fault && fault->kind == Kind::kPartial && fault->partialBytes < exchange.reply.size()) {
        exchange.reply.resize(fault->partialBytes);
      }
      if (fault && fault->kind == Kind::kDuplicate) {
        exchange.reply.insert(exchange.reply.end(), bytes.begin(), bytes.end());
      }
      if (fault && fault->kind == Kind::kReplace) exchange.reply = fault->bytes;
      if (fault && fault->kind == Kind::kCut) exchange.reply = cut;
    }
    log_.push_back(exchange);
  }
  logChanged_.notify_all();
  if (options_.onExchange) options_.onExchange(exchange);

  if (fault && fault->kind == BoardFault::Kind::kVanish) {
    Vanish();
    return;
  }
  if (fault && fault->kind == BoardFault::Kind::kLate) std::this_thread::sleep_for(fault->delay);
  WriteBytes(exchange.reply);
}

std::vector<std::uint8_t> BoardSim::LastReply() const {
  for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
    if (!it->reply.empty()) return it->reply;
  }
  return {0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x00, 0x01, 0x00, 0x06, 0x55};  // a probe's reply
}

void BoardSim::WriteBytes(const std::vector<std::uint8_t>& bytes) {
  const Clock::time_point start = Clock::now();
  const std::size_t step = options_.pace ? 16 : bytes.size();
  std::size_t done = 0;
  while (done < bytes.size() && master_ >= 0) {
    const std::size_t end = std::min(bytes.size(), done + step);
    // Paced: a byte is there once its 10 bit times have passed.
    if (options_.pace) std::this_thread::sleep_until(start + end * kWireByteTime);
    while (done < end) {
      const ssize_t n = ::write(master_, bytes.data() + done, end - done);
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
}

void BoardSim::Vanish() {
  std::lock_guard lock(mutex_);
  ::close(master_);
  master_ = -1;
  vanished_ = true;
}

}  // namespace kv::boardsim
