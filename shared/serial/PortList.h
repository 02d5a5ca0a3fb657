#pragma once
// The serial ports offered to the user.
#include <string>
#include <vector>

namespace kv::serial {

// Names the environment variable that adds ports the system does not list,
// such as a pseudo-terminal of the simulated board: colon-separated paths.
inline constexpr const char* kExtraPortsVariable = "KV_EXTRA_PORTS";

// Where the ports are looked for; tests point it at a tree of their own.
struct PortListSources {
  std::string sysfsTtyDir = "/sys/class/tty";
  std::string devDir = "/dev";
  // Colon-separated extra port paths; by default the environment variable's value.
  std::string extraPorts;
  bool readEnvironment = true;
};

// Appends the device paths of the serial ports present: the USB and ACM
// adapters and the real built-in UARTs under sysfs (in natural name order),
// then every existing character device named in the extra ports, without
// duplicates. Returns the number appended; 255 (nothing appended) when the
// sysfs directory cannot be read and no extra port exists.
int EnumSerialPorts(std::vector<std::string>& ports, const PortListSources& sources = {});

}  // namespace kv::serial
