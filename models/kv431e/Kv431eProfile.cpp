#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

// GFSK, FSK and OOK; the three-key family (no GPIO pins, asynchronous Direct only).
const core::ModelProfile& Kv431eProfile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KV431E", 0x22,
                 ImageWith(FamilyDefaultImage(), {{0x11, 0x02}, {0x1E, 0x1F}, {0x1F, 0x94}}, 0x30));
    MakeThreeKeyFamily(p);
    return p;
  }();
  return profile;
}

}  // namespace kv::models
