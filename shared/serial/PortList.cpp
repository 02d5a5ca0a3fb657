#include "PortList.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <tuple>

namespace kv::serial {

namespace {

namespace fs = std::filesystem;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A built-in UART slot the kernel reserves without hardware behind it has
// port type 0 (unknown); only the ones with a real type are offered.
bool IsRealUart(const fs::path& entry) {
  std::error_code error;
  if (!fs::exists(entry / "device", error)) return false;
  std::ifstream typeFile(entry / "type");
  int type = 0;
  if (typeFile >> type) return type != 0;
  return true;  // no type attribute: trust the device link
}

bool IsWantedTty(const fs::path& entry) {
  const std::string name = entry.filename().string();
  if (StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM")) return true;
  if (StartsWith(name, "ttyS")) return IsRealUart(entry);
  return false;
}

// Adapters first (a board hangs on one of them, and the first entry is the
// one selected), USB before ACM, built-in UARTs last; "ttyUSB2" before
// "ttyUSB10".
bool PortLess(const std::string& a, const std::string& b) {
  const auto key = [](const std::string& s) {
    const int kind = StartsWith(s, "ttyUSB") ? 0 : StartsWith(s, "ttyACM") ? 1 : 2;
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    const std::string digits = s.substr(i);
    return std::tuple{kind, s.substr(0, i), digits.empty() ? -1L : std::strtol(digits.c_str(), nullptr, 10)};
  };
  return key(a) < key(b);
}

bool IsCharDevice(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace

int EnumSerialPorts(std::vector<std::string>& ports, const PortListSources& sources) {
  std::vector<std::string> found;
  bool sysfsRead = false;
  std::error_code error;
  fs::directory_iterator it(sources.sysfsTtyDir, error);
  if (!error) {
    sysfsRead = true;
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(error)) {
      if (error) break;
      if (IsWantedTty(it->path())) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), PortLess);
    for (const std::string& name : names) found.push_back(sources.devDir + "/" + name);
  }

  std::string extra = sources.extraPorts;
  if (sources.readEnvironment) {
    if (const char* value = std::getenv(kExtraPortsVariable)) extra = value;
  }
  std::size_t start = 0;
  while (start <= extra.size()) {
    const std::size_t end = std::min(extra.find(':', start), extra.size());
    const std::string path = extra.substr(start, end - start);
    if (!path.empty() && IsCharDevice(path) &&
        std::find(found.begin(), found.end(), path) == found.end()) {
      found.push_back(path);
    }
    start = end + 1;
  }

  if (!sysfsRead && found.empty()) return 255;
  ports.insert(ports.end(), found.begin(), found.end());
  return static_cast<int>(found.size());
}

}  // namespace kv::serial
