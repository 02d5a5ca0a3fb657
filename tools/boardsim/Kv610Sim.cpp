/*
 * Answers a KV610 request from board_ and bends the answer by the first scripted fault that hits
 * it. Respond works in three stages: item changes on the decoded answer, byte changes on the
 * encoded reply, then a SimDelivery telling PtySim how to split, delay, hold or drop the write.
 * Respond runs with mutex_ held, as do AddFault, Board and SetBoard.
 */
#include "Kv610Sim.h"

#include <algorithm>
#include <utility>

namespace kv::boardsim {

namespace {

using Kind = Kv610Fault::Kind;

// An item id no KV610 request uses, for the padding of an oversized reply
// and an extra item.
constexpr std::uint16_t kPaddingItem = 0x7FFF;
// With this many data bytes the padding item alone is 1029 bytes long.
constexpr std::size_t kOversizePadding = 1024;

bool ChangesItem(const Kv610Fault& fault, const SimItem& item) {
  return !fault.itemId || item.id == *fault.itemId;
}

}  // namespace

Kv610Sim::Kv610Sim(Kv610Config config, ExchangeObserver onExchange)
    : PtySim(false, std::move(onExchange)), board_(config) {}

Kv610Sim::~Kv610Sim() { Stop(); }

void Kv610Sim::AddFault(const Kv610Fault& fault) {
  std::lock_guard lock(mutex_);
  faults_.Add(fault);
}

Kv610Board Kv610Sim::Board() const {
  std::lock_guard lock(mutex_);
  return board_;
}

void Kv610Sim::SetBoard(const Kv610Board& board) {
  std::lock_guard lock(mutex_);
  board_ = board;
}

SimDelivery Kv610Sim::Respond(SimExchange& exchange) {
  const std::optional<SimFrame> frame = ParseSimFrame(exchange.request);
  const std::optional<Kv610Fault> fault = faults_.Take(frame);
  std::vector<std::uint8_t>& reply = exchange.reply;
  // With no fault, kind is kStatus, but every use below also checks fault, so nothing changes.
  const Kind kind = fault ? fault->kind : Kind::kStatus;
  // The answer comes from a copy of board_, so neither the earlier request nor this one changes
  // the device. Statuses stay empty, and bytes that do not parse leave the reply empty.
  if (frame && fault && kind == Kind::kEarlierReply) {
    if (const std::optional<SimFrame> earlier = ParseSimFrame(fault->bytes)) {
      Kv610Board unchanged = board_;
      reply = EncodeSimFrame(unchanged.Answer(*earlier));
    }
    return {};
  }
  if (frame && (!fault || (kind != Kind::kSilence && kind != Kind::kVanish))) {
    SimFrame answer = board_.Answer(*frame);
    for (SimItem& item : answer.items) {
      if (fault && ChangesItem(*fault, item)) {
        if (kind == Kind::kStatus) item.flag = fault->status;
        if (kind == Kind::kShortItem && item.data.size() > fault->count) item.data.resize(fault->count);
      }
      // Recorded before any padding item is added, so the log holds one status per requested item.
      exchange.statuses.push_back(item.flag);
    }
    if (kind == Kind::kOversize && fault) {
      answer.items.push_back(SimItem{kPaddingItem, 0, std::vector<std::uint8_t>(kOversizePadding, 0)});
    }
    if (kind == Kind::kExtraItem && fault) answer.items.push_back(SimItem{kPaddingItem, 0, fault->bytes});
    reply = EncodeSimFrame(answer);
    if (fault) {
      switch (kind) {
        case Kind::kGarbage:
        case Kind::kUntilNextRequest: reply.insert(reply.begin(), fault->bytes.begin(), fault->bytes.end()); break;
        case Kind::kTrailing: reply.insert(reply.end(), fault->bytes.begin(), fault->bytes.end()); break;
        case Kind::kPartial: reply.resize(std::min(reply.size(), fault->count)); break;
        case Kind::kReplace: reply = fault->bytes; break;
        case Kind::kDuplicate: {
          // Inserting a vector's own range into itself is not allowed, hence the copy.
          const std::vector<std::uint8_t> once = reply;
          reply.insert(reply.end(), once.begin(), once.end());
          break;
        }
        default: break;
      }
    }
  }

  SimDelivery delivery;
  if (!fault) return delivery;
  delivery.vanish = kind == Kind::kVanish;
  delivery.held = kind == Kind::kHeld;
  if (kind == Kind::kLate) delivery.delay = fault->delay;
  if (kind == Kind::kSplit || (kind == Kind::kReplace && fault->count > 0)) {
    delivery.splitAt = fault->count;
    delivery.splitPause = fault->delay;
  }
  // The prefix goes out at once; the encoded reply behind it waits for the next request.
  if (kind == Kind::kUntilNextRequest) {
    delivery.splitAt = fault->bytes.size();
    delivery.untilNextRequest = true;
  }
  return delivery;
}

}  // namespace kv::boardsim
