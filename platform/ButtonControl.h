#pragma once
// Push button. With the owner-draw style the button paints itself through
// DrawItem (derive and override it); the hover hooks serve buttons that react
// to the mouse. The Enter key never presses it (no auto-default).
#include <QPushButton>

#include "platform/Export.h"

class QPainter;

namespace kv::platform {

struct DrawItemInfo {
  enum class Action { DrawEntire, Select, Focus };
  QPainter* painter = nullptr;
  QRect rect;
  bool pressed = false;   // item state "selected"
  bool focused = false;
  bool disabled = false;
  Action action = Action::DrawEntire;
};

class KV_PLATFORM_API ButtonControl : public QPushButton {
  Q_OBJECT

 public:
  explicit ButtonControl(QWidget* parent = nullptr);

  void SetOwnerDraw(bool ownerDraw);
  bool IsOwnerDraw() const { return ownerDraw_; }

 protected:
  // Paints an owner-drawn button. Default: the standard look.
  virtual void DrawItem(const DrawItemInfo& info);
  // The mouse moved over the button / left it.
  virtual void MouseMoved() {}
  virtual void MouseLeft() {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool ownerDraw_ = false;
  bool lastPressed_ = false;
};

}  // namespace kv::platform
