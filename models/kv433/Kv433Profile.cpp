#include "models/Profiles.h"
#include "models/common/ModelTraits.h"

namespace kv::models {

// OOK only at 0.5 to 40 kbps; otherwise the standard tool.
const core::ModelProfile& Kv433Profile() {
  static const core::ModelProfile profile = [] {
    core::ModelProfile p;
    MakeStandard(p, "KV433", 0x25,
                 ImageWith(FamilyDefaultImage(), {{0x10, 0x01}, {0x19, 0x00}, {0x1B, 0x90}, {0x1F, 0xE0}, {0x27, 0xBF}}));
    MakeOokOnly(p);
    MakeShortSeparatorsAndFailBox(p);
    return p;
  }();
  return profile;
}

}  // namespace kv::models
