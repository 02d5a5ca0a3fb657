/*
 * Reading a float writes member only on success. On failure it shows a warning box with
 * kNumberPrompt, owned by the window, then puts the focus back on the field.
 */
#include "kv610/ui/NumberFields.h"

#include "kv610/logic/RadioRules.h"
#include "platform/MessageBox.h"

namespace kv::kv610 {

bool ReadFloatControl(platform::Dialog& window, int id, float& member) {
  const auto value = ReadFloatField(window.Text(id));
  if (value) {
    member = *value;
    return true;
  }
  platform::MessageBoxRequest request;
  request.text = std::string(kNumberPrompt);
  request.icon = platform::BoxIcon::Warning;
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = &window;
  platform::ShowMessageBox(request);
  window.SetFocusTo(id);
  return false;
}

}  // namespace kv::kv610
