#pragma once
// The KV610 configuration header: banner, the settings comment the import
// reads back, and the rf_config rows the firmware copies into the chip.
#include <ctime>
#include <optional>
#include <string>

#include "Kv610Settings.h"
#include "RegisterBuilders.h"

namespace kv::kv610 {

// The first setting that would not give a correct register, named in the
// message (caption "错误"): a typed field its rule does not take
// (TypedFields.h; the window names those first, in a "Warning"), a list
// without selection, a crystal or deviation outside the calculator's
// registers. Only what the export of the chosen packet mode reads is checked.
std::optional<S_ExportError> ValidateForExport(const S_Kv610Settings& s);

struct S_Kv610Export {
  bool ok = false;
  std::string text;          // UTF-8 with "\n" line ends, when ok
  S_ExportError error;       // when not ok
};

// The whole header for the settings at `when`, with the power-amplifier
// tables from `txPowerFolder` (its 13dBm and 18dBm folders). Every register
// text is built afresh; nothing is kept from an earlier export.
S_Kv610Export ComposeKv610Header(const S_Kv610Settings& s, const std::tm& when,
                                 const std::string& txPowerFolder);

// The header's settings comment line for a key and value.
std::string SettingLine(std::string_view key, std::string_view value);

}  // namespace kv::kv610
