#include "catalogue/Kv610Launch.h"

#include "platform/MessageBox.h"

namespace kv::catalogue {

bool OpenKv610Tool(platform::Dialog& catalogue) {
  // The KV610 tool is not part of this build yet; say so instead of starting nothing.
  platform::MessageBoxRequest request;
  request.text = "The KV610 tool is not available yet.";
  request.icon = platform::BoxIcon::Information;
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = &catalogue;
  platform::ShowMessageBox(request);
  return false;
}

}  // namespace kv::catalogue
