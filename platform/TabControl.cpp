#include "platform/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace kv::platform {

namespace {
// Tabs as high as the tools' page placement expects (pages start about 20
// pixels below the control's top).
constexpr int kTabHeight = 20;
}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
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
  return QRect(2, kTabHeight + 2, std::max(0, width() - 4), std::max(0, height() - kTabHeight - 4));
}

void TabControl::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), kTabHeight); }

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.rect = QRect(0, kTabHeight - 1, width(), height() - kTabHeight + 1);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}  // namespace kv::platform
