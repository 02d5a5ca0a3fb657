// A serial port list that is the same on every machine: a stand-in of the
// kernel's tty folder in the build folder, read instead of the machine's, and
// no ports from the environment.
#pragma once

#include <filesystem>
#include <string>

#include "shared/serial/PortList.h"

namespace kv::test {

// One USB adapter ("/dev/ttyUSB0", first in the list), then `extraPorts`
// (colon-separated paths of character devices, such as the simulated board's).
inline serial::PortListSources OneAdapterPorts(const std::string& extraPorts = {}) {
  const std::filesystem::path tty = std::filesystem::path(KV_TEST_BUILD_DIR) / "fixed-ports" / "tty";
  std::filesystem::create_directories(tty / "ttyUSB0");
  serial::PortListSources sources;
  sources.sysfsTtyDir = tty.string();
  sources.devDir = "/dev";
  sources.extraPorts = extraPorts;
  sources.readEnvironment = false;
  return sources;
}

}  // namespace kv::test
