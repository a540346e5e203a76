/*
 * Supplies the frame that the model dialogs fill in: a derived constructor builds its lists and
 * calls Arrange once, and ShowModal then lends the dialog a workspace and blocks until it hides.
 * Progress, messages and the drive chooser are joined in one run context, which run_ uses for the
 * work that a derived Ok starts. Cancel, Esc and the close button all end in reject, which stops a
 * run before it will hide the dialog.
 */
#include "gui/dialogs/selection_dialog.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/cancel_menu.h"
#include "gui/widgets/chosen_option_focus.h"
#include "gui/widgets/numbered_items.h"

namespace corvane {
namespace {

constexpr int kListLines = 16;

}  // namespace

// The later members are built from the earlier ones: the progress bar feeds progress_, and both
// feed context_ and run_. Their order in the class must keep to this.
SelectionDialog::SelectionDialog(const char* name, const char* caption, ProgramState& state,
                                 Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      instruction_(
          new QLabel("&Make selections to exclude such things as totals and sub-totals on file")),
      progressBar_(new QProgressBar(this)),
      progress_(this, progressBar_),
      driveChooser_(this),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_, &driveChooser_},
      run_(*this, progress_, context_) {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowIcon(ProgramIcon());
  instruction_->setObjectName("Label4");
  progressBar_->setObjectName("ProgressBar1");
  QSizePolicy keepPlace = progressBar_->sizePolicy();
  // The hidden bar keeps its space, so the buttons don't move and the fixed window doesn't resize
  // when a run shows it.
  keepPlace.setRetainSizeWhenHidden(true);
  progressBar_->setSizePolicy(keepPlace);
  progressBar_->hide();
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &SelectionDialog::AskForHelp);
}

void SelectionDialog::Arrange(QWidget* lists, QLayout* options) {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(instruction_);
  layout->addWidget(lists);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(options);
  bottom->addStretch();
  bottom->addWidget(progressBar_);
  // The buttons must exist before KeepEnabled below, which takes the Cancel button's pointer.
  bottom->addLayout(BuildButtons());
  layout->addLayout(bottom);
  cancelEntry_ = AddCancelMenu(*this, *layout);
  // Cancel and its menu have to stay usable during a run, or there would be no way to ask it to
  // stop.
  run_.KeepEnabled({cancelButton_, layout->menuBar()});
  adjustSize();
  CentreWindow(*this, 2);
}

void SelectionDialog::SizeList(QListWidget* list) const {
  new NumberedItems(list);
  list->setFixedWidth(NumberedListWidth(*list));
  // The height follows the dialog's font: a line spacing of 15 pixels gives at least 240.
  list->setMinimumHeight(QFontMetrics(font()).lineSpacing() * kListLines);
}

QLayout* SelectionDialog::BuildChoices(const char* label, const char* first, const char* second) {
  scopeLabel_ = new QLabel(label);
  scopeLabel_->setObjectName("Label5");
  allResults_ = new QRadioButton(first);
  allResults_->setObjectName("Option1");
  outputOnly_ = new QRadioButton(second);
  outputOnly_->setObjectName("Option2");
  outputOnly_->setChecked(true);
  for (QRadioButton* option : {allResults_, outputOnly_}) TabToChosenOption(option);
  auto* row = new QHBoxLayout;
  row->addWidget(scopeLabel_);
  row->addWidget(allResults_);
  row->addWidget(outputOnly_);
  return row;
}

// Needs BuildChoices first; until then the three pointers are null.
void SelectionDialog::ShowChoices(bool shown) {
  scopeLabel_->setVisible(shown);
  allResults_->setVisible(shown);
  outputOnly_->setVisible(shown);
}

QLayout* SelectionDialog::BuildButtons() {
  okButton_ = new QPushButton("&OK");
  okButton_->setObjectName("butOK");
  okButton_->setDefault(true);
  cancelButton_ = new QPushButton("&Cancel");
  cancelButton_->setObjectName("butCancel");
  connect(okButton_, &QPushButton::clicked, this, [this] {
    // Outside ShowModal there is no workspace and the click does nothing, so an Ok override can
    // use the pointer unchecked.
    if (workspace_ != nullptr) Ok();
  });
  connect(cancelButton_, &QPushButton::clicked, this, &SelectionDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(okButton_);
  row->addWidget(cancelButton_);
  return row;
}

// The caller's matrix must outlive this call, which returns only once the dialog is hidden. The
// busy pointer covers Activate, where lists may be filled.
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
  // True means a run was there to be stopped; the dialog then stays open, and a later Cancel can
  // hide it.
  if (run_.Cancel()) return;
  progress_.SetBusy(false);
  QDialog::reject();
}

// Climbs from the focused widget to the nearest one with a help number. Without focus, or with no
// number on the way, the dialog's own is tried, and if that is missing too nothing is emitted.
void SelectionDialog::AskForHelp() {
  const QWidget* widget = focusWidget();
  while (widget != nullptr && !widget->property(kHelpContextProperty).isValid()) {
    widget = widget->parentWidget();
  }
  const QVariant context = (widget != nullptr ? widget : this)->property(kHelpContextProperty);
  if (context.isValid()) emit helpRequested(HelpTopic(context.toInt()));
}

}  // namespace corvane
