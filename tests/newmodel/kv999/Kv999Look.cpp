#include "models/Looks.h"

namespace kv::models {

// The shared templates as they are, under the throwaway model's name.
const ui::ModelLook& Kv999Look() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l;
    l.pages.chipLabel = "KV999";
    return l;
  }();
  return look;
}

}  // namespace kv::models
