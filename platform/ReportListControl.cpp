#include "platform/ReportListControl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace kv::platform {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
constexpr int kCentredRole = Qt::UserRole + 1;
}  // namespace

ReportListControl::ReportListControl(QWidget* parent) : QTableWidget(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // As in a list view, Tab and Shift+Tab go to the next and previous control;
  // only the arrow keys move within the list.
  setTabKeyNavigation(false);
  FitRowsToFont();
}

void ReportListControl::FitRowsToFont() {
  // Rows as a report list draws them, a line of text and a small margin, not
  // the style's roomier default: the table's rectangle is made for that.
  const int height = fontMetrics().height() + 6;
  verticalHeader()->setMinimumSectionSize(height);
  verticalHeader()->setDefaultSectionSize(height);
}

void ReportListControl::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitRowsToFont();
}

void ReportListControl::InsertColumn(int column, std::string_view header, int widthPixels, bool centred) {
  insertColumn(column);
  auto* item = new QTableWidgetItem(Q(header));
  item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  item->setData(kCentredRole, centred);
  setHorizontalHeaderItem(column, item);
  setColumnWidth(column, widthPixels);
}

int ReportListControl::InsertItem(int row, std::string_view text) {
  if (row < 0 || row > rowCount()) row = rowCount();
  insertRow(row);
  SetItemText(row, 0, text);
  return row;
}

void ReportListControl::SetItemText(int row, int column, std::string_view text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    const QTableWidgetItem* head = horizontalHeaderItem(column);
    const bool centred = head != nullptr && head->data(kCentredRole).toBool();
    cell->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    setItem(row, column, cell);
  }
  cell->setText(Q(text));
}

std::string ReportListControl::ItemText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell != nullptr ? cell->text().toStdString() : std::string();
}

void ReportListControl::DeleteAllItems() { setRowCount(0); }

int ReportListControl::FirstSelected() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  int first = -1;
  for (const QModelIndex& index : rows) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

void ReportListControl::SelectRow(int row) {
  if (row < 0 || row >= rowCount()) {
    clearSelection();
    return;
  }
  selectionModel()->select(model()->index(row, 0),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

ReportListControl::Cell ReportListControl::HitTest(const QPoint& viewportPoint) const {
  const QModelIndex index = indexAt(viewportPoint);
  if (!index.isValid()) return {};
  return {index.row(), index.column()};
}

QRect ReportListControl::CellRect(int row, int column) const {
  return visualRect(model()->index(row, column));
}

void ReportListControl::UserDoubleClick(const QPoint& viewportPoint) {
  lastHit_ = HitTest(viewportPoint);
  emit DoubleClicked();
}

QModelIndex ReportListControl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  // A row list has no cells to walk to within the row: Home and End go to
  // the first and the last row.
  if ((cursorAction == MoveHome || cursorAction == MoveEnd) && rowCount() > 0) {
    const int column = std::max(0, currentIndex().column());
    return model()->index(cursorAction == MoveHome ? 0 : rowCount() - 1, column);
  }
  return QTableWidget::moveCursor(cursorAction, modifiers);
}

void ReportListControl::mousePressEvent(QMouseEvent* event) {
  // Qt keeps a single selection on a click beside the rows; a list view drops it.
  if (!indexAt(event->position().toPoint()).isValid()) clearSelection();
  QTableWidget::mousePressEvent(event);
}

void ReportListControl::mouseDoubleClickEvent(QMouseEvent* event) {
  lastHit_ = HitTest(event->position().toPoint());
  if (lastHit_.row < 0) clearSelection();
  QTableWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

}  // namespace kv::platform
