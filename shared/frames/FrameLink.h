#pragma once
// What the board operations need of a transport: one request out, one reply
// back. The serial link implements it; the operations never see a port.
#include "Frame.h"

namespace kv::frames {

enum class ExchangeResult {
  kReply,         // a complete reply frame was decoded into the response
  kNotConnected,  // no port is connected; nothing was sent
  kNoReply,       // every attempt ended without a complete reply frame
  kPortLost,      // the port went away or was disconnected during the exchange
};

class FrameLink {
 public:
  virtual ~FrameLink() = default;
  // Sends request and decodes the reply into response (its items appended).
  // Blocks for at most the link's attempts times its write and receive limits;
  // running out of time is the result kNoReply, not an error.
  virtual ExchangeResult ExchangeFrame(const S_ProtocolFrame& request,
                                       S_ProtocolFrame& response) = 0;
};

}  // namespace kv::frames
