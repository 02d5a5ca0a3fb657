/*
 * Keeps the last seen set of serial ports and checks it on each timer tick or on an explicit Poll,
 * calling onChange only when the set differs. Start must come first; it takes the present ports as
 * the baseline.
 */
#include "toolui/PortWatch.h"

#include <algorithm>
#include <utility>

#include "platform/DeviceWatch.h"

namespace kv::toolui {

namespace {

constexpr int kPortPollMs = 500;

// The copies are sorted, so listing order does not count: {"b","a"} equals {"a","b"}, but a
// duplicated name does.
bool SamePortSet(std::vector<std::string> a, std::vector<std::string> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

PortWatch::PortWatch(std::function<std::vector<std::string>()> listPorts, std::function<void()> onChange)
    : listPorts_(std::move(listPorts)), onChange_(std::move(onChange)) {
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
}

std::vector<std::string> PortWatch::Start() {
  known_ = listPorts_();
  timer_.start(kPortPollMs);
  platform::WatchDeviceChanges();
  return known_;
}

void PortWatch::Stop() { timer_.stop(); }

void PortWatch::SetInterval(int ms) {
  // Only an active timer is restarted; before Start or after Stop the value is dropped and Start
  // uses 500 ms.
  if (timer_.isActive()) timer_.start(ms);
}

void PortWatch::Poll() {
  std::vector<std::string> ports = listPorts_();
  if (SamePortSet(ports, known_)) return;
  known_ = std::move(ports);
  onChange_();
}

}  // namespace kv::toolui
