#pragma once
#include <QHeaderView>
#include <QString>

namespace corvane {

// The column headings of the sheet's grid. A heading may hold two lines
// (the matrix number over a frozen label); each line too wide for its
// section loses its middle, so that a label keeps its first and last words.
// (The row headings widen to their labels.)
class SheetHeader : public QHeaderView {
 public:
  explicit SheetHeader(QWidget* parent);

  // The heading of a section as it is drawn.
  QString ShownText(int logicalIndex) const;

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

}  // namespace corvane
