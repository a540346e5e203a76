#pragma once
#include <QGroupBox>
#include <QLabel>

#include "core/ports/messages.h"
#include "gui/widgets/size_box.h"

namespace corvane {

// The "Matrix Size" frame: the rows and the columns of a matrix, each a
// caption, a size box and its scroll bar (txtRows/hsbRows, txtColumns/hsbColumns).
class SizeFrame : public QGroupBox {
  Q_OBJECT

 public:
  SizeFrame(const QString& rowsCaption, const QString& columnsCaption, QWidget* parent = nullptr);

  // For a dialog that states the sizes of two matrices: the frame's title,
  // and its controls named with the matrix's number (txtRows0, hsbRows0, ...,
  // with the dialog's own spelling of the text boxes' names).
  void NameFor(int matrix, const QString& title, const QString& rowsText,
               const QString& columnsText);

  SizeBox& rows() { return *rows_; }
  SizeBox& columns() { return *columns_; }
  QLabel* rowsLabel() const { return rowsLabel_; }
  QLabel* columnsLabel() const { return columnsLabel_; }
  // Both bars reach the account limit (ProgramState::accountLimit).
  void SetLimit(int limit);

  // After a read found another size: when it lies within the bars' limits
  // the bars take it, and the focus goes to the rows bar when the columns
  // already matched, else to the columns bar; otherwise the found-size
  // message says why not.
  void OfferFoundSize(Messages& messages, int foundRows, int foundColumns, int statedColumns);

 private:
  QLabel* AddLine(int row, const QString& caption, SizeBox& box);

  SizeBox* rows_;
  SizeBox* columns_;
  QLabel* rowsLabel_;
  QLabel* columnsLabel_;
};

}  // namespace corvane
