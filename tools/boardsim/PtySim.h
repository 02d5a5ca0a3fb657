#pragma once
// A simulated device on a pseudo-terminal: Start() opens it (left in its
// default cooked mode: the tool has to set raw mode itself) and a thread
// answers frames until Stop(). What a device answers, and how its faults
// bend the reply, is the board kind's (BoardSim, Kv610Sim); the terminal,
// the thread, the log of exchanges, the waits and vanishing are here.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SimFrame.h"

namespace kv::boardsim {

// 115200 baud, 8N1: 10 bit times per byte.
inline constexpr std::chrono::nanoseconds kWireByteTime{86'806};

// One request the device saw, in order, and the bytes it wrote back.
struct SimExchange {
  std::vector<std::uint8_t> request;
  // When the device took the request whole.
  std::chrono::steady_clock::time_point taken;
  std::vector<std::uint8_t> reply;
  // The item statuses of the device's answer (fault statuses included);
  // empty when it did not act on the request.
  std::vector<std::uint8_t> statuses;
};

using ExchangeObserver = std::function<void(const SimExchange&)>;

// How an answered exchange goes onto the wire.
struct SimDelivery {
  bool vanish = false;                 // the port disappears instead of a reply
  std::chrono::milliseconds delay{0};  // a pause before the reply
  bool held = false;                   // the reply waits for ReleaseHeld()
  // The reply (its part behind splitAt, when split) waits until the next
  // request has begun to come: late however long the tool waits for it.
  bool untilNextRequest = false;
  // When below the reply's size: the first splitAt bytes, a pause of
  // splitPause, then the rest.
  std::optional<std::size_t> splitAt;
  std::chrono::milliseconds splitPause{0};
};

// A fault with this item id hits the frame: any request when unset, else a
// well-formed frame holding an item with that id.
inline bool FaultHits(std::optional<std::uint16_t> itemId, const std::optional<SimFrame>& frame) {
  if (!itemId) return true;
  if (!frame) return false;
  for (const SimItem& item : frame->items) {
    if (item.id == *itemId) return true;
  }
  return false;
}

// Scripted faults of one kind, each hitting requests holding an item with
// its itemId (any request when unset), `times` times, first added first.
template <class Fault>
class FaultList {
 public:
  void Add(const Fault& fault) { faults_.push_back(fault); }
  // The first fault that hits this request, counted down once.
  std::optional<Fault> Take(const std::optional<SimFrame>& frame) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
      if (!FaultHits(it->itemId, frame)) continue;
      const Fault fault = *it;
      if (--it->times <= 0) faults_.erase(it);
      return fault;
    }
    return std::nullopt;
  }

 private:
  std::deque<Fault> faults_;
};

class PtySim {
 public:
  PtySim(const PtySim&) = delete;
  PtySim& operator=(const PtySim&) = delete;

  // Opens the pseudo-terminal and starts answering; false when no
  // pseudo-terminal could be opened.
  bool Start();
  void Stop();
  // The path of the pseudo-terminal's device (for ConnectPort).
  std::string PortPath() const { return path_; }

  std::vector<SimExchange> Log() const;
  // Every request seen, in order (the bytes of each frame).
  std::vector<std::vector<std::uint8_t>> Requests() const;
  void ClearLog();
  // Waits until the device has seen n requests or timeoutMs has passed.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const;
  // True once the port has vanished by a fault.
  bool Vanished() const;
  // Lets one reply held by its delivery go out.
  void ReleaseHeld();

 protected:
  // pace: take each request and send each reply at the wire speed of
  // 115200 8N1. onExchange is told of each exchange once it is answered, on
  // the device's thread.
  PtySim(bool pace, ExchangeObserver onExchange);
  // A board kind stops the thread in its own destructor, before its answer
  // is gone.
  virtual ~PtySim();

  // The answer to one request (mutex_ held): exchange.request is set; fill
  // in reply and statuses, and say how it is delivered.
  virtual SimDelivery Respond(SimExchange& exchange) = 0;
  // The exchanges so far (mutex_ held).
  const std::vector<SimExchange>& LogHeld() const { return log_; }

  // The kind's device state and faults share this lock with the log.
  mutable std::mutex mutex_;

 private:
  void Run();
  // nextBegun: bytes behind this request have come already.
  void Handle(const std::vector<std::uint8_t>& request, std::chrono::steady_clock::time_point firstByte,
              bool nextBegun);
  // Sleeps for d unless Stop() comes first; false when stopping.
  bool Pause(std::chrono::milliseconds d) const;
  // Waits until a byte of the next request is there; false when stopping.
  bool AwaitNextRequest() const;
  void WriteBytes(const std::vector<std::uint8_t>& bytes);
  void Vanish();

  const bool pace_;
  const ExchangeObserver onExchange_;
  int master_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::string path_;
  std::thread thread_;

  mutable std::condition_variable logChanged_;
  std::vector<SimExchange> log_;  // mutex_
  bool vanished_ = false;         // mutex_
  std::condition_variable released_;
  int releases_ = 0;              // mutex_
  bool stopping_ = false;         // mutex_
};

}  // namespace kv::boardsim
