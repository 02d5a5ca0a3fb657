// A stand-in for a model library that is not built: its entry runs a small
// tool window modally, as a model tool's entry does, with the model tool's
// "Catalogue" command (hide, start the catalogue library's entry from the
// tools' folder) and its end (close box -> quit message). Built once per
// entry name (KV_STANDIN_ENTRY, KV_STANDIN_MODEL).
#include <string>

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"

namespace {

constexpr int kMenuCatalogue = 32771;

class StandInTool : public kv::platform::Dialog {
 public:
  StandInTool() : Dialog(Template()) {
    OnCommand(kMenuCatalogue, [this] { OnMenuCatalogue(); });
  }

 protected:
  void OnClose() override {
    EndDialog(kv::platform::kIdOk);
    kv::platform::PostQuitMessage(0);
  }

 private:
  static kv::platform::DialogTemplate Template() {
    kv::platform::DialogTemplate t;
    t.caption = std::string(KV_STANDIN_MODEL) + " (stand-in)";
    t.cx = 160;
    t.cy = 40;
    t.controls = {{1000, kv::platform::ControlKind::Label, KV_STANDIN_MODEL, 5, 5, 80, 8, 0, 0, {}}};
    t.menu = {{0, "Select", {{kMenuCatalogue, "Catalogue", {}}}}};
    return t;
  }

  void OnMenuCatalogue() {
    hide();
    kv::platform::SharedLibrary library;
    if (library.Load(kv::platform::LibraryFolder(), kv::platform::LibraryFileName("KV610_V2.0"))) {
      if (auto entry = library.FindEntry("ShowDlg_Catalogue")) {
        library.Release();
        entry();
        return;
      }
    }
    kv::platform::ShowMessageBox("DLL加载失败", "");
    show();
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void KV_STANDIN_ENTRY() {
  StandInTool tool;
  tool.DoModal();
}
