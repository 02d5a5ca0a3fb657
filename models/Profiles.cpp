/*
 * Builds one static table of every built profile on the first call and finds a name by scanning it
 * in build order, the first match winning.
 */
#include "models/Profiles.h"

#include <array>

namespace kv::models {

std::span<const core::ModelProfile* const> AllProfiles() {
#define KV_PROFILE_OF(name, stem, entry, testOnly) &stem##Profile(),
  static const std::array profiles = {KV_FOR_EACH_BUILT_MODEL(KV_PROFILE_OF)};
#undef KV_PROFILE_OF
  return profiles;
}

const core::ModelProfile* FindProfile(std::string_view name) {
  for (const core::ModelProfile* p : AllProfiles()) {
    if (p->name == name) return p;
  }
  return nullptr;
}

}  // namespace kv::models
