#pragma once
// The per-library context: each model library owns one (created on first use
// by its entry), so several model libraries in one process keep their own
// register stores apart. Nothing here is process-wide.
#include <array>
#include <cstdint>

#include "ModelProfile.h"
#include "RadioSettings.h"
#include "RegisterStore.h"

namespace kv::core {

class ModelContext {
 public:
  explicit ModelContext(const ModelProfile& profile) : profile_(profile) {}
  ModelContext(const ModelContext&) = delete;
  ModelContext& operator=(const ModelContext&) = delete;

  const ModelProfile& profile() const { return profile_; }
  S_RegisterStore& store() { return store_; }

 private:
  const ModelProfile& profile_;
  S_RegisterStore store_;
};

inline S_RegisterStore& GetRegisterStore(ModelContext& context) { return context.store(); }

// Base image (defaults, or the imported image once imported) -> CalcRegisters
// -> the 63 "0x%02X" texts.
void RefreshRegisters(ModelContext& context, const S_RadioSettings& settings);

// The 63 register bytes of a set of register texts, each read as hexadecimal
// (an optional "0x" prefix) keeping its low byte; a text without digits gives 0.
std::array<std::uint8_t, kRegisterCount> RegisterBytesFromTexts(
    const std::array<std::string, kRegisterCount>& texts);

}  // namespace kv::core
