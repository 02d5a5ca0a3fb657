#pragma once
// Device-change notifications: while watching, a change of the entries of the
// watched folders (a serial adapter plugged in or pulled out) sends
// kWmDeviceChange to every top-level dialog, once per burst of changes.
#include <string>
#include <vector>

#include "platform/Export.h"

namespace kv::platform {

// Starts watching (UI thread); later calls replace the folders. Folders that
// do not exist are skipped. Default: "/dev".
KV_PLATFORM_API void WatchDeviceChanges(const std::vector<std::string>& folders = {"/dev"});
KV_PLATFORM_API void StopWatchingDeviceChanges();
// A burst is being waited out: its message is still to come. False once it
// has been sent, and while nothing has changed or nothing is watched.
KV_PLATFORM_API bool DeviceChangeSettling();

}  // namespace kv::platform
