#include "models/Looks.h"

#include <utility>

namespace kv::models {

const ui::ModelLook* FindLook(std::string_view name) {
  const std::pair<std::string_view, const ui::ModelLook*> looks[] = {
      {"KV431", &Kv431Look()},
      {"KV433", &Kv433Look()},
      {"KV431E", &Kv431eLook()},
      {"KV433E", &Kv433eLook()},
  };
  for (const auto& [model, look] : looks) {
    if (model == name) return look;
  }
  return nullptr;
}

}  // namespace kv::models
