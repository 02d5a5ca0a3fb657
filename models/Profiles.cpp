#include "models/Profiles.h"

namespace kv::models {

const core::ModelProfile* FindProfile(std::string_view name) {
  for (const core::ModelProfile* p : {&Kv431Profile(), &Kv427Profile(), &Kv431pProfile(), &Kv429Profile()}) {
    if (p->name == name) return p;
  }
  return nullptr;
}

}  // namespace kv::models
