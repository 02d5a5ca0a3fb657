#pragma once
// Tab control: a tab bar over a page area. Pages are child dialogs created
// with this control as parent and placed by their owner (PageRect helps).
// Notify::TabChange fires when the user selects another tab, not for code.
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/Export.h"

class QTabBar;

namespace kv::platform {

class KV_PLATFORM_API TabControl : public QWidget {
  Q_OBJECT

 public:
  explicit TabControl(QWidget* parent = nullptr);

  int InsertTab(int index, std::string_view text);
  // Removes tab items by code (no notification).
  void DeleteItem(int index);
  void DeleteAllItems();
  // Every tab item gets this size in pixels; the tab row is as high.
  void SetItemSize(int width, int height);
  // Moves the selection to a tab as the keyboard focus would: TabChanged
  // follows when the tab changes, whether or not the control is shown.
  void FocusItem(int index);
  int TabCount() const;
  std::string TabText(int index) const;
  int CurSel() const;
  void SetCurSel(int index);  // by code: no notification
  // Selects as the user would (TabChanged follows when the tab changes).
  bool UserSelect(int index);
  // The area below the tabs, in this control's coordinates.
  QRect PageRect() const;
  QTabBar* Bar() const { return bar_; }

 signals:
  void TabChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* bar_;
  bool byCode_ = false;
  int tabHeight_;
};

}  // namespace kv::platform
