#pragma once
// The set of serial ports a window follows. It is looked at on the
// platform's device change (the window passes kWmDeviceChange on to Poll:
// the notification only says that something under /dev changed) and now and
// then, for pseudo-terminals and ports the notification misses. The window
// hears of it only when the set differs from the one last seen.
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace kv::toolui {

class PortWatch {
 public:
  // listPorts gives the ports present; onChange runs when their set changed.
  PortWatch(std::function<std::vector<std::string>()> listPorts, std::function<void()> onChange);
  PortWatch(const PortWatch&) = delete;
  PortWatch& operator=(const PortWatch&) = delete;

  // UI thread: takes the ports present as the set seen, and starts looking
  // every 500 ms and the platform's device watching. Returns that set.
  std::vector<std::string> Start();
  void Stop();
  // Once started: how often the list is looked at.
  void SetInterval(int ms);
  // Looks at the ports present; onChange when their set changed.
  void Poll();

 private:
  std::function<std::vector<std::string>()> listPorts_;
  std::function<void()> onChange_;
  std::vector<std::string> known_;
  QTimer timer_;
};

}  // namespace kv::toolui
