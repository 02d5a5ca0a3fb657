#pragma once
// One open serial port. Shared (std::shared_ptr) between the link and the
// exchange that uses it, so a disconnect from another thread only cancels
// the exchange; the descriptor closes when the last user lets go.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace kv::serial {

// What OpenPort applies. Parity and stop bits use the platform codes of the
// port settings record: parity 0 none, 1 odd, 2 even; stop bits 0 one, 2 two.
struct S_PortSettings {
  std::string name;
  std::uint32_t baudRate = 115200;
  std::uint8_t byteSize = 8;
  std::uint8_t parity = 0;
  std::uint8_t stopBits = 0;
};

enum class WaitResult { kReady, kTimeout, kCancelled, kError };

class PortHandle {
 public:
  // Opens and configures the port (raw, exclusive); nullptr on any failure.
  static std::shared_ptr<PortHandle> Open(const S_PortSettings& settings);

  PortHandle(const PortHandle&) = delete;
  PortHandle& operator=(const PortHandle&) = delete;
  ~PortHandle();

  int Fd() const { return fd_; }
  // The name the port was opened by.
  const std::string& Name() const { return name_; }
  // Wakes every wait on this port and makes further waits return kCancelled.
  void Cancel();
  bool Cancelled() const { return cancelled_.load(); }
  // Waits up to timeoutMs milliseconds (never below 0) for the port to be
  // readable or writable.
  WaitResult WaitReadable(std::chrono::milliseconds timeoutMs) const;
  WaitResult WaitWritable(std::chrono::milliseconds timeoutMs) const;

 private:
  PortHandle(std::string name, int fd, int wakeRead, int wakeWrite)
      : name_(std::move(name)), fd_(fd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {}
  WaitResult Wait(short events, std::chrono::milliseconds timeoutMs) const;

  const std::string name_;
  int fd_;
  int wakeRead_;
  int wakeWrite_;
  std::atomic<bool> cancelled_{false};
};

}  // namespace kv::serial
