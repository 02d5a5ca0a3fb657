#include "platform/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

namespace kv::platform {

namespace {
// Tabs as high as the tools' page placement expects (pages start about 20
// pixels below the control's top).
constexpr int kTabHeight = 20;

// Tabs change by click and keys only. The wheel over the row goes on to the
// window, which scrolls: rolling past the tabs never changes a page.
class WheelPassingTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};
}  // namespace

TabControl::TabControl(QWidget* parent)
    : QWidget(parent), bar_(new WheelPassingTabBar(this)), tabHeight_(kTabHeight) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setFixedHeight(kTabHeight);
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    if (!byCode_) emit TabChanged(index);
  });
}

int TabControl::InsertTab(int index, std::string_view text) {
  byCode_ = true;
  const int at = bar_->insertTab(index, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  byCode_ = false;
  return at;
}

void TabControl::DeleteItem(int index) {
  byCode_ = true;
  bar_->removeTab(index);
  byCode_ = false;
}

void TabControl::DeleteAllItems() {
  byCode_ = true;
  while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
  byCode_ = false;
}

void TabControl::SetItemSize(int width, int height) {
  tabHeight_ = std::max(1, height);
  // An item is at least the given width and as wide as its text needs in the
  // bar's font, so no title is cut; a row wider than the control scrolls with its arrow buttons.
  const int padding = 6;
  bar_->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; height: %2px; padding: 0px %3px; }")
                          .arg(std::max(1, width - 2 - 2 * padding))
                          .arg(tabHeight_ - 2)
                          .arg(padding));
  bar_->setFixedHeight(tabHeight_);
  bar_->setElideMode(Qt::ElideNone);
  bar_->setGeometry(0, 0, this->width(), tabHeight_);
  update();
}

void TabControl::FocusItem(int index) {
  if (index < 0 || index >= bar_->count()) return;
  bar_->setCurrentIndex(index);
}

int TabControl::TabCount() const { return bar_->count(); }

std::string TabControl::TabText(int index) const { return bar_->tabText(index).toStdString(); }

int TabControl::CurSel() const { return bar_->currentIndex(); }

void TabControl::SetCurSel(int index) {
  byCode_ = true;
  bar_->setCurrentIndex(index);
  byCode_ = false;
}

bool TabControl::UserSelect(int index) {
  if (index < 0 || index >= bar_->count() || !isEnabled() || !isVisibleTo(window())) return false;
  bar_->setCurrentIndex(index);
  return true;
}

QRect TabControl::PageRect() const {
  return QRect(2, tabHeight_ + 2, std::max(0, width() - 4), std::max(0, height() - tabHeight_ - 4));
}

void TabControl::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), tabHeight_); }

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.rect = QRect(0, tabHeight_ - 1, width(), height() - tabHeight_ + 1);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}  // namespace kv::platform
