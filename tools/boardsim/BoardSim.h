#pragma once
// The simulated programming board on a pseudo-terminal. Start() opens the
// pseudo-terminal (left in its default cooked mode: the tool has to set raw
// mode itself) and answers frames on a thread of its own until Stop().
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BoardFault.h"
#include "BoardModel.h"

namespace kv::boardsim {

// 115200 baud, 8N1: 10 bit times per byte.
inline constexpr std::chrono::nanoseconds kWireByteTime{86'806};

// One request the board saw, in order, and the bytes it wrote back.
struct SimExchange;

struct SimOptions {
  BoardConfig board;
  // Take each request and send each reply at the wire speed of 115200 8N1.
  bool pace = false;
  // Told of each exchange once it is answered, on the board's thread.
  std::function<void(const SimExchange&)> onExchange;
};

struct SimExchange {
  std::vector<std::uint8_t> request;
  std::vector<std::uint8_t> reply;
  // The item statuses of the board's answer (fault statuses included); empty
  // when it did not act on the request.
  std::vector<std::uint8_t> statuses;
};

class BoardSim {
 public:
  explicit BoardSim(SimOptions options = {});
  ~BoardSim();
  BoardSim(const BoardSim&) = delete;
  BoardSim& operator=(const BoardSim&) = delete;

  // Opens the pseudo-terminal and starts answering; false when no
  // pseudo-terminal could be opened.
  bool Start();
  void Stop();
  // The path of the pseudo-terminal's device (for ConnectPort).
  std::string PortPath() const { return path_; }

  void AddFault(const BoardFault& fault);
  std::vector<SimExchange> Log() const;
  std::vector<std::vector<std::uint8_t>> Requests() const;
  void ClearLog();
  // Waits until the board has seen n requests or timeoutMs has passed.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeoutMs) const;
  // A copy of the board's state.
  BoardModel Model() const;
  void SetModel(const BoardModel& model);
  // True once the port has vanished by a fault.
  bool Vanished() const;

 private:
  void Run();
  void Handle(const std::vector<std::uint8_t>& request,
              std::chrono::steady_clock::time_point firstByte);
  void WriteBytes(const std::vector<std::uint8_t>& bytes);
  // The bytes of the last reply sent (mutex_ held).
  std::vector<std::uint8_t> LastReply() const;
  void Vanish();

  SimOptions options_;
  int master_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::string path_;
  std::thread thread_;

  mutable std::mutex mutex_;  // model_, faults_, log_, vanished_
  mutable std::condition_variable logChanged_;
  BoardModel model_;
  std::deque<BoardFault> faults_;
  std::vector<SimExchange> log_;
  bool vanished_ = false;
};

}  // namespace kv::boardsim
