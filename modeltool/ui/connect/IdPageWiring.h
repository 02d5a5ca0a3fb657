#pragma once
// Points the controller's ID page hooks at the ID/ADDR page of whichever
// packet tab host the main dialog shows at the time of the call.
#include <functional>

#include "ConnectionController.h"

namespace kv::ui {
namespace pages {
class CDIALOGTAB;
}

void WireIdPage(ConnectionController& controller, std::function<pages::CDIALOGTAB*()> tabHost);

}  // namespace kv::ui
