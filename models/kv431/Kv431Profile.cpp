/*
 * Builds the KV431 profile once: the standard tool with chip code 0x23 and the unchanged family
 * default image.
 */
#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

const core::ModelProfile& Kv431Profile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KV431", 0x23,
                 FamilyDefaultImage());
    return p;
  }();
  return profile;
}

}  // namespace kv::models
