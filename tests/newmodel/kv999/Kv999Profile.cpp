// The example model of docs/adding-a-model.md, added to a scratch copy of the
// tree by scripts/test-new-model.sh: the standard tool on a chip code and
// default image of its own, so that every per-model test shows it picks up a
// model it was never told about.
#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

const core::ModelProfile& Kv999Profile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KV999", 0x7E, ImageWith(FamilyDefaultImage(), {{0x00, 0x8F}, {0x02, 0x7E}}));
    return p;
  }();
  return profile;
}

}  // namespace kv::models
