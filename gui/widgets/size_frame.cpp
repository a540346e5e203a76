/*
 * Lays out a matrix's rows and columns as two grid lines of caption, text box and scroll bar, and
 * moves sizes found in files into them. The maxima of the two bars are the limit that the found
 * sizes are checked against, so SetLimit decides what TakeNamedSize and OfferFoundSize accept.
 * ExplainLimit must have been called before a size above the limit can bring up a message, because
 * Explain does nothing while no Messages is held.
 */
#include "gui/widgets/size_frame.h"

#include <QGridLayout>

#include "core/values/account_limit.h"
#include "gui/widgets/busy_pointer.h"

namespace corvane {

SizeFrame::SizeFrame(const QString& rowsCaption, const QString& columnsCaption, QWidget* parent)
    : QGroupBox("Matrix Size", parent),
      rows_(new SizeBox(this, "txtRows", "hsbRows")),
      columns_(new SizeBox(this, "txtColumns", "hsbColumns")) {
  // Constructing the grid with the frame as parent installs it as the frame's layout; AddLine
  // fetches it from there, so this comes before both AddLine calls.
  auto* layout = new QGridLayout(this);
  rowsLabel_ = AddLine(0, rowsCaption, *rows_);
  columnsLabel_ = AddLine(1, columnsCaption, *columns_);
  rowsLabel_->setObjectName("Label1");
  columnsLabel_->setObjectName("Label2");
  layout->setColumnStretch(2, 1);
}

void SizeFrame::NameFor(int matrix, const QString& title, const QString& rowsText,
                        const QString& columnsText) {
  setTitle(title);
  const QString number = QString::number(matrix);
  rows_->text()->setObjectName(rowsText + number);
  rows_->bar()->setObjectName("hsbRows" + number);
  columns_->text()->setObjectName(columnsText + number);
  columns_->bar()->setObjectName("hsbColumns" + number);
}

void SizeFrame::SetLimit(int limit) {
  rows_->SetMaximum(limit);
  columns_->SetMaximum(limit);
}

void SizeFrame::ExplainLimit(Messages& messages) {
  // Only the address is kept, and later callbacks use it, so messages has to outlive them.
  messages_ = &messages;
  for (SizeBox* box : {rows_, columns_}) box->ExplainCap([this](int limit) { Explain(limit); });
}

void SizeFrame::Explain(int limit) {
  if (messages_ == nullptr) return;
  messages_->Show({AccountLimitText(limit), window()->windowTitle().toStdString(),
                   MessageIcon::Information, MessageButtons::Ok});
}

void SizeFrame::TakeNamedSize(const FoundSize& found) {
  const int limit = rows_->bar()->maximum();
  // Both sizes are checked before either bar moves: with a limit of 100, a find of 100 by 101
  // changes nothing.
  if (found.rows > limit || found.columns > columns_->bar()->maximum()) {
    Explain(limit);
    return;
  }
  rows_->setValue(found.rows);
  columns_->setValue(found.columns);
}

void SizeFrame::FollowNamedFiles(InputFileBoxes& boxes, const ProgramState& state,
                                 std::function<void(const FoundSize&)> take) {
  if (!take) take = [this](const FoundSize& found) { TakeNamedSize(found); };
  // The frame as context ends the connection when it is destroyed; boxes and state are held by
  // reference and must live as long as the connection.
  connect(&boxes, &InputFileBoxes::namesChanged, this, [&boxes, &state, take] {
    const InputFileList files = boxes.NamedFiles();
    if (files.count() == 0) return;
    const BusyPointer busy;
    if (const auto found = FindMatrixSize(state, files)) take(*found);
  });
}

QLabel* SizeFrame::AddLine(int row, const QString& caption, SizeBox& box) {
  // The cast holds because the constructor installed a QGridLayout.
  auto* layout = static_cast<QGridLayout*>(this->layout());
  auto* label = new QLabel(caption, this);
  label->setBuddy(box.text());
  box.text()->setMaximumWidth(64);
  box.bar()->setMinimumWidth(160);
  layout->addWidget(label, row, 0);
  layout->addWidget(box.text(), row, 1);
  layout->addWidget(box.bar(), row, 2);
  return label;
}

void SizeFrame::OfferFoundSize(Messages& messages, int foundRows, int foundColumns,
                               int statedColumns) {
  if (!CheckFoundSize(messages, foundRows, foundColumns, rows_->bar()->minimum(),
                      columns_->bar()->minimum(), rows_->bar()->maximum(),
                      columns_->bar()->maximum())) {
    return;
  }
  // With 4 columns stated, a find of 5 by 4 puts the focus on the rows bar, and 5 by 6 on the
  // columns bar.
  rows_->setValue(foundRows);
  columns_->setValue(foundColumns);
  (foundColumns == statedColumns ? rows_->bar() : columns_->bar())->setFocus();
}

}  // namespace corvane
