#include "gui/dialogs/selection_dialog.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "core/values/label_text.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/chosen_option_focus.h"

namespace corvane {
namespace {

constexpr int kListLines = 16;

}  // namespace

SelectionDialog::SelectionDialog(const char* name, const char* caption, ProgramState& state,
                                 Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      label4_(
          new QLabel("&Make selections to exclude such things as totals and sub-totals on file")),
      progressBar1_(new QProgressBar(this)),
      progress_(this, progressBar1_),
      driveChooser_(this),
      context_{state, messages, progress_, &driveChooser_} {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowIcon(ProgramIcon());
  label4_->setObjectName("Label4");
  progressBar1_->setObjectName("ProgressBar1");
  QSizePolicy keepPlace = progressBar1_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  progressBar1_->setSizePolicy(keepPlace);
  progressBar1_->hide();
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &SelectionDialog::AskForHelp);
}

void SelectionDialog::Arrange(QWidget* lists, QLayout* options) {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label4_);
  layout->addWidget(lists);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(options);
  bottom->addStretch();
  bottom->addWidget(progressBar1_);
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  mnuCancel_ = AddCancelMenu(*this, *layout);
  adjustSize();
  CentreWindow(*this, 2);
}

void SelectionDialog::SizeList(QListWidget* list) const {
  const QFontMetrics metrics(font());
  list->setFixedWidth(metrics.horizontalAdvance(QString(kLabelLength, QChar('N'))) +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      metrics.averageCharWidth());
  list->setMinimumHeight(metrics.lineSpacing() * kListLines);
}

QLayout* SelectionDialog::BuildChoices(const char* label, const char* first, const char* second) {
  label5_ = new QLabel(label);
  label5_->setObjectName("Label5");
  option1_ = new QRadioButton(first);
  option1_->setObjectName("Option1");
  option2_ = new QRadioButton(second);
  option2_->setObjectName("Option2");
  option2_->setChecked(true);
  for (QRadioButton* option : {option1_, option2_}) TabToChosenOption(option);
  auto* row = new QHBoxLayout;
  row->addWidget(label5_);
  row->addWidget(option1_);
  row->addWidget(option2_);
  return row;
}

void SelectionDialog::ShowChoices(bool shown) {
  label5_->setVisible(shown);
  option1_->setVisible(shown);
  option2_->setVisible(shown);
}

QLayout* SelectionDialog::BuildButtons() {
  butOK_ = new QPushButton("&OK");
  butOK_->setObjectName("butOK");
  butOK_->setDefault(true);
  butCancel_ = new QPushButton("&Cancel");
  butCancel_->setObjectName("butCancel");
  connect(butOK_, &QPushButton::clicked, this, [this] {
    if (workspace_ != nullptr) Ok();
  });
  connect(butCancel_, &QPushButton::clicked, this, &SelectionDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(butOK_);
  row->addWidget(butCancel_);
  return row;
}

void SelectionDialog::ShowModal(LabeledMatrix& workspace) {
  workspace_ = &workspace;
  progress_.SetBusy(true);
  Activate();
  progress_.SetBusy(false);
  // Modal to the frame only: the help window that F1 opens stays usable.
  setWindowModality(Qt::WindowModal);
  exec();
  workspace_ = nullptr;
}

void SelectionDialog::reject() {
  progress_.SetBusy(false);
  QDialog::reject();
}

void SelectionDialog::AskForHelp() {
  const QWidget* widget = focusWidget();
  while (widget != nullptr && !widget->property(kHelpContextProperty).isValid()) {
    widget = widget->parentWidget();
  }
  const QVariant context = (widget != nullptr ? widget : this)->property(kHelpContextProperty);
  if (context.isValid()) emit helpRequested(HelpTopic(context.toInt()));
}

}  // namespace corvane
