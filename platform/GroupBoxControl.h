#pragma once
// Group box: an etched frame whose top line
// runs through the middle of the caption, the caption on the dialog's own
// background. (Qt's styles put the caption above the frame, where it reads
// as a loose label whenever no other frame surrounds the group.)
#include <QGroupBox>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API GroupBoxControl : public QGroupBox {
  Q_OBJECT

 public:
  explicit GroupBoxControl(const QString& title, QWidget* parent = nullptr);

  // The frame's rectangle and the caption's, in this control's coordinates.
  QRect FrameRect() const;
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv::platform
