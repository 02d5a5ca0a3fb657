#pragma once
// List control in report view: header columns, rows of cell texts, grid lines,
// full-row selection, headers that do not react to the mouse. A double click
// fires Notify::DoubleClick; LastHit() then tells the cell (row -1: none).
// As in a list view, a click or double click on empty space (no row under the
// mouse) clears the selection, so a handler that asks for the selected row
// after a double click on empty space finds none. Home and End go to the
// first and last row.
#include <QTableWidget>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

class KV_PLATFORM_API ReportListControl : public QTableWidget {
  Q_OBJECT

 public:
  struct Cell {
    int row = -1;
    int column = -1;
  };

  explicit ReportListControl(QWidget* parent = nullptr);

  void InsertColumn(int column, std::string_view header, int widthPixels, bool centred);
  int InsertItem(int row, std::string_view text);  // new row, text in column 0
  void SetItemText(int row, int column, std::string_view text);
  std::string ItemText(int row, int column) const;
  int ItemCount() const { return rowCount(); }
  void DeleteAllItems();

  // The first selected row, -1 when none.
  int FirstSelected() const;
  // Selects one row (-1: none) from code. The list sends no notification for
  // selection changes, so handlers never see this as the user's choice.
  void SelectRow(int row);

  // Cell at a point in viewport coordinates, and a cell's rectangle there.
  Cell HitTest(const QPoint& viewportPoint) const;
  QRect CellRect(int row, int column) const;
  Cell LastHit() const { return lastHit_; }

  // Simulates the user's double click on a point of the viewport.
  void UserDoubleClick(const QPoint& viewportPoint);

 signals:
  void DoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

 private:
  void FitRowsToFont();
  Cell lastHit_;
};

}  // namespace kv::platform
