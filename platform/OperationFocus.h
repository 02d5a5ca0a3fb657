#pragma once
// The keyboard around an operation that a button starts and locks (Connect,
// SET, BURN, ...): every window that runs one keeps an OperationFocus.
//
// A disabled control gives up the keyboard to the next one in the Tab order,
// which may be a list or a field a wheel or a key would change, and a
// scrolled window follows it. So, before the button is locked, the keyboard
// is parked on the window itself, where no key or wheel changes anything,
// and no window scrolls. Once the operation has ended (its message boxes
// closed), the keyboard goes back to the button, unless the engineer moved it
// meanwhile; that return scrolls no window either.
#include <QPointer>
#include <QWidget>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API OperationFocus {
 public:
  // On the UI thread, as the button's handler starts the operation and
  // before anything is locked: the keyboard, when it is on the button (a
  // click or Space pressed it), is parked on the button's window.
  void Started(QWidget* button);
  // On the UI thread once the operation has ended: the keyboard goes back to
  // the button when it is still where Started left it and the button can
  // take it. Without a Started before, nothing happens.
  void Ended();

 private:
  QPointer<QWidget> button_;
  QPointer<QWidget> window_;
  QPointer<QWidget> left_;  // where the keyboard was left at the start
};

}  // namespace kv::platform
