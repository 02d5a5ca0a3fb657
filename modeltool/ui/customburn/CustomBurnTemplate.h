#pragma once
// Template 176 of the Custom Burn dialog and its control ids.
#include "platform/DialogTemplate.h"

namespace kv::ui::customburn::id {
inline constexpr int kTemplate = 176;
inline constexpr int kPath = 1094;
inline constexpr int kUpload = 1250;
inline constexpr int kBurn = 1251;
}  // namespace kv::ui::customburn::id

namespace kv::ui::customburn {

platform::DialogTemplate CustomBurnTemplate();

}  // namespace kv::ui::customburn
