#include "models/Looks.h"

namespace kv::models {

// The shared templates as they are; the pictures show the 16-pin package.
const ui::ModelLook& Kv431Look() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l;
    l.pages.chipLabel = "KV431";
    return l;
  }();
  return look;
}

}  // namespace kv::models
