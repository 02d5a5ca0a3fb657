#pragma once
// Running work on the user-interface thread from any thread.
#include <functional>

#include "platform/Export.h"
#include "platform/Types.h"

namespace kv::platform {

// True on the thread that runs the application's event loop.
KV_PLATFORM_API bool IsUiThread();
// On the UI thread: calls fn at once. Elsewhere: queues it to the UI thread and
// waits until it has run.
KV_PLATFORM_API void RunOnUiThread(const std::function<void()>& fn);
// Queues fn to the UI thread and returns at once.
KV_PLATFORM_API void PostToUiThread(std::function<void()> fn);
// Sends a message to every live top-level dialog (for example a device change).
KV_PLATFORM_API void BroadcastMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0);

}  // namespace kv::platform
