#pragma once
// The configuration header text: banner, include guard, settings summary, CRC,
// key grid and the register table that firmware includes and that the import
// and Custom Burn read back.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "modeltool/core/ModelContext.h"
#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RegisterImage.h"
#include "modeltool/core/RegisterStore.h"
#include "shared/files/HeaderDate.h"

namespace kv::header {

// The state the header names besides the settings record.
struct S_ExportState {
  int workingMode = 0;                 // list 1168: "Online ", "Burn ", "Offline "
  std::int32_t idMode = core::IDMODE_NO_CHANGE;
  std::string idStepValueText;         // ID/ADDR edit 1181 as typed
};

// The whole header text with "\n" line ends (before code page conversion).
// `hexText` is the refreshed register image as "0x%02X" texts: the table rows
// and the CRC line are both taken from it, so they always agree.
std::string ExportConfigHeader(const core::ModelProfile& profile,
                               const core::S_RadioSettings& settings,
                               const S_ExportState& state,
                               const std::array<std::string, core::kRegisterCount>& hexText,
                               const std::tm& when);

// Refreshes the context's image from the settings, then builds the text from
// that refreshed image.
std::string ExportConfigHeader(core::ModelContext& context, const core::S_RadioSettings& settings,
                               const S_ExportState& state, const std::tm& when);

// The CRC of a set of register texts, as the register view shows it.
std::uint16_t CrcOfRegisterTexts(const std::array<std::string, core::kRegisterCount>& hexText);

}  // namespace kv::header
