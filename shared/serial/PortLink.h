#pragma once
// A board link's serial port: the name kept, the port opened at 115200 8N1
// (raw, exclusive), and a disconnect that cancels a running exchange. Both
// tools' links are port links; each receives in its own way.
//
// Threads: connect and disconnect on the user-interface thread, exchanges
// on worker threads. DisconnectPort never waits for an exchange — it cancels
// it, and the descriptor closes when the exchange has let go of it.
#include <memory>
#include <mutex>
#include <string>

#include "PortHandle.h"
#include "shared/frames/FrameLink.h"

namespace kv::serial {

class PortLink : public kv::frames::FrameLink {
 public:
  ~PortLink() override;

  // Keeps the name, opens the port at 115200 8N1 and returns whether it is
  // now connected. Closes a port that was open before.
  bool ConnectPort(const std::string& name);
  // Opens the port with the given settings (closing one open before).
  bool OpenPort(const S_PortSettings& settings);
  // Not connected any more; cancels a running exchange; the port closes as
  // soon as no exchange uses it.
  void DisconnectPort();

  bool IsConnected() const;
  // The name of the last port passed to ConnectPort; kept after a disconnect.
  std::string PortName() const;

  // The open port while connected, else nullptr. Holding it keeps the
  // descriptor open; a disconnect cancels its waits.
  std::shared_ptr<PortHandle> ConnectedPort() const;

 protected:
  PortLink() = default;

 private:
  mutable std::mutex portMutex_;  // port_, connected_, portName_
  std::shared_ptr<PortHandle> port_;
  bool connected_ = false;
  std::string portName_;
};

}  // namespace kv::serial
