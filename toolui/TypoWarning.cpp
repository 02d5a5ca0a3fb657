/*
 * Fills a warning box owned by the given window and marked as about the typed text, then shows it;
 * its result is not used.
 */
#include "toolui/TypoWarning.h"

#include "platform/MessageBox.h"

namespace kv::toolui {

void WarnTypedText(platform::Dialog& owner, const std::string& message) {
  platform::MessageBoxRequest box;
  box.text = message;
  box.caption = "Warning";
  box.icon = platform::BoxIcon::Warning;
  box.ownerChoice = platform::BoxOwner::Given;
  box.owner = &owner;
  box.aboutTheTypedText = true;
  platform::ShowMessageBox(box);
}

}  // namespace kv::toolui
