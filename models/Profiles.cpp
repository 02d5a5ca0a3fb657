#include "models/Profiles.h"

#include <array>

namespace kv::models {

std::span<const core::ModelProfile* const> AllProfiles() {
  static const std::array<const core::ModelProfile*, 4> profiles = {
      &Kv431Profile(), &Kv433Profile(), &Kv431eProfile(), &Kv433eProfile()};
  return profiles;
}

const core::ModelProfile* FindProfile(std::string_view name) {
  for (const core::ModelProfile* p : AllProfiles()) {
    if (p->name == name) return p;
  }
  return nullptr;
}

}  // namespace kv::models
