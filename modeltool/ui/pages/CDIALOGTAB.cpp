#include "CDIALOGTAB.h"

#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/logic/pages/PageRules.h"
#include "PageTemplates.h"
#include "modeltool/ui/pictures/PagePictures.h"
#include "platform/TabControl.h"

namespace kv::ui::pages {

namespace {
constexpr const char* kTabTexts[kPageCount] = {"Basic", "Preamble", "Head/Sync", "ID/ADDR",
                                               "Key Value", "LBD Status", "Stop Bit"};
}

CDIALOGTAB::CDIALOGTAB(QWidget* parent, platform::Dialog* mainDialog, core::S_RegisterStore& store,
                       const core::ModelProfile& profile, const PageLook& look)
    : platform::Dialog(TabHostTemplate(), parent),
      mainDialog_(mainDialog),
      store_(store),
      profile_(profile),
      look_(look) {
  if (mainDialog_ != nullptr) owner_ = std::make_unique<DialogControls>(*mainDialog_);
  SwallowEnterEsc(true);
}

CDIALOGTAB::~CDIALOGTAB() = default;

platform::TabControl* CDIALOGTAB::Tab() const { return ControlAs<platform::TabControl>(id::kTab); }

void CDIALOGTAB::OnInitDialog() {
  const QSize host = ClientSize();
  hostWidth = host.width();
  hostHeight = host.height();
  platform::TabControl* tab = Tab();
  for (int i = 0; i < kPageCount; ++i) tab->InsertTab(i, kTabTexts[i]);

  WindowControls* owner = owner_.get();
  core::S_RegisterStore& store = store_;
  // Each page's logic is made when its window is created, in tab order.
  // Each page takes the model's look before its set-up runs.
  const PageLook& look = look_;
  auto make = [&](platform::DialogTemplate tpl, PageWindow::PageFactory factory) {
    auto styled = [factory = std::move(factory), &look](WindowControls& self) {
      auto page = factory(self);
      page->SetLook(look);
      return page;
    };
    auto* window = new PageWindow(std::move(tpl), tab, std::move(styled));
    window->Create();
    return window;
  };
  pages[0] = make(BasicPageTemplate(), [owner](WindowControls& self) {
    return std::make_unique<Cdialogbasic>(self, owner);
  });
  pages[1] = make(PreamblePageTemplate(), [owner](WindowControls& self) {
    return std::make_unique<Cdialogpreamble>(self, owner);
  });
  pages[2] = make(SyncPageTemplate(), [owner](WindowControls& self) {
    return std::make_unique<Cdialogsync>(self, owner);
  });
  pages[3] = make(AddrPageTemplate(), [owner, &store](WindowControls& self) {
    return std::make_unique<Cdialogaddr>(self, owner, store);
  });
  const core::KeyPageTable& keys = profile_.keys;
  pages[4] = make(KeyPageTemplate(profile_, look_), [owner, &keys](WindowControls& self) {
    return std::make_unique<Cdialogkeyvalue>(self, owner, keys);
  });
  pages[5] = make(LbdPageTemplate(), [owner](WindowControls& self) {
    return std::make_unique<Cdialoglbd>(self, owner);
  });
  pages[6] = make(StopBitPageTemplate(), [owner](WindowControls& self) {
    return std::make_unique<Cdialogstopbit>(self, owner);
  });
  basicPage = &dynamic_cast<Cdialogbasic&>(pages[0]->Page());
  preamblePage = &dynamic_cast<Cdialogpreamble&>(pages[1]->Page());
  syncPage = &dynamic_cast<Cdialogsync&>(pages[2]->Page());
  addrPage = &dynamic_cast<Cdialogaddr&>(pages[3]->Page());
  keyPage = &dynamic_cast<Cdialogkeyvalue&>(pages[4]->Page());
  lbdPage = &dynamic_cast<Cdialoglbd&>(pages[5]->Page());
  stopBitPage = &dynamic_cast<Cdialogstopbit&>(pages[6]->Page());

  Cdialogkeyvalue* key = keyPage;
  pages[4]->SetPainter([key, &look](QPainter& painter) {
    for (const PlacedPicture& placed : key->PicturesToPaint()) {
      pictures::DrawKeyPicture(painter, pictures::ToQRect(placed.rect), placed.picture, look);
    }
  });

  const PixelRect area =
      TabPageRect({0, 0, tab->width(), tab->height()}, hostWidth, hostHeight);
  const QRect rect(area.x, area.y, area.width, area.height);
  for (int i = 0; i < kPageCount; ++i) {
    pages[static_cast<std::size_t>(i)]->PlaceAt(rect);
    pages[static_cast<std::size_t>(i)]->setVisible(i == 0);
  }
  tab->SetCurSel(0);
  currentPage = 0;
  On(id::kTab, platform::Notify::TabChange, [this] { OnTcnSelchangeTab(); });
}

void CDIALOGTAB::OnTcnSelchangeTab() {
  pages[static_cast<std::size_t>(currentPage)]->hide();
  const int selected = Tab()->CurSel();
  if (selected >= 0 && selected < kPageCount) currentPage = selected;
  pages[static_cast<std::size_t>(currentPage)]->show();
}

void CDIALOGTAB::ReadSettings(core::S_RadioSettings& settings) const {
  for (const PageWindow* page : pages) {
    if (page != nullptr) page->Page().ReadSettings(settings);
  }
}

}  // namespace kv::ui::pages
