#pragma once
// Drop-down list. Chosen() is emitted only for the user's choice, also when
// the user picks the entry already selected; code changes emit nothing.
#include <QComboBox>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API ComboControl : public QComboBox {
  Q_OBJECT

 public:
  explicit ComboControl(QWidget* parent = nullptr);

  // Selects an entry as the user would (Chosen() follows). False when the
  // index is out of range or the list is disabled or hidden.
  bool UserSelect(int index);

 signals:
  void Chosen(int index);
  void FocusLost();
  void FocusGained();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kv::platform
