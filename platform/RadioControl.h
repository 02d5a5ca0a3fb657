#pragma once
// Auto radio button of a group (the template's group style starts a group).
// A click checks it and unchecks the others of its group; a click on the one
// already checked still reports the click. Code may uncheck every radio.
#include <QRadioButton>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API RadioControl : public QRadioButton {
  Q_OBJECT

 public:
  explicit RadioControl(int group, QWidget* parent = nullptr);
  int Group() const { return group_; }

 protected:
  void nextCheckState() override;

 private:
  int group_;
};

}  // namespace kv::platform
