#pragma once
// List control in report view: header columns, rows of cell texts, grid lines,
// full-row selection, headers that do not react to the mouse. A double click
// fires Notify::DoubleClick; LastHit() then tells the cell (row -1: none).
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

  // Cell at a point in viewport coordinates, and a cell's rectangle there.
  Cell HitTest(const QPoint& viewportPoint) const;
  QRect CellRect(int row, int column) const;
  Cell LastHit() const { return lastHit_; }

  // Simulates the user's double click on a point of the viewport.
  void UserDoubleClick(const QPoint& viewportPoint);

 signals:
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitRowsToFont();
  Cell lastHit_;
};

}  // namespace kv::platform
