#pragma once
// A push button painted as a flat coloured block with a one-pixel frame that
// follows pressing and hovering, and a dotted rectangle while it has the
// keyboard focus (the packet strip of the main dialog).
#include <QColor>
#include <cstdint>

#include "platform/ButtonControl.h"

namespace kv::ui {

// Colours as 0x00BBGGRR, the form the dialogs' colour tables use.
using ColourRef = std::uint32_t;
QColor ToQColor(ColourRef colour);
ColourRef FromQColor(const QColor& colour);

class COwerButton : public platform::ButtonControl {
 public:
  explicit COwerButton(QWidget* parent = nullptr);

  void SetColours(ColourRef pressed, ColourRef normal);
  ColourRef pressedColour() const { return pressedColour_; }
  ColourRef normalColour() const { return normalColour_; }
  bool hovering() const { return hovering_ != 0; }
  bool tracking() const { return tracking_ != 0; }

 protected:
  void DrawItem(const platform::DrawItemInfo& info) override;
  void MouseMoved() override;
  void MouseLeft() override;

 private:
  std::int32_t hovering_ = 0;
  std::int32_t tracking_ = 0;
  ColourRef pressedColour_ = 0;
  ColourRef normalColour_ = 0;
};

}  // namespace kv::ui
