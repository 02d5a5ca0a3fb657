#pragma once
// Everything that differs between chip models, as data. The shared computation,
// frames, header and windows read the profile; no model is named in shared code.
#include <cstdint>
#include <string>
#include <vector>

#include "RadioSettings.h"
#include "RadioTables.h"
#include "RegisterImage.h"

namespace kv::core {

// Rule differences of the register computation. Each rule says what the chip
// has, so an absent control never reads as "no selection".
struct CalcRules {
  // False for OOK-only models (no modulation list): step 6 always takes OOK,
  // 0x01/0x03 are never written, 0x10 bit 2 is 0 and bit 0 is 1.
  bool modulationChoice = true;
  // False when the model has no deviation edit: 0x18/0x19 are never written.
  bool deviationWord = true;
  // False for Direct-only models: the computation always takes the Direct
  // branch and ends after the data-rate ratio.
  bool packetMode = true;
  // GPIO pins with power levels: their functions go into 0x10 bits 7:4 and
  // the PA codes into the low nibbles of 0x09..0x0B. Without them those bits
  // keep the base image.
  bool gpioPins = true;
  // Synchronous Direct mode with a clock pin; without it every Direct mode is
  // asynchronous (rate x16) and 0x0E keeps the base image.
  bool synchronousDirect = true;
};

// The computation rule a key button mode follows; the value is its code in
// bits 3:2 of 0x1F (Scan has none: it sets 0x1E bit 6).
enum class KeyRule : std::uint8_t { Normal = 0, Matrix = 1, Toggle = 2, Pwm = 3, Scan = 4 };

// Matrix and Scan write the typed key codes; the other rules a fixed 1, 2, 3...
inline bool KeyCodesTyped(KeyRule rule) { return rule == KeyRule::Matrix || rule == KeyRule::Scan; }

struct KeyMode {
  std::string text;   // list entry, trailing blank included ("Normal ", "General ")
  KeyRule rule = KeyRule::Normal;
  int dataSize = 8;   // Data Size index a change to this mode selects
};

// The key page of a model: one table for the computation, the page, the
// import and the export.
struct KeyPageTable {
  std::vector<KeyMode> modes;          // Button Mode list, in template order
  std::vector<int> keyRegisters;       // register of S1, S2, ... (the page's first edits)
};

// The configuration header's shape. Which summary groups appear follows the
// calculation rules (GPIO lines, Direct Mode/Clock lines, packet lines).
struct HeaderLayout {
  std::vector<int> rows;               // registers of the rf_config table, in order
  std::string separator;               // the blank lines after the banner and the guard
  std::string paCompensationKey = "PA Comp";
};

// The box a transaction shows when no reply comes.
struct ReceiveFailureBox {
  std::string text;
  std::string caption;                 // empty: the application's title
  bool warningIcon = false;
  bool systemModal = false;
  bool englishButtons = false;
  bool ownerUnderCursor = false;       // else no owner
};

struct LinkRules {
  ReceiveFailureBox receiveFailure;
  // A burned chip answered Yes: true lets the operation's later frames run
  // (the transaction still counts as not done); false stops the operation.
  bool burnedContinueKeepsGoing = false;
};

// Start values of the main dialog that differ between models; the rest are
// the same for every model (SettingDefaults.cpp).
struct StartValues {
  int modulation = sel::kGfsk;
  std::string dataRate = "10.00";
  std::string deviation = "20.00";
  int ledEnable = 1;                   // "Enable"
};

struct ModelProfile {
  std::string name;            // "KV431"
  std::uint8_t chipCode = 0;   // data of the board's chip-code item
  RegisterImage defaultImage{};  // DefaultRegisterImage
  TxPowerRegisterTable txPower;
  PaLevelTextTables paLevelTexts;
  PaLevelCodeTable paLevelCodes;
  CalcRules rules;
  KeyPageTable keys;
  HeaderLayout header;
  LinkRules link;
  StartValues start;

  // The key mode at a Button Mode index; nullptr outside the table.
  const KeyMode* KeyModeAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= keys.modes.size()) return nullptr;
    return &keys.modes[static_cast<std::size_t>(index)];
  }
};

}  // namespace kv::core
