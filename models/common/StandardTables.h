#pragma once
// The TX power and PA level tables that most models share.
#include "modeltool/core/RadioTables.h"

namespace kv::models {

const core::TxPowerRegisterTable& StandardTxPowerTable();
const core::PaLevelTextTables& StandardPaLevelTexts();
const core::PaLevelCodeTable& StandardPaLevelCodes();

}  // namespace kv::models
