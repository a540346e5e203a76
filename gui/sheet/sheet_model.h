#pragma once
#include <QAbstractTableModel>
#include <string>

#include "core/values/sheet_cells.h"

namespace corvane {

// The grid's cells as a Qt table. The frozen rows and columns (the
// headings, and the labels row or column when frozen) are drawn by the
// header views so that they stay in view; the table itself shows the grid
// from the first non-frozen row and column on. Every position a caller
// passes or gets here is a grid position unless it is a QModelIndex.
class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SheetModel(SheetCells& cells, QObject* parent = nullptr);

  SheetCells& cells() { return cells_; }
  const SheetCells& cells() const { return cells_; }

  // 1 or 2 each: 2 freezes the labels row (column) into the header.
  int fixedRows() const { return fixedRows_; }
  int fixedColumns() const { return fixedColumns_; }
  void SetFixed(int rows, int columns);

  int GridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }
  int GridColumn(const QModelIndex& index) const { return index.column() + fixedColumns_; }
  // The index of a grid cell; invalid for a frozen or absent one.
  QModelIndex CellIndex(int gridRow, int gridColumn) const;

  // The number pattern the table shows its cells in ("" shows them as they
  // are); the cells keep their texts whatever the pattern. The views see a
  // new one at the next Reload.
  const std::string& shownPattern() const { return shownPattern_; }
  void SetShownPattern(const std::string& pattern);

  // Sets one cell through the model, so the views repaint it.
  void SetText(int gridRow, int gridColumn, const QString& text);
  // After changing a block of the store directly (grid positions, corners included).
  void CellsChanged(int top, int left, int bottom, int right);
  // After the store changed size or shape.
  void Reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // A cell's text was changed through the model.
  void edited();

 private:
  SheetCells& cells_;
  int fixedRows_ = 1;
  int fixedColumns_ = 1;
  std::string shownPattern_;
};

}  // namespace corvane
