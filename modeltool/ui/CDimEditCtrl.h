#pragma once
// An edit field that paints a dimmed hint while it is empty. The hint is only
// painted; it never becomes the field's text.
#include <QString>
#include <cstdint>

#include "COwerButton.h"
#include "platform/EditControl.h"

namespace kv::ui {

class CDimEditCtrl : public platform::EditControl {
 public:
  static constexpr int kMaxHintLength = 128;

  explicit CDimEditCtrl(QWidget* parent = nullptr);

  // Sets the hint (cut to 128 characters) and repaints it when it shows.
  void SetHint(const QString& hint);
  QString hintText() const { return hintText_; }
  int hintLength() const { return hintLength_; }
  bool showHint() const { return showHint_ != 0; }
  ColourRef dimColour() const { return dimColour_; }
  void SetFollowSystem(bool follow) { followSystem_ = follow ? 1 : 0; }

  // The hint colour for a window colour: each channel plus its offset, modulo 256.
  static ColourRef DimFromWindow(ColourRef window, std::int8_t red, std::int8_t green,
                                 std::int8_t blue);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void OnTextOrFocusChange();
  void DrawHint(QPainter& painter) const;
  void RecomputeDim();

  ColourRef dimColour_ = 0;
  QString hintText_;
  int hintLength_ = 0;
  std::uint8_t showHint_ = 1;
  std::uint8_t followSystem_ = 1;
  std::int8_t redOffset_ = -64;
  std::int8_t greenOffset_ = -64;
  std::int8_t blueOffset_ = -64;
};

}  // namespace kv::ui
