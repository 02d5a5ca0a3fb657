/*
 * The drop-list entries the KV610 settings name by index, in the order the settings' indexes count
 * them. Fixed lists live in function-local statics holding views of string literals, so each
 * returned reference and view stays valid for the whole program. The TX power and pin lists are
 * built on each call from the matching network or Direct Mode. RxPinItems looks up the TX pin's
 * text through TxPinItems and ItemText, so an out-of-range Direct Mode or TX index gives an empty
 * RX list.
 */
#include "Kv610Settings.h"

namespace kv::kv610 {
namespace {

using Items = std::vector<std::string_view>;

}  // namespace

const Items& ModulationItems() {
  static const Items items{"GFSK", "FSK", "OOK"};
  return items;
}

const Items& DisableEnableItems() {
  static const Items items{"Disable", "Enable"};
  return items;
}

const Items& MatchingNetworkItems() {
  static const Items items{"+13 dBm", "+18 dBm"};
  return items;
}

const Items& PacketModeItems() {
  static const Items items{"Direct", "Packet Mode 0", "Packet Mode 1", "Packet Mode 2",
                           "Packet Mode 3"};
  return items;
}

const Items& DirectModeItems() {
  // The first entry carries its trailing blank, as the template has it.
  static const Items items{"Asynchronous ", "Synchronous TX", "Synchronous RX"};
  return items;
}

// Enable comes first here, unlike DisableEnableItems, so index 0 means Enable for Data Whitening.
const Items& DataWhiteningItems() {
  static const Items items{"Enable", "Disable"};
  return items;
}

const Items& PktEncTypeItems() {
  static const Items items{"NRZ", "Manchester Code", "None", "Interleaved Code"};
  return items;
}

const Items& ManchesterInvItems() {
  // Full-width commas (U+FF0C), as the firmware documentation writes them.
  static const Items items{"Rising edge--code 1，falling edge--code 0",
                           "Rising edge--code 0，falling edge--code 1"};
  return items;
}

const Items& FecTypeItems() {
  static const Items items{"No FEC", "1/3 FEC", "2/3 FEC", "1/2 FEC"};
  return items;
}

const Items& ScrambleLengthItems() {
  static const Items items{"PN9", "PN7"};
  return items;
}

const Items& LsbMsbItems() {
  static const Items items{"LSB", "MSB"};
  return items;
}

const Items& InterruptSignalItems() {
  static const Items items{"Level", "Pulse (1us)"};
  return items;
}

const Items& CrcLengthItems() {
  static const Items items{"8 bits", "16 bits", "24 bits", "32 bits"};
  return items;
}

const Items& CrcPolynomialItems() {
  static const Items items{"CRC-4:x4+x+1",
                           "CRC-8:x8+x5+x4+1",
                           "CRC-8:x8+x2+x1+1",
                           "CRC-8:x8+x6+x4+x3+x2+x1",
                           "CRC-12:x12+x11+x3+x2+x+1",
                           "CRC-32c",
                           "CRC-16:x16+x15+x2+1",
                           "CRC-CCITT:x16+x12+x5+1",
                           "CRC-32"};
  return items;
}

// Any value but 1, kNoSelection included, counts as the +13 dBm network.
int TopTxPower(int matchingNetwork) { return matchingNetwork == 1 ? 18 : 13; }

std::vector<std::string> TxPowerItems(int matchingNetwork) {
  std::vector<std::string> items;
  const int top = TopTxPower(matchingNetwork);
  // Counting down puts the highest level at index 0: network 1 gives 19 entries, "+18 dBm" to "0
  // dBm", and any other network gives 14.
  for (int dbm = top; dbm >= 0; --dbm) {
    items.push_back(dbm == 0 ? std::string("0 dBm") : "+" + std::to_string(dbm) + " dBm");
  }
  return items;
}

std::vector<std::string_view> TxPinItems(int directMode) {
  switch (directMode) {
    case kDirectAsynchronous: return {"GPIO 0", "GPIO 1", "NA", "IRQ"};
    case kDirectSynchronousTx: return {"GPIO 0", "GPIO 1", "IRQ"};
    case kDirectSynchronousRx: return {"GPIO 0", "GPIO 1", "GPIO 2", "IRQ"};
    // An unknown Direct Mode, kNoSelection included, gives no pins, and RxPinItems then gives none
    // either.
    default: return {};
  }
}

std::vector<std::string_view> RxPinItems(int directMode, int txPin) {
  // Empty when directMode or txPin falls outside its list.
  const std::string_view tx = ItemText(TxPinItems(directMode), txPin);
  if (tx.empty()) return {};
  // The RX pin is never the TX pin; "GPIO 2" leads whenever it is free.
  if (directMode == kDirectAsynchronous) {
    if (tx == "GPIO 0") return {"GPIO 2", "GPIO 1", "NA", "IRQ"};
    if (tx == "GPIO 1") return {"GPIO 2", "GPIO 0", "NA", "IRQ"};
    if (tx == "NA") return {"GPIO 2", "GPIO 1", "GPIO 0", "IRQ"};
    return {"GPIO 2", "GPIO 1", "GPIO 0", "NA"};
  }
  if (tx == "GPIO 0") return {"GPIO 2", "GPIO 1", "IRQ"};
  if (tx == "GPIO 1") return {"GPIO 2", "GPIO 0", "IRQ"};
  if (tx == "GPIO 2") return {"GPIO 1", "GPIO 0", "IRQ"};
  // Reached when TX is "IRQ" in a synchronous mode, e.g. Synchronous TX with txPin 2 gives "GPIO
  // 2", "GPIO 1", "GPIO 0".
  return {"GPIO 2", "GPIO 1", "GPIO 0"};
}

std::string_view ItemText(const std::vector<std::string_view>& items, int index) {
  // The negative check runs first, so the size_t cast never turns -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

}  // namespace kv::kv610
