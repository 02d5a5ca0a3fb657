/*
 * Builds the KV427 look once from the Direct-only look at 450, then sets its own scroll range and
 * page step.
 */
#include "models/Looks.h"
#include "models/common/DirectOnlyLook.h"

namespace kv::models {

const ui::ModelLook& Kv427Look() {
  static const ui::ModelLook look = [] {
    ui::ModelLook l = DirectOnlyLook("KV427", 450);
    l.scrollMaximum = 90;
    l.scrollPage = 7;
    return l;
  }();
  return look;
}

}  // namespace kv::models
