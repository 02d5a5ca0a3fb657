#pragma once
// The application object as the host runs the tools.
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

// Names the application (the caption of a box shown without one) and keeps it
// running when its last window closes: only the quit message ends it. The
// name is never made the display name: the window system would append that to
// every window's caption.
KV_PLATFORM_API void ConfigureApplication(std::string_view name);

}  // namespace kv::platform
