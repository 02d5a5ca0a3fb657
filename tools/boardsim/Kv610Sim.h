#pragma once
// A KV610 device on the simulated programming board, on a pseudo-terminal of
// its own: Start() opens it (left in cooked mode: the tool sets raw mode),
// and a thread answers frames until Stop(). The faults are the ones that the
// KV610 link's one-read receive must cope with.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Kv610Board.h"

namespace kv::boardsim {

struct Kv610Fault {
  enum class Kind {
    kSilence,    // no reply
    kStatus,     // reply items itemId (all when unset) get status
    kGarbage,    // bytes, then the reply, in one write
    kTrailing,   // the reply, then bytes, in one write
    kSplit,      // the first count bytes of the reply, a pause of delay, the rest
    kShortItem,  // reply item itemId carries only its first count data bytes
    kLate,       // the reply after delay (long enough, it meets the next request)
    kOversize,   // the reply with one more item that takes it past 1024 bytes
    kPartial,    // only the first count bytes of the reply
    kReplace,    // bytes instead of the reply
    kVanish,     // the port disappears (the pseudo-terminal is closed), no reply
    kDuplicate,  // the reply twice in one write
    kHeld,       // the reply waits until ReleaseHeld(); later requests wait behind it
  };
  Kind kind = Kind::kSilence;
  // The fault hits requests holding an item with this id (any request when
  // unset); kStatus and kShortItem change that item of the reply.
  std::optional<std::uint16_t> itemId;
  int times = 1;  // how many matching requests it hits
  std::uint8_t status = 0;
  std::vector<std::uint8_t> bytes;
  std::size_t count = 0;
  std::chrono::milliseconds delay{0};
};

class Kv610Sim {
 public:
  explicit Kv610Sim(Kv610Config config = {});
  ~Kv610Sim();
  Kv610Sim(const Kv610Sim&) = delete;
  Kv610Sim& operator=(const Kv610Sim&) = delete;

  // false when no pseudo-terminal could be opened.
  bool Start();
  void Stop();
  std::string PortPath() const { return path_; }

  void AddFault(const Kv610Fault& fault);
  // Every request seen, in order (the bytes of each frame).
  std::vector<std::vector<std::uint8_t>> Requests() const;
  void ClearLog();
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const;
  // A copy of the device's state, and a new one.
  Kv610Board Board() const;
  void SetBoard(const Kv610Board& board);
  bool Vanished() const;
  // Lets one reply held by kHeld go out.
  void ReleaseHeld();

 private:
  void Run();
  void Handle(const std::vector<std::uint8_t>& request);
  // Sleeps for d unless Stop() comes first; false when stopping.
  bool Pause(std::chrono::milliseconds d) const;
  void WriteBytes(const std::vector<std::uint8_t>& bytes);

  int master_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::string path_;
  std::thread thread_;

  mutable std::mutex mutex_;  // board_, faults_, requests_, vanished_, releases_, stopping_
  mutable std::condition_variable requestSeen_;
  std::condition_variable released_;
  int releases_ = 0;
  bool stopping_ = false;
  Kv610Board board_;
  std::deque<Kv610Fault> faults_;
  std::vector<std::vector<std::uint8_t>> requests_;
  bool vanished_ = false;
};

}  // namespace kv::boardsim
