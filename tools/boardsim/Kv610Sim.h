#pragma once
// A KV610 device on the simulated programming board, on a pseudo-terminal of
// its own (see PtySim). The faults are the ones that the KV610 link's
// one-read receive must cope with.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "Kv610Board.h"
#include "PtySim.h"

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
    kExtraItem,  // the reply with one more item (id 0x7FFF, status 0, data bytes)
    kPartial,    // only the first count bytes of the reply
    kReplace,    // bytes instead of the reply (split as kSplit when count is set)
    kVanish,     // the port disappears (the pseudo-terminal is closed), no reply
    kDuplicate,  // the reply twice in one write
    kHeld,       // the reply waits until ReleaseHeld(); later requests wait behind it
    kEarlierReply,  // instead of the reply, the answer to the earlier request in bytes
                    // (a late reply of a request that went unanswered), as the device
                    // gives it now and without acting on it; this request is not acted on
    kUntilNextRequest,  // bytes at once, the reply only once the next request has begun to
                        // come, ahead of that one's answer: late however long the link waits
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

class Kv610Sim : public PtySim {
 public:
  // onExchange is told of each exchange once it is answered, on the device's thread.
  explicit Kv610Sim(Kv610Config config = {}, ExchangeObserver onExchange = {});
  ~Kv610Sim() override;

  void AddFault(const Kv610Fault& fault);
  // A copy of the device's state, and a new one.
  Kv610Board Board() const;
  void SetBoard(const Kv610Board& board);

 private:
  SimDelivery Respond(SimExchange& exchange) override;

  Kv610Board board_;              // mutex_
  FaultList<Kv610Fault> faults_;  // mutex_
};

}  // namespace kv::boardsim
