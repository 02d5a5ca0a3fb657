#pragma once
// The chip model profiles. Each model library binds its own profile to its
// context; shared code only ever sees a core::ModelProfile.
#include <string_view>

#include "modeltool/core/ModelProfile.h"

namespace kv::models {

const core::ModelProfile& Kv431Profile();
const core::ModelProfile& Kv427Profile();
const core::ModelProfile& Kv431pProfile();
const core::ModelProfile& Kv429Profile();

// The profile of a model by its name ("KV431"); nullptr for an unknown name.
const core::ModelProfile* FindProfile(std::string_view name);

}  // namespace kv::models
