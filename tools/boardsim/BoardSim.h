#pragma once
// The simulated programming board on a pseudo-terminal (see PtySim), with
// the faults of BoardFault.
#include "BoardFault.h"
#include "BoardModel.h"
#include "PtySim.h"

namespace kv::boardsim {

struct SimOptions {
  BoardConfig board;
  // Take each request and send each reply at the wire speed of 115200 8N1.
  bool pace = false;
  // Told of each exchange once it is answered, on the board's thread.
  ExchangeObserver onExchange;
};

class BoardSim : public PtySim {
 public:
  explicit BoardSim(SimOptions options = {});
  ~BoardSim() override;

  void AddFault(const BoardFault& fault);
  // A copy of the board's state.
  BoardModel Model() const;
  void SetModel(const BoardModel& model);

 private:
  SimDelivery Respond(SimExchange& exchange) override;
  // The bytes of the last reply sent (mutex_ held).
  std::vector<std::uint8_t> LastReply() const;

  BoardModel model_;              // mutex_
  FaultList<BoardFault> faults_;  // mutex_
};

}  // namespace kv::boardsim
