/*
 * Builds the KV433E profile once, on first call: a standard profile whose image is the family
 * default image with seven address/value pairs passed to ImageWith, then marked OOK-only and
 * placed in the three-key family.
 */
#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

// OOK only, in the three-key family.
const core::ModelProfile& Kv433eProfile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KV433E", 0x24,
                 ImageWith(FamilyDefaultImage(),
                           {{0x10, 0x01}, {0x11, 0x02}, {0x19, 0x00}, {0x1B, 0x90}, {0x1E, 0x1F}, {0x1F, 0xA4}, {0x27, 0xBF}},
                           0x30));
    MakeOokOnly(p);
    MakeThreeKeyFamily(p);
    return p;
  }();
  return profile;
}

}  // namespace kv::models
