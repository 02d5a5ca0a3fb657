/*
 * Builds two power-amplifier table sets, 13dBm with 14 lines and 18dBm with 19, in a fresh
 * temporary folder. It deletes that folder when the owning object is destroyed. A fixed std::tm is
 * provided alongside.
 */
#pragma once
// Power-amplifier tables of the tests' own, in a temporary folder: line k
// (from 0 dBm up) of pa_reg21 holds 0x10 + k, of pa_reg27 0x40 + k.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace kv::kv610::testing {

class TxPowerTables {
 public:
  TxPowerTables() {
    char pattern[] = "/tmp/kv610-txpower-XXXXXX";
    root_ = ::mkdtemp(pattern);
    Write("13dBm", 14);
    Write("18dBm", 19);
  }
  // remove_all takes an error_code so a failed removal never throws from the destructor. Copying
  // is deleted so only one object ever deletes the folder.
  ~TxPowerTables() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TxPowerTables(const TxPowerTables&) = delete;
  TxPowerTables& operator=(const TxPowerTables&) = delete;

  const std::string& folder() const { return root_; }

  void WriteFile(const std::string& relative, const std::string& bytes) const {
    std::ofstream(root_ + "/" + relative, std::ios::binary) << bytes;
  }

 private:
  // For 18dBm the last line, k = 18, gives 0x22 and 0x52. Each snprintf writes at most six bytes,
  // "0xHH", a newline and the terminator, into the 16-byte buffer.
  void Write(const std::string& network, int lines) {
    std::filesystem::create_directories(root_ + "/" + network);
    std::string reg21, reg27;
    char line[16];
    for (int k = 0; k < lines; ++k) {
      std::snprintf(line, sizeof line, "0x%02X\n", 0x10 + k);
      reg21 += line;
      std::snprintf(line, sizeof line, "0x%02X\n", 0x40 + k);
      reg27 += line;
    }
    WriteFile(network + "/pa_reg21.txt", reg21);
    WriteFile(network + "/pa_reg27.txt", reg27);
  }

  std::string root_;
};

// tm_year counts from 1900 and tm_mon from 0, hence the subtraction and the month index. Unset
// fields, tm_isdst included, stay zero from value-initialisation.
inline std::tm FixedDate() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 16;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

}  // namespace kv::kv610::testing
