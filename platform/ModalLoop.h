#pragma once
// Modal runs and the quit message. The quit message ends every nested modal
// run and the host's loop; it stays pending until the host's loop (or a test)
// takes it, as a modal run passes it on to the loop beneath.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Export.h"

namespace kv::platform {

KV_PLATFORM_API void PostQuitMessage(int exitCode);
KV_PLATFORM_API bool QuitPending();
// Takes a pending quit message: its code, or nothing when none is pending.
KV_PLATFORM_API std::optional<int> TakeQuit();

// The host's loop: runs until the quit message, takes it, returns its code.
KV_PLATFORM_API int RunMessageLoop();

// A modal run for window: processes events until done() is true or the quit
// message arrives (returns false then). Used by Dialog::DoModal and the boxes.
// `wake` is set to a function that makes the run check done() again.
KV_PLATFORM_API bool RunModal(QWidget* window, const std::function<bool()>& done,
                              std::function<void()>* wake);
KV_PLATFORM_API int ModalDepth();

// Test hook: called on the UI thread just after a modal window is shown,
// inside its run. Empty = none.
KV_PLATFORM_API void SetModalStartHook(std::function<void(QWidget&)> hook);

}  // namespace kv::platform
