#pragma once
// Single-line edit. Its typing limit limits typing only: text set by code is
// kept whole (an import may write eight digits into a two-digit field), and
// the user can still delete from such a text. Focus changes are reported for
// the range checks; focus moves to a popup (the edit's own context menu) are not.
#include <QLineEdit>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API EditControl : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditControl(QWidget* parent = nullptr);

  void SetLimit(int maxChars);  // 0 = no limit
  int Limit() const { return limit_; }
  // Typed letters become upper case (text set by code is kept as it is).
  void SetUpperCase(bool upper) { upperCase_ = upper; }

 signals:
  void FocusLost();
  void FocusGained();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Typing, pasting and dropping run inside these; only they meet the limit.
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int limit_ = 0;
  qsizetype lastLength_ = 0;
  bool typing_ = false;
  bool upperCase_ = false;
};

}  // namespace kv::platform
