#pragma once
// Auto radio button of a group (the template's group style starts a group).
// A click checks it and unchecks the others of its group; a click on the one
// already checked still reports the click. Code may uncheck every radio.
//
// A group is one Tab stop: the checked radio (the first that can take the
// keyboard when none is checked or the checked one cannot); the others take
// it by a click only. The arrow keys move to the previous or next radio of
// the group, round at the ends, and check it as a click does.
#include <QRadioButton>
#include <vector>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API RadioControl : public QRadioButton {
  Q_OBJECT

 public:
  explicit RadioControl(int group, QWidget* parent = nullptr);
  int Group() const { return group_; }

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The radios of this one's group, in their order among their siblings.
  std::vector<RadioControl*> Members() const;
  // Gives the group's Tab stop to the radio that should have it.
  void PlaceTabStop() const;

  int group_;
};

}  // namespace kv::platform
