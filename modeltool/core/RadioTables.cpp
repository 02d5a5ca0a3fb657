/*
 * Looks up per-model radio tables by matching network and TX power index. Every index is
 * range-checked, and an index outside a table gives an empty result rather than reaching into a
 * vector.
 */
#include "RadioTables.h"

#include <cstddef>

namespace kv::core {
namespace {

// The element at index i of v, or nullptr when i is outside it.
template <typename T>
const T* At(const std::vector<T>& v, int i) {
  // The sign check runs before the cast, so a negative index such as kNoSelection never turns into
  // a huge size_t that could pass the size test.
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}

bool ValidNetwork(int network) { return network >= 0 && network < kNetworkCount; }

}  // namespace

std::optional<TxPowerPair> LookupTxPower(const TxPowerRegisterTable& table, int network,
                                         int txPower) {
  // The network is checked before indexing the fixed two-entry array, and the TX power is then
  // checked against that network's vector.
  if (!ValidNetwork(network)) return std::nullopt;
  const TxPowerPair* pair = At(table.networks[static_cast<std::size_t>(network)], txPower);
  if (pair == nullptr) return std::nullopt;
  return *pair;
}

std::array<std::optional<int>, 3> LookupPaCodes(const PaLevelCodeTable& table, int network,
                                                int txPower, int power1, int power2,
                                                int power3) {
  std::array<std::optional<int>, 3> codes{};
  if (!ValidNetwork(network)) return codes;
  const std::vector<int>* list = At(table.codes[static_cast<std::size_t>(network)], txPower);
  if (list == nullptr) return codes;
  const int selections[3] = {power1, power2, power3};
  for (std::size_t k = 0; k < codes.size(); ++k) {
    // Each selection is checked on its own. For example, with four codes for this TX power and
    // power2 = 5, the result is {code of power1, nullopt, code of power3}.
    if (const int* code = At(*list, selections[k])) codes[k] = *code;
  }
  return codes;
}

std::optional<std::vector<std::string>> PaLevelListEntries(const PaLevelTextTables& tables,
                                                           int network, int txPower) {
  const auto& lists = tables.lists[network == kNetworkPlus13 ? 0 : 1];
  const std::vector<std::string>* texts = At(lists, txPower);
  if (texts == nullptr) return std::nullopt;
  return *texts;
}

}  // namespace kv::core
