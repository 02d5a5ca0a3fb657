#pragma once
// The chip model profiles. Each model library binds its own profile to its
// context; shared code only ever sees a core::ModelProfile.
#include <span>
#include <string_view>

#include "modeltool/core/ModelProfile.h"

namespace kv::models {

const core::ModelProfile& Kv431Profile();
const core::ModelProfile& Kv433Profile();
const core::ModelProfile& Kv431eProfile();
const core::ModelProfile& Kv433eProfile();

// Every model built so far, in the catalogue's order.
std::span<const core::ModelProfile* const> AllProfiles();

// The profile of a model by its name ("KV431"); nullptr for an unknown name.
const core::ModelProfile* FindProfile(std::string_view name);

}  // namespace kv::models
