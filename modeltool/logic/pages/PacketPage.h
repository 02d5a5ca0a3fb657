#pragma once
// Common ground of the packet pages and the Direct panel: the page's own
// controls, the main dialog whose summary labels the page keeps current, and
// the table of notifications the page handles.
#include <functional>
#include <string_view>
#include <vector>

#include "PageLook.h"
#include "WindowControls.h"
#include "modeltool/core/RadioSettings.h"

namespace kv::logic::pages {

struct Binding {
  int id;
  Event event;
  std::function<void()> handler;
};

class PacketPage {
 public:
  // owner: the main dialog; may be null (a page shown on its own).
  PacketPage(WindowControls& page, WindowControls* owner) : page_(page), owner_(owner) {}
  virtual ~PacketPage() = default;
  PacketPage(const PacketPage&) = delete;
  PacketPage& operator=(const PacketPage&) = delete;

  // The page's set-up, once its controls exist.
  virtual void OnInitDialog() = 0;
  // The notifications the page handles, to be wired to its window.
  virtual std::vector<Binding> Bindings() = 0;
  // Reads the page's controls into the settings record.
  virtual void ReadSettings(core::S_RadioSettings& settings) const = 0;

  WindowControls& Controls() const { return page_; }
  // The model's look; the shared templates' look until set.
  void SetLook(const PageLook& look) { look_ = &look; }

 protected:
  void SetOwnerText(int id, std::string_view text) const {
    if (owner_ != nullptr) owner_->SetText(id, text);
  }
  void ShowOwner(int id, bool show) const {
    if (owner_ != nullptr) owner_->Show(id, show);
  }

  // A range message whose icon the model's look decides.
  void WarnRangeStyled(std::string_view text) const {
    page_.ShowMessage({std::string(text), "Warning",
                       look_->rangeBoxIcon ? BoxIcon::Warning : BoxIcon::None,
                       BoxOwner::UnderCursor});
  }

  WindowControls& page_;
  WindowControls* owner_;
  const PageLook* look_ = &StandardPageLook();
};

}  // namespace kv::logic::pages
