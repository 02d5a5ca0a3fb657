#pragma once
// Scriptable misbehaviour of the simulated board.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv::boardsim {

struct BoardFault {
  enum class Kind {
    kSilence,    // no reply; the request is not acted on
    kStatus,     // the reply item itemId gets status
    kGarbage,    // garbage bytes, then the reply
    kPartial,    // only the first partialBytes of the reply (the retry gets it whole)
    kLate,       // the reply after delay
    kDuplicate,  // the reply twice in one write
    kVanish,     // the port disappears (the pseudo-terminal is closed), no reply
    kReplace,    // bytes instead of the reply (the request is acted on)
    kOtherReply, // the reply to another request (the last reply sent, else a probe
                 // reply) instead of this one's; the request is not acted on
    kCut,        // the reply cut before its last item (that item runs past the
                 // frame's end) instead of the reply; the request is acted on
    kEmptyFirst, // an empty frame (head, command, length 0, tail), then the reply
                 // (with status on its items when status is not 0)
    kCutFirst,   // the reply cut as kCut, then the reply whole (with status on
                 // its items when status is not 0)
    kHeld,       // the reply waits until ReleaseHeld(); later requests wait behind it
    kNoValues,   // the reply with every item's data left out (a read that names the
                 // registers with their statuses but carries no values)
  };
  Kind kind = Kind::kSilence;
  // The fault hits requests holding an item with this id (any request when unset).
  std::optional<std::uint16_t> itemId;
  // How many matching requests it hits.
  int times = 1;
  std::uint8_t status = 0;
  // Garbage sent before the reply, or the bytes that replace it.
  std::vector<std::uint8_t> bytes;
  std::size_t partialBytes = 0;
  std::chrono::milliseconds delay{0};
};

}  // namespace kv::boardsim
