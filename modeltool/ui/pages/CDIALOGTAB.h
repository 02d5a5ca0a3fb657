#pragma once
// The packet-structure tab host: a child of the main dialog holding one tab
// control with the seven packet pages, showing the page of the chosen tab.
#include <array>
#include <memory>

#include "modeltool/logic/pages/Cdialogaddr.h"
#include "modeltool/logic/pages/Cdialogbasic.h"
#include "modeltool/logic/pages/Cdialogkeyvalue.h"
#include "modeltool/logic/pages/Cdialoglbd.h"
#include "modeltool/logic/pages/Cdialogpreamble.h"
#include "modeltool/logic/pages/Cdialogstopbit.h"
#include "modeltool/logic/pages/Cdialogsync.h"
#include "DialogControls.h"
#include "PageWindow.h"
#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RegisterStore.h"
#include "modeltool/core/SettingChecks.h"
#include "platform/Dialog.h"

namespace kv::platform {
class TabControl;
}

namespace kv::ui::pages {

inline constexpr int kPageCount = 7;

class CDIALOGTAB : public platform::Dialog {
 public:
  // parent: the widget the host lives in (the main dialog's client area);
  // mainDialog: whose packet-strip labels the pages keep current (may be
  // null); store: the library's register store (ID step mode and list).
  // profile and look: the model's key modes, key page template and page style.
  CDIALOGTAB(QWidget* parent, platform::Dialog* mainDialog, core::S_RegisterStore& store,
             const core::ModelProfile& profile, const logic::pages::PageLook& look);
  ~CDIALOGTAB() override;

  // The pages by tab: their logic, reached by the register computation, the
  // header export and import.
  logic::pages::Cdialogbasic* basicPage = nullptr;
  logic::pages::Cdialogpreamble* preamblePage = nullptr;
  logic::pages::Cdialogsync* syncPage = nullptr;
  logic::pages::Cdialogaddr* addrPage = nullptr;
  logic::pages::Cdialogkeyvalue* keyPage = nullptr;
  logic::pages::Cdialoglbd* lbdPage = nullptr;
  logic::pages::Cdialogstopbit* stopBitPage = nullptr;
  // Their windows, by tab index.
  std::array<PageWindow*, kPageCount> pages{};
  int currentPage = 0;
  int hostWidth = 0, hostHeight = 0;

  void OnTcnSelchangeTab();
  // Lays the host over `rect` (its parent's client coordinates): the tab
  // control fills the host and the pages its page area, whatever the size
  // the template gave them.
  void PlaceOver(const QRect& rect);
  // Brings the field's page to the front and gives the field the keyboard
  // (key: S1 is 0).
  void FocusField(core::PageField field, std::size_t key);
  // Every page's settings into the record.
  void ReadSettings(core::S_RadioSettings& settings) const;
  platform::TabControl* Tab() const;

 protected:
  void OnInitDialog() override;

 private:
  // The host's size into hostWidth and hostHeight; every page into the page
  // area of the tab control as it is now.
  void LayOutPages();

  platform::Dialog* mainDialog_;
  std::unique_ptr<DialogControls> owner_;
  core::S_RegisterStore& store_;
  const core::ModelProfile& profile_;
  const logic::pages::PageLook& look_;
};

}  // namespace kv::ui::pages
