#pragma once
#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "core/matrix_files/matrix_reader.h"
#include "core/ports/messages.h"
#include "gui/widgets/input_file_boxes.h"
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
  // A size typed above the limit is explained under the window's title:
  // how large a table may be and where to raise it.
  void ExplainLimit(Messages& messages);
  // The size found in files the user just named: the bars take it, or,
  // when it is above the limit, the limit is explained as for a typed size.
  void TakeNamedSize(const FoundSize& found);
  // Offers the size found in the files of `boxes` each time the user names
  // them (a file that cannot be read offers nothing: its read will say why),
  // to `take` when the boxes state it otherwise than rows and columns.
  void FollowNamedFiles(InputFileBoxes& boxes, const ProgramState& state,
                        std::function<void(const FoundSize&)> take = {});

  // After a read found another size: when it lies within the bars' limits
  // the bars take it, and the focus goes to the rows bar when the columns
  // already matched, else to the columns bar; otherwise the found-size
  // message says why not.
  void OfferFoundSize(Messages& messages, int foundRows, int foundColumns, int statedColumns);

 private:
  QLabel* AddLine(int row, const QString& caption, SizeBox& box);
  void Explain(int limit);

  SizeBox* rows_;
  SizeBox* columns_;
  QLabel* rowsLabel_;
  QLabel* columnsLabel_;
  Messages* messages_ = nullptr;
};

}  // namespace corvane
