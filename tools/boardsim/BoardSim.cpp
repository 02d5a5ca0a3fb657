/*
 * Answers a request from model_ and then bends the reply by the first scripted fault that hits it.
 * Respond lets the model answer (changing its state) unless the fault keeps the board silent or
 * repeats an old reply. It then reshapes the encoded bytes by the fault's kind and returns a
 * SimDelivery that PtySim uses to time or drop the write. Respond runs with mutex_ held, the lock
 * AddFault, Model and SetModel also take.
 */
#include "BoardSim.h"

#include <utility>

namespace kv::boardsim {

namespace {

// The encoded reply with its last item announcing one byte more than the
// frame holds, so a reader stops before that item.
std::vector<std::uint8_t> CutBeforeLastItem(std::vector<std::uint8_t> bytes, const SimFrame& reply) {
  if (reply.items.empty()) return bytes;
  // A 5-byte item header plus its data, plus one: an item with one data byte holds 6 bytes and is
  // announced as 7.
  const std::size_t n = 5 + reply.items.back().data.size() + 1;
  // The trailer is the frame's last byte and the last item sits just before it, so this is the
  // start of that item's length field.
  const std::size_t at = bytes.size() - 1 - (n - 1);
  bytes[at] = static_cast<std::uint8_t>(n >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(n & 0xFF);
  return bytes;
}

}  // namespace

BoardSim::BoardSim(SimOptions options)
    : PtySim(options.pace, std::move(options.onExchange)), model_(options.board) {}

// Stops the thread here, while model_ and faults_ still exist.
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
  // Taken before the model answers, and also for unparsable bytes, which only faults without an
  // item id can hit.
  const std::optional<BoardFault> fault = faults_.Take(frame);
  using Kind = BoardFault::Kind;
  const bool answers = frame && !(fault && (fault->kind == Kind::kSilence || fault->kind == Kind::kVanish ||
                                            fault->kind == Kind::kOtherReply));
  // The old reply goes out as it was and the model is not asked, so this request changes no state
  // and logs no statuses.
  if (frame && fault && fault->kind == Kind::kOtherReply) exchange.reply = LastReply();
  if (answers) {
    SimFrame reply = model_.Answer(*frame);
    if (fault && fault->kind == Kind::kNoValues) {
      for (SimItem& item : reply.items) item.data.clear();
    }
    // Encoded before the status override below, so the cut copy keeps the model's statuses.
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
    // A frame with the request's command and no items goes first, then the real reply.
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

  SimDelivery delivery;
  delivery.vanish = fault && fault->kind == Kind::kVanish;
  delivery.held = fault && fault->kind == Kind::kHeld;
  if (fault && fault->kind == Kind::kLate) delivery.delay = fault->delay;
  return delivery;
}

// Newest first; the current exchange is not in the log yet, since Handle adds it only after
// Respond returns.
std::vector<std::uint8_t> BoardSim::LastReply() const {
  const std::vector<SimExchange>& log = LogHeld();
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (!it->reply.empty()) return it->reply;
  }
  return {0xBB, 0x01, 0x00, 0x06, 0x00, 0x06, 0x00, 0x01, 0x00, 0x06, 0x55};  // a probe's reply
}

}  // namespace kv::boardsim
