/*
 * Builds and drives the packet tab host. OnInitDialog inserts the seven tabs, creates one
 * PageWindow per tab with its page logic, keeps typed pointers to each page's logic and shows only
 * the first page. LayOutPages and PlaceOver fit every page into the tab control's page area.
 * OnTcnSelchangeTab swaps the visible page, and FocusField uses it to jump to a field's page. The
 * pages share one DialogControls over the main dialog (none without one), plus the register store,
 * profile and look held by reference, which must outlive the host.
 */
#include "CDIALOGTAB.h"

#include <algorithm>
#include <iterator>

#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/logic/pages/PageRules.h"
#include "PageTemplates.h"
#include "modeltool/ui/pictures/PagePictures.h"
#include "platform/TabControl.h"

namespace kv::ui::pages {

namespace {
// Captions in page order; caption i must describe the page made into pages[i] in OnInitDialog.
constexpr const char* kTabTexts[kPageCount] = {"Basic", "Preamble", "Head/Sync", "ID/ADDR",
                                               "Key Value", "LBD Status", "Stop Bit"};
}

CDIALOGTAB::CDIALOGTAB(QWidget* parent, platform::Dialog* mainDialog, core::S_RegisterStore& store,
                       const core::ModelProfile& profile, const logic::pages::PageLook& look)
    : platform::Dialog(TabHostTemplate(), parent),
      mainDialog_(mainDialog),
      store_(store),
      profile_(profile),
      look_(look) {
  // Without a main dialog owner_ stays empty, and every page factory receives a null owner.
  if (mainDialog_ != nullptr) owner_ = std::make_unique<DialogControls>(*mainDialog_);
  SwallowEnterEsc(true);
}

CDIALOGTAB::~CDIALOGTAB() = default;

platform::TabControl* CDIALOGTAB::Tab() const { return ControlAs<platform::TabControl>(logic::pages::id::kTab); }

void CDIALOGTAB::OnInitDialog() {
  platform::TabControl* tab = Tab();
  for (int i = 0; i < kPageCount; ++i) tab->InsertTab(i, kTabTexts[i]);

  logic::pages::WindowControls* owner = owner_.get();
  core::S_RegisterStore& store = store_;
  // Each page's logic is made when its window is created, in tab order.
  // Each page takes the model's look before its set-up runs.
  const logic::pages::PageLook& look = look_;
  // make wraps each factory so that every page gets SetLook right after it is built and before its
  // set-up. look and store are captured by reference, so the objects they name must outlive the
  // page windows.
  auto make = [&](platform::DialogTemplate tpl, PageWindow::PageFactory factory) {
    auto styled = [factory = std::move(factory), &look](logic::pages::WindowControls& self) {
      auto page = factory(self);
      page->SetLook(look);
      return page;
    };
    auto* window = new PageWindow(std::move(tpl), tab, std::move(styled));
    window->Create();
    return window;
  };
  pages[0] = make(BasicPageTemplate(), [owner](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogbasic>(self, owner);
  });
  pages[1] = make(PreamblePageTemplate(), [owner](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogpreamble>(self, owner);
  });
  pages[2] = make(SyncPageTemplate(), [owner](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogsync>(self, owner);
  });
  // Only the ID/ADDR page gets the register store, and only the key page gets the profile's key
  // table.
  pages[3] = make(AddrPageTemplate(), [owner, &store](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogaddr>(self, owner, store);
  });
  const core::KeyPageTable& keys = profile_.keys;
  // The key page's template itself depends on the model's profile and look.
  pages[4] = make(KeyPageTemplate(profile_, look_), [owner, &keys](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogkeyvalue>(self, owner, keys);
  });
  pages[5] = make(LbdPageTemplate(), [owner](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialoglbd>(self, owner);
  });
  pages[6] = make(StopBitPageTemplate(), [owner](logic::pages::WindowControls& self) {
    return std::make_unique<logic::pages::Cdialogstopbit>(self, owner);
  });
  // A dynamic_cast to a reference throws std::bad_cast if a factory built another type, so past
  // this block all seven page pointers are non-null.
  basicPage = &dynamic_cast<logic::pages::Cdialogbasic&>(pages[0]->Page());
  preamblePage = &dynamic_cast<logic::pages::Cdialogpreamble&>(pages[1]->Page());
  syncPage = &dynamic_cast<logic::pages::Cdialogsync&>(pages[2]->Page());
  addrPage = &dynamic_cast<logic::pages::Cdialogaddr&>(pages[3]->Page());
  keyPage = &dynamic_cast<logic::pages::Cdialogkeyvalue&>(pages[4]->Page());
  lbdPage = &dynamic_cast<logic::pages::Cdialoglbd&>(pages[5]->Page());
  stopBitPage = &dynamic_cast<logic::pages::Cdialogstopbit&>(pages[6]->Page());

  logic::pages::Cdialogkeyvalue* key = keyPage;
  // The key page paints the pictures its logic places, in the model's look. The painter keeps the
  // raw logic pointer, so it relies on the page logic living as long as the window.
  pages[4]->SetPainter([key, &look](QPainter& painter) {
    for (const logic::pages::PlacedPicture& placed : key->PicturesToPaint()) {
      pictures::DrawKeyPicture(painter, pictures::ToQRect(placed.rect), placed.picture, look);
    }
  });

  // Runs only once all seven windows exist, so that each of them is placed.
  LayOutPages();
  // Only page 0 is visible and currentPage matches the tab's selection. OnTcnSelchangeTab relies
  // on this to hide the right page.
  for (int i = 0; i < kPageCount; ++i) pages[static_cast<std::size_t>(i)]->setVisible(i == 0);
  tab->SetCurSel(0);
  currentPage = 0;
  // The tab-change handler is wired last, after every slot of pages is filled.
  On(logic::pages::id::kTab, platform::Notify::TabChange, [this] { OnTcnSelchangeTab(); });
}

void CDIALOGTAB::LayOutPages() {
  const QSize host = ClientSize();
  hostWidth = host.width();
  hostHeight = host.height();
  const platform::TabControl* tab = Tab();
  // The page area is derived from the tab control's current size and the host size, so the tab
  // must already be sized when this runs.
  const logic::pages::PixelRect area =
      logic::pages::TabPageRect({0, 0, tab->width(), tab->height()}, hostWidth, hostHeight);
  const QRect rect(area.x, area.y, area.width, area.height);
  for (PageWindow* page : pages) {
    if (page != nullptr) page->PlaceAt(rect);
  }
}

// The order matters: move the host, stretch the tab over its new client rect, then fit the pages
// to that tab.
void CDIALOGTAB::PlaceOver(const QRect& rect) {
  PlaceAt(rect);
  MoveControl(logic::pages::id::kTab, Client()->rect());
  LayOutPages();
}

// The old page is hidden before the selection is read. A selection outside 0..6, such as -1, keeps
// the old page and shows it again.
void CDIALOGTAB::OnTcnSelchangeTab() {
  pages[static_cast<std::size_t>(currentPage)]->hide();
  const int selected = Tab()->CurSel();
  if (selected >= 0 && selected < kPageCount) currentPage = selected;
  pages[static_cast<std::size_t>(currentPage)]->show();
}

void CDIALOGTAB::FocusField(core::PageField field, std::size_t key) {
  namespace id = logic::pages::id;
  using core::PageField;
  struct Place {
    int page;
    int control;
  };
  const Place place = [&]() -> Place {
    switch (field) {
      case PageField::kGroupNumber: return {0, id::kGroupNumber};
      case PageField::kHoppingNumber: return {0, id::kHoppingNumber};
      case PageField::kPacketNumber: return {0, id::kPacketNumber};
      case PageField::kGroupInterval: return {0, id::kGroupInterval};
      case PageField::kCode0: return {0, id::kCode0};
      case PageField::kCode1: return {0, id::kCode1};
      case PageField::kPreambleLength: return {1, id::kPreambleLength};
      case PageField::kSyncLength: return {2, id::kSyncLength};
      case PageField::kSyncValue: return {2, id::kSyncValue};
      case PageField::kIdLength: return {3, id::kAddrLength};
      case PageField::kIdValue: return {3, id::kAddrValue};
      case PageField::kIdStepValue: return {3, id::kIdStepValue};
      // The key index is clamped to the last key edit, so a key of 99 focuses the last key code
      // edit instead of reading past the table.
      case PageField::kKeyCode: return {4, id::kKeyCodeEdit[std::min<std::size_t>(key, std::size(id::kKeyCodeEdit) - 1)]};
    }
    // Reached only for a value outside the enumerators; it falls back to the group number field.
    return {0, id::kGroupNumber};
  }();
  // SetCurSel is followed by a direct call to the tab-change handler to swap the visible page. The
  // selection change alone is not relied on to run it.
  if (place.page != currentPage) {
    Tab()->SetCurSel(place.page);
    OnTcnSelchangeTab();
  }
  pages[static_cast<std::size_t>(place.page)]->SetFocusTo(place.control);
}

// Each page adds its own fields to the one record, in tab order. Slots still null before
// OnInitDialog are skipped.
void CDIALOGTAB::ReadSettings(core::S_RadioSettings& settings) const {
  for (const PageWindow* page : pages) {
    if (page != nullptr) page->Page().ReadSettings(settings);
  }
}

}  // namespace kv::ui::pages
