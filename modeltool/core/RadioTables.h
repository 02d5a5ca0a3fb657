#pragma once
// Fixed radio knowledge per model: TX power register pairs and the power levels
// a GPIO used as "PA" pin can drive, per matching network and TX power step.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kv::core {

inline constexpr int kNetworkPlus13 = 0;  // "+13 ", 14 TX power steps
inline constexpr int kNetworkPlus18 = 1;  // "+18 ", 19 TX power steps
inline constexpr int kNetworkCount = 2;

struct TxPowerPair {
  int reg07 = 0;
  int reg08 = 0;
};

// [network][TX power index] -> values of registers 0x07 and 0x08.
struct TxPowerRegisterTable {
  std::array<std::vector<TxPowerPair>, kNetworkCount> networks;
};

// [network][TX power index] -> the power-level texts offered in Power1..Power3 (dBm).
struct PaLevelTextTables {
  std::array<std::vector<std::vector<std::string>>, kNetworkCount> lists;
};

// [network][TX power index][entry] -> the 4-bit register code of that power level.
struct PaLevelCodeTable {
  std::array<std::vector<std::vector<int>>, kNetworkCount> codes;
};

// The 0x07/0x08 pair of a network and TX power step; nullopt when either index
// is outside the table.
std::optional<TxPowerPair> LookupTxPower(const TxPowerRegisterTable& table, int network,
                                         int txPower);

// The codes of the three power-level selections; an entry is nullopt when its
// selection (or the network or TX power) is outside the table, so the caller
// keeps the base image's bits.
std::array<std::optional<int>, 3> LookupPaCodes(const PaLevelCodeTable& table, int network,
                                                int txPower, int power1, int power2,
                                                int power3);

// What FillPaLevelLists puts into each of the lists 1076..1078 (entry 0 is then
// selected). Any network other than 0 takes the "+18 " tables; nullopt when the
// TX power index is outside the network's range (the lists stay untouched).
std::optional<std::vector<std::string>> PaLevelListEntries(const PaLevelTextTables& tables,
                                                           int network, int txPower);

}  // namespace kv::core
