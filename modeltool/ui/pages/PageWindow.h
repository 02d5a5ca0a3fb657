#pragma once
// The window of one packet page (or the Direct panel): a child dialog built
// from the page's template whose notifications run the page's handlers.
#include <functional>
#include <memory>

#include "DialogControls.h"
#include "modeltool/logic/pages/PacketPage.h"
#include "platform/Dialog.h"

namespace kv::ui::pages {

class PageWindow : public platform::Dialog {
 public:
  using PageFactory = std::function<std::unique_ptr<logic::pages::PacketPage>(logic::pages::WindowControls& self)>;
  using Painter = std::function<void(QPainter&)>;

  // The page logic is made by `factory` when the window is created; its
  // handlers are wired before its set-up runs, since the set-up relies on
  // the edits' change handlers.
  PageWindow(platform::DialogTemplate tpl, QWidget* parent, PageFactory factory);
  ~PageWindow() override;

  logic::pages::PacketPage& Page() const { return *page_; }
  // Draws the page's pictures under its controls.
  void SetPainter(Painter painter) { painter_ = std::move(painter); }

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;

 private:
  DialogControls self_;
  PageFactory factory_;
  std::unique_ptr<logic::pages::PacketPage> page_;
  Painter painter_;
};

}  // namespace kv::ui::pages
