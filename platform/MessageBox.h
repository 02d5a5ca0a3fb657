#pragma once
// The one message-box service. Tests install an answerer, so that no real box
// blocks them; the answerer sees what would have been shown.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/Export.h"

namespace kv::platform {

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { None, Warning, Information, Error, Question };
enum class BoxOwner {
  UnderCursor,  // the window under the mouse cursor, else the active window
  Given,        // MessageBoxRequest::owner (none when it is gone)
  None,         // a box without owner
};

struct MessageBoxRequest {
  std::string text;                    // UTF-8
  std::optional<std::string> caption;  // none: the default caption
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  BoxOwner ownerChoice = BoxOwner::UnderCursor;
  QPointer<QWidget> owner;
  bool systemModal = false;
  // The box only tells of the text in the field that holds the keyboard:
  // the keyboard's going to the box and back is no leaving of that field, so
  // no control reports a focus loss while it is up (the field's own range
  // check would stack a second box and reset the text the engineer is to
  // mend). See FocusLossQuiet.
  bool aboutTheTypedText = false;
};

// What was shown: caption resolved, owner resolved (null: no owner).
struct MessageBoxRecord {
  std::string text;
  std::string caption;
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  bool systemModal = false;
  QPointer<QWidget> owner;
};

// Returns kIdOk, kIdCancel, kIdYes or kIdNo.
using MessageBoxAnswerer = std::function<int(const MessageBoxRecord&)>;

// Shows the box from any thread (a worker waits for the answer); returns the
// button pressed. Closing the box counts as Cancel (No for Yes/No); the quit
// message closes it the same way.
KV_PLATFORM_API int ShowMessageBox(const MessageBoxRequest& request);
// Short forms with the owner under the cursor.
KV_PLATFORM_API int ShowMessageBox(const std::string& text, const std::string& caption,
                                   BoxButtons buttons = BoxButtons::Ok,
                                   BoxIcon icon = BoxIcon::None, bool systemModal = false);

// How many boxes have been shown (or answered by a test's answerer) so far in
// this process; UI thread.
KV_PLATFORM_API int MessageBoxesShown();

// Installs the answerer (empty: real boxes again).
KV_PLATFORM_API void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The top-level window under the mouse cursor, else the active window, else
// null. Any thread (looked up on the UI thread).
KV_PLATFORM_API QWidget* WindowUnderCursor();
// Caption of a box shown without one: the application's display name.
KV_PLATFORM_API std::string DefaultCaption();

}  // namespace kv::platform
