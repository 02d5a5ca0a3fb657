#pragma once
#include "ModelProfile.h"
#include "RadioSettings.h"
#include "RegisterStore.h"

namespace kv::core {

// Applies the settings to store.regs (which holds the base image): writes only
// the registers and bit fields the model's computation owns, every value one
// byte. Unreadable or out-of-table inputs leave the bits they would set alone.
void CalcRegisters(S_RegisterStore& store, const ModelProfile& profile,
                   const S_RadioSettings& settings);

// The key-data bits: key inversion, data size, data inversion.
void CalcKeyDataBits(S_RegisterStore& store, const S_RadioSettings& settings);

}  // namespace kv::core
