/*
 * Holds the TX power and PA level tables that most models share, each a function-local static
 * built on first use and returned by reference. For each matching network, LevelRows keeps one row
 * per TX power index of (dBm text, register code) pairs. StandardPaLevelTexts and
 * StandardPaLevelCodes split those pairs into two parallel tables, so the text and the code at the
 * same position name the same level. The row counts follow StandardTxPowerTable: 14 rows for +13
 * and 19 for +18, one per TX power entry.
 */
#include "models/common/StandardTables.h"

#include <string>
#include <utility>
#include <vector>

namespace kv::models {
namespace {

using Level = std::pair<const char*, int>;  // power level text (dBm) and its register code
using LevelRow = std::vector<Level>;

// [network][TX power index] power levels, highest TX power first.
const std::vector<LevelRow>& LevelRows(int network) {
  // Each row lists the PA levels offered for one TX power index. A row's length is how many levels
  // that power offers, from two to four.
  static const std::vector<LevelRow> plus13 = {
      {{"10", 0x5}, {"7", 0x3}, {"3", 0x2}},
      {{"8", 0x3}, {"5", 0x2}},
      {{"8", 0x4}, {"3", 0x2}},
      {{"13", 0xE}, {"7", 0x5}, {"4", 0x3}, {"0", 0x2}},
      {{"12", 0xA}, {"6", 0x4}, {"0", 0x2}},
      {{"11", 0xB}, {"6", 0x5}, {"2", 0x3}},
      {{"13", 0xB}, {"10", 0x6}, {"5", 0x3}, {"2", 0x2}},
      {{"12", 0xA}, {"9", 0x6}, {"4", 0x3}, {"1", 0x2}},
      {{"11", 0x9}, {"8", 0x6}, {"3", 0x3}, {"0", 0x2}},
      {{"11", 0x8}, {"8", 0x5}, {"1", 0x2}},
      {{"13", 0xF}, {"10", 0x8}, {"7", 0x5}, {"0", 0x2}},
      {{"10", 0x9}, {"7", 0x6}, {"4", 0x4}},
      {{"11", 0xC}, {"8", 0x8}, {"5", 0x5}},
      {{"13", 0xF}, {"10", 0x8}, {"7", 0x5}, {"3", 0x3}},
  };
  static const std::vector<LevelRow> plus18 = {
      {{"15", 0x7}, {"12", 0x4}, {"7", 0x2}, {"1", 0x1}},
      {{"14", 0x7}, {"11", 0x4}, {"5", 0x2}},
      {{"13", 0x6}, {"9", 0x3}, {"5", 0x2}},
      {{"12", 0x5}, {"9", 0x3}, {"5", 0x2}},
      {{"17", 0xB}, {"10", 0x3}, {"7", 0x2}, {"1", 0x1}},
      {{"16", 0xD}, {"9", 0x5}, {"5", 0x3}, {"2", 0x2}},
      {{"16", 0xD}, {"9", 0x5}, {"5", 0x3}, {"2", 0x2}},
      {{"8", 0x7}, {"4", 0x4}},
      {{"16", 0xF}, {"13", 0x9}, {"7", 0x4}, {"1", 0x2}},
      {{"13", 0xC}, {"6", 0x5}, {"2", 0x3}},
      {{"14", 0xC}, {"11", 0x8}, {"4", 0x3}, {"1", 0x2}},
      {{"16", 0xE}, {"13", 0x9}, {"10", 0x6}, {"2", 0x2}},
      {{"15", 0xE}, {"12", 0x9}, {"9", 0x6}, {"1", 0x2}},
      {{"15", 0xE}, {"11", 0x9}, {"8", 0x6}, {"0", 0x2}},
      {{"15", 0xC}, {"11", 0x8}, {"8", 0x5}, {"0", 0x2}},
      {{"13", 0xC}, {"10", 0x8}, {"7", 0x5}, {"0", 0x2}},
      {{"15", 0xB}, {"12", 0x7}, {"9", 0x5}, {"6", 0x3}},
      {{"15", 0xD}, {"12", 0x8}, {"8", 0x5}, {"4", 0x3}},
      {{"14", 0xD}, {"11", 0x8}, {"7", 0x5}, {"3", 0x3}},
  };
  // Any network value other than kNetworkPlus13 gets the +18 rows.
  return network == core::kNetworkPlus13 ? plus13 : plus18;
}

}  // namespace

const core::TxPowerRegisterTable& StandardTxPowerTable() {
  static const core::TxPowerRegisterTable table{{{
      // "+13 ": +13 .. 0 dBm
      {{0x18, 0x39}, {0x1A, 0x36}, {0x17, 0x36}, {0x15, 0x07}, {0x15, 0x06}, {0x13, 0x17},
       {0x16, 0x44}, {0x15, 0x14}, {0x14, 0x14}, {0x15, 0x13}, {0x14, 0x13}, {0x13, 0x13},
       {0x12, 0x23}, {0x14, 0x12}},
      // "+18 ": +18 .. 0 dBm
      {{0x1F, 0x4F}, {0x1F, 0x3D}, {0x1F, 0x3A}, {0x1F, 0x38}, {0x1F, 0x46}, {0x1E, 0x48},
       {0x1E, 0x47}, {0x18, 0x2A}, {0x1D, 0x36}, {0x1A, 0x17}, {0x1E, 0x05}, {0x1D, 0x44},
       {0x1B, 0x34}, {0x19, 0x44}, {0x1E, 0x03}, {0x1B, 0x03}, {0x1E, 0x32}, {0x1C, 0x22},
       {0x1C, 0x02}},
  }}};
  return table;
}

const core::PaLevelTextTables& StandardPaLevelTexts() {
  // The lambda runs once, and C++ initialises the static only once even when first calls happen
  // concurrently.
  static const core::PaLevelTextTables tables = [] {
    core::PaLevelTextTables t;
    for (int n = 0; n < core::kNetworkCount; ++n) {
      for (const LevelRow& row : LevelRows(n)) {
        std::vector<std::string> texts;
        for (const Level& level : row) texts.emplace_back(level.first);
        // Network n's list gets the rows of LevelRows(n) in order, so the second index is the TX
        // power index. The strings are copies, not the literals' pointers.
        t.lists[static_cast<std::size_t>(n)].push_back(std::move(texts));
      }
    }
    return t;
  }();
  return tables;
}

const core::PaLevelCodeTable& StandardPaLevelCodes() {
  static const core::PaLevelCodeTable table = [] {
    core::PaLevelCodeTable t;
    for (int n = 0; n < core::kNetworkCount; ++n) {
      for (const LevelRow& row : LevelRows(n)) {
        std::vector<int> codes;
        for (const Level& level : row) codes.push_back(level.second);
        // This is the same walk as in the text tables, so codes[n][i][j] pairs with
        // lists[n][i][j].
        t.codes[static_cast<std::size_t>(n)].push_back(std::move(codes));
      }
    }
    return t;
  }();
  return table;
}

}  // namespace kv::models
