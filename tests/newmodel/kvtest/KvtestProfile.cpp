// A throwaway model for the test build of preset "newmodel": the standard
// tool on a chip code and default image of its own, added the way
// docs/adding-a-model.md says, so that every per-model test shows it picks
// up a model it was never told about.
#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

const core::ModelProfile& KvtestProfile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KVTEST", 0x7E, ImageWith(FamilyDefaultImage(), {{0x00, 0x8F}, {0x02, 0x7E}}));
    return p;
  }();
  return profile;
}

}  // namespace kv::models
