/*
 * Keeps the open port handle, a connected flag and the last requested name under one mutex.
 * OpenPort drops any earlier port before opening, and exchanges take the handle through
 * ConnectedPort, so they can keep using it after a disconnect.
 */
#include "PortLink.h"

namespace kv::serial {

PortLink::~PortLink() { DisconnectPort(); }

bool PortLink::ConnectPort(const std::string& name) {
  {
    std::lock_guard lock(portMutex_);
    // Kept even when the open that follows fails.
    portName_ = name;
  }
  S_PortSettings settings;
  settings.name = name;
  return OpenPort(settings);
}

bool PortLink::OpenPort(const S_PortSettings& settings) {
  DisconnectPort();
  std::shared_ptr<PortHandle> port = PortHandle::Open(settings);
  std::lock_guard lock(portMutex_);
  port_ = std::move(port);
  connected_ = port_ != nullptr;
  return connected_;
}

void PortLink::DisconnectPort() {
  std::shared_ptr<PortHandle> old;
  {
    std::lock_guard lock(portMutex_);
    connected_ = false;
    old = std::move(port_);
    port_.reset();
  }
  // Cancelled outside the lock, which wakes any exchange still waiting on the old port.
  if (old) old->Cancel();
}

bool PortLink::IsConnected() const {
  std::lock_guard lock(portMutex_);
  return connected_;
}

std::string PortLink::PortName() const {
  std::lock_guard lock(portMutex_);
  return portName_;
}

std::shared_ptr<PortHandle> PortLink::ConnectedPort() const {
  std::lock_guard lock(portMutex_);
  return connected_ ? port_ : nullptr;
}

}  // namespace kv::serial
