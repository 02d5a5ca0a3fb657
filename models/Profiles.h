#pragma once
// The chip model profiles. Each model library binds its own profile to its
// context; shared code only ever sees a core::ModelProfile.
#include <span>
#include <string_view>

#include "models/BuiltModels.h"  // made by the build from the kv_model_library lines
#include "modeltool/core/ModelProfile.h"

namespace kv::models {

// One accessor per built model: Kv431Profile(), Kv431eProfile(), ...
#define KV_DECLARE_PROFILE(name, stem, entry, testOnly) const core::ModelProfile& stem##Profile();
KV_FOR_EACH_BUILT_MODEL(KV_DECLARE_PROFILE)
#undef KV_DECLARE_PROFILE

// Every model this build defines, in the order of its kv_model_library lines.
std::span<const core::ModelProfile* const> AllProfiles();

// The profile of a model by its name ("KV431"); nullptr for an unknown name.
const core::ModelProfile* FindProfile(std::string_view name);

}  // namespace kv::models
