#pragma once
// Everything that differs between chip models, as data. The shared computation,
// frames and windows read the profile; no model is named in shared code.
#include <cstdint>
#include <string>

#include "RadioTables.h"
#include "RegisterImage.h"

namespace kv::core {

// Rule differences of the register computation.
struct CalcRules {
  // False for OOK-only models (no modulation list): step 6 always takes OOK,
  // 0x01/0x03 are never written, 0x10 bit 2 is 0 and bit 0 is 1.
  bool modulationChoice = true;
  // False when the model has no deviation edit: 0x18/0x19 are never written.
  bool deviationWord = true;
  // False for Direct-only models: the computation always takes the Direct
  // branch and ends after the data-rate ratio.
  bool packetMode = true;
};

struct ModelProfile {
  std::string name;            // "KV431"
  std::uint8_t chipCode = 0;   // data of the board's chip-code item
  RegisterImage defaultImage{};  // DefaultRegisterImage
  TxPowerRegisterTable txPower;
  PaLevelTextTables paLevelTexts;
  PaLevelCodeTable paLevelCodes;
  CalcRules rules;
};

}  // namespace kv::core
