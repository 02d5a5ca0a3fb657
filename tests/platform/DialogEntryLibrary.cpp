// A tool-like library: its entry runs a dialog modally until the quit message,
// which must also end the host that loaded it (one platform per process).
#include <QTimer>

#include "platform/Dialog.h"
#include "platform/ModalLoop.h"

extern "C" __attribute__((visibility("default"))) void ShowDlg_Test() {
  kv::platform::DialogTemplate t;
  t.caption = "Test tool";
  t.cx = 100;
  t.cy = 50;
  t.controls = {{1000, kv::platform::ControlKind::Label, "ready", 5, 5, 60, 8, 0, 0, {}}};
  kv::platform::Dialog dialog(t);
  QTimer::singleShot(50, [] { kv::platform::PostQuitMessage(0); });
  dialog.DoModal();
}
