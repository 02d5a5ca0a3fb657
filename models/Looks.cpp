/*
 * Finds a built model's look by name with a linear scan of a table made from the build's model
 * list; an unknown name gives nullptr.
 */
#include "models/Looks.h"

#include <utility>

namespace kv::models {

const ui::ModelLook* FindLook(std::string_view name) {
#define KV_LOOK_OF(name, stem, entry, testOnly) std::pair<std::string_view, const ui::ModelLook*>{#name, &stem##Look()},
  const std::pair<std::string_view, const ui::ModelLook*> looks[] = {KV_FOR_EACH_BUILT_MODEL(KV_LOOK_OF)};
#undef KV_LOOK_OF
  for (const auto& [model, look] : looks) {
    if (model == name) return look;
  }
  return nullptr;
}

}  // namespace kv::models
