#include "BoardSim.h"

#include <utility>

namespace kv::boardsim {

BoardSim::BoardSim(SimOptions options)
    : PtySim(options.pace, std::move(options.onExchange)), model_(options.board) {}

BoardSim::~BoardSim() { Stop(); }

void BoardSim::AddFault(const BoardFault& fault) {
  std::lock_guard lock(mutex_);
  faults_.Add(fault);
}

BoardModel BoardSim::Model() const {
  std::lock_guard lock(mutex_);
  return model_;
}

void BoardSim::SetModel(const BoardModel& model) {
  std::lock_guard lock(mutex_);
  model_ = model;
}

SimDelivery BoardSim::Respond(SimExchange& exchange) {
  const std::optional<SimFrame> frame = ParseSimFrame(exchange.request);
  const std::optional<BoardFault> fault = faults_.Take(frame);
  using Kind = BoardFault::Kind;
  const bool answers = frame && !(fault && (fault->kind == Kind::kSilence || fault->kind == Kind::kVanish ||
                                            fault->kind == Kind::kOtherReply));
  if (frame && fault && fault->kind == Kind::kOtherReply) exchange.reply = LastReply();
  if (answers) {
    SimFrame reply = model_.Answer(*frame);
    if (fault && fault->kind == Kind::kStatus) {
      for (SimItem& item : reply.items) {
        if (!fault->itemId || item.id == *fault->itemId) item.flag = fault->status;
      }
    }
    for (const SimItem& item : reply.items) exchange.statuses.push_back(item.flag);
    const std::vector<std::uint8_t> bytes = EncodeSimFrame(reply);
    if (fault && fault->kind == Kind::kGarbage) exchange.reply = fault->bytes;
    exchange.reply.insert(exchange.reply.end(), bytes.begin(), bytes.end());
    if (fault && fault->kind == Kind::kPartial && fault->partialBytes < exchange.reply.size()) {
      exchange.reply.resize(fault->partialBytes);
    }
    if (fault && fault->kind == Kind::kDuplicate) {
      exchange.reply.insert(exchange.reply.end(), bytes.begin(), bytes.end());
    }
    if (fault && fault->kind == Kind::kReplace) exchange.reply = fault->bytes;
  }

  SimDelivery delivery;
  delivery.vanish = fault && fault->kind == Kind::kVanish;
  if (fault && fault->kind == Kind::kLate) delivery.delay = fault->delay;
  return delivery;
}

std::vector<std::uint8_t> BoardSim::LastReply() const {
  const std::vector<SimExchange>& log = LogHeld();
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (!it->reply.empty()) return it->reply;
  }
  return {0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x00, 0x01, 0x00, 0x06, 0x55};  // a probe's reply
}

}  // namespace kv::boardsim
