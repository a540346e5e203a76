/*
 * Collects a model request in the main window, checks it, reads the matrix and hands it to the
 * model's dialog. The radio buttons set a task code in the shared state, and that code selects the
 * dialog from the registry. RunRequest serves both the OK button and the IO menu; it goes through
 * size, input files and outputs, and stops at the first refusal. Other menu entries open tool
 * dialogs that read their own matrices. Requests for help, About and exit leave as signals for the
 * shell to answer.
 */
#include "gui/shell/io_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/files/fill_input_list.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/models/model_request.h"
#include "core/system/problem_size.h"
#include "core/values/label_text.h"
#include "core/values/task_code.h"
#include "gui/dialogs/options_dialog.h"
#include "gui/dialogs/table_layout_dialog.h"
#include "gui/shell/account_limit_setting.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/named_control.h"

namespace corvane {
namespace {

constexpr const char* kCaption = "Corvane";

QGroupBox* Frame(const QString& caption, const QString& name, QWidget* parent) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  return frame;
}

}  // namespace

// inputs_ and output_ are created in the initialiser list because fileBoxes_ needs both; output_
// gets its parent later, in BuildOutputFrame. ChoiceChanged comes last, as it needs the radio
// buttons and the OK button.
IoWindow::IoWindow(ProgramState& state, Messages& messages, const DialogRegistry& dialogs,
                   QWidget* parent)
    : QWidget(parent),
      state_(state),
      messages_(messages),
      dialogs_(dialogs),
      progress_(this, nullptr),
      windowMessages_(messages),
      context_{state, windowMessages_, progress_},
      run_(*this, progress_, context_),
      inputs_(new InputFileBoxes(state, messages, 0, "Input Filenames", this)),
      output_(new OutputFileBox(state, messages, "F&ilename")),
      fileBoxes_(inputs_, nullptr, output_) {
  setObjectName("IO");
  setWindowTitle(kCaption);
  setWindowIcon(ProgramIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildModelFrames());
  layout->addWidget(BuildInputFrame());
  layout->addWidget(BuildOutputFrame());
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildSizeFrame(), 1);
  okButton_ = Named(new QPushButton("O&K", this), "butOK");
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  okButton_->setMinimumWidth(96);
  bottom->addWidget(okButton_, 0, Qt::AlignBottom);
  layout->addLayout(bottom);
  progressBar_ = Named(new QProgressBar(this), "ProgressBar1");
  progressBar_->setRange(0, 100);
  progressBar_->hide();
  layout->addWidget(progressBar_);
  progress_.AttachBar(progressBar_);
  run_.KeepEnabled({progressBar_});
  connect(okButton_, &QPushButton::clicked, this, &IoWindow::RunRequest);
  BuildMenus();
  ChoiceChanged();
}

QWidget* IoWindow::BuildModelFrames() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Radio buttons exclude one another among siblings, so giving each pair its own group box keeps
  // the three choices independent.
  const auto pair = [row, layout](const QString& caption, const QString& name, QRadioButton* first,
                                  QRadioButton* second) {
    QGroupBox* frame = Frame(caption, name, row);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(first);
    inner->addWidget(second);
    layout->addWidget(frame);
    return frame;
  };
  ioModel_ = Named(new QRadioButton("I&O"), "Option3");
  samModel_ = Named(new QRadioButton("&SAM"), "Option4");
  activitiesProjection_ = Named(new QRadioButton("&Activities"), "Option5");
  pricesProjection_ = Named(new QRadioButton("&Prices"), "Option6");
  leakagesYes_ = Named(new QRadioButton("&Yes"), "Option1");
  leakagesNo_ = Named(new QRadioButton("&No"), "Option2");
  pair("Model", "Frame4", ioModel_, samModel_);
  pair("Project", "Frame7", activitiesProjection_, pricesProjection_);
  pair("Leakages", "Frame6", leakagesYes_, leakagesNo_)
      ->setToolTip("Click on Yes if row and column totals are unbalanced.");
  ioModel_->setChecked(true);
  activitiesProjection_->setChecked(true);
  leakagesNo_->setChecked(true);
  // The signal is clicked, not toggled: one switch from I-O to SAM toggles both buttons and would
  // run ChoiceChanged twice. The leakage pair is left out because it does not enter the task code;
  // RunRequest reads it.
  for (QRadioButton* option : {ioModel_, samModel_, activitiesProjection_, pricesProjection_}) {
    connect(option, &QRadioButton::clicked, this, &IoWindow::ChoiceChanged);
  }
  QGroupBox* inverse = Frame("Inverse", "Frame5", row);
  multipliersOnly_ = Named(new QCheckBox("&Multipliers only", inverse), "Check4");
  multipliersOnly_->setToolTip(
      "Check to obtain only the inverse of intermediate transaction cpefficients");
  (new QVBoxLayout(inverse))->addWidget(multipliersOnly_);
  layout->addWidget(inverse);
  connect(multipliersOnly_, &QCheckBox::toggled, this, &IoWindow::MultipliersToggled);
  return row;
}

QWidget* IoWindow::BuildInputFrame() {
  inputs_->setObjectName("Frame1");
  // Passed as a function because the output boxes it reads are made later, in BuildOutputFrame.
  // Print is tested first: both ticked give 2, text alone 1, neither 0.
  inputs_->setFilterIndex([this] {
    return printOutput_->isChecked() ? 2 : textOutput_->isChecked() ? 1 : 0;
  });
  for (int i = 0; i < 4; ++i) {
    connect(inputs_->box(i), &QLineEdit::textChanged, this, [this] { state_.refillLists = true; });
  }
  return inputs_;
}

QWidget* IoWindow::BuildOutputFrame() {
  QGroupBox* frame = Frame("Output to", "Frame2", this);
  auto* layout = new QGridLayout(frame);
  screenOutput_ = Named(new QCheckBox("Scr&een", frame), "Check3");
  textOutput_ = Named(new QCheckBox("O&utput to text file", frame), "Check1");
  printOutput_ = Named(new QCheckBox("Output to prin&t file", frame), "Check2");
  // A matrix goes to CSV and XLSX too; reports do not, so these wait for "Multipliers only".
  csvOutput_ = Named(new QCheckBox("CSV file", frame), "CheckCsv");
  xlsxOutput_ = Named(new QCheckBox("XLSX workbook", frame), "CheckXlsx");
  textOutput_->setChecked(true);
  layout->addWidget(screenOutput_, 0, 0);
  layout->addWidget(textOutput_, 0, 1);
  layout->addWidget(printOutput_, 0, 2);
  layout->addWidget(csvOutput_, 0, 3);
  layout->addWidget(xlsxOutput_, 0, 4);
  csvOutput_->setEnabled(false);
  xlsxOutput_->setEnabled(false);
  output_->setParent(frame);
  output_->label()->setObjectName("Label4");
  output_->setRequest([this] { return SaveOutputRequest(); });
  layout->addWidget(output_, 1, 0, 1, 5);
  return frame;
}

QWidget* IoWindow::BuildSizeFrame() {
  sizes_ = new SizeFrame("&Rows:", "&Columns:", this);
  sizes_->setObjectName("Frame3");
  sizes_->ExplainLimit(messages_);
  sizes_->FollowNamedFiles(*inputs_, state_);
  return sizes_;
}

// Adds a menu entry that opens a registered tool dialog. The dialog is looked up once, here, so
// one registered later has no effect on the entry; disabling the entry is also what keeps the
// lambda from calling Open on a null pointer. A task code of 0 leaves the shared code as it was.
QAction* IoWindow::AddTool(QMenu& menu, const QString& caption, int16_t taskCode, ToolWindow window,
                           const QKeySequence& shortcut) {
  QAction* entry = menu.addAction(caption);
  entry->setShortcut(shortcut);
  ToolDialog* dialog = dialogs_.Tool(window);
  entry->setEnabled(dialog != nullptr && dialog->Serves(taskCode));
  connect(entry, &QAction::triggered, this, [this, taskCode, dialog] {
    // Stored before Open because one dialog stands behind several entries: Transpose and Invert
    // both open OneFile and pass different codes. The code is not reset here; Activate or
    // RunRequest puts a model's code back.
    if (taskCode != 0) state_.taskCode = taskCode;
    dialog->Open();
  });
  return entry;
}

void IoWindow::BuildMenus() {
  using T = ToolWindow;
  fileMenu_ = Named(new QMenu("&File", this), "mnuFile");
  AddTool(*fileMenu_, "&New Spreadsheet", 0, T::NewSheet, QKeySequence(Qt::CTRL | Qt::Key_N));
  AddTool(*fileMenu_, "File &Translation", task::kFileTranslation, T::OneFile,
          QKeySequence(Qt::CTRL | Qt::Key_T));
  AddTool(*fileMenu_, "Make &Small Files", task::kSmallFiles, T::OneFile);
  fileMenu_->addAction("CSV/XLSX &Layout...", this, &IoWindow::ChooseTableLayout);
  fileMenu_->addSeparator();
  fileMenu_->addAction("&Options...", this, &IoWindow::ShowOptions);
  fileMenu_->addSeparator();
  fileMenu_->addAction("E&xit", this, &IoWindow::ExitRequested);

  dataMenu_ = Named(new QMenu("&Data", this), "mnuData");
  AddTool(*dataMenu_, "&Compute coefficients", task::kCoefficients, T::OneFile);
  AddTool(*dataMenu_, "[&I-A]", task::kLeontiefMatrix, T::OneFile);
  AddTool(*dataMenu_, "Final Demand &Leakage", task::kFinalDemandLeakage, T::OneFile);
  AddTool(*dataMenu_, "&Production Technology", 0, T::Technology);
  AddTool(*dataMenu_, "&Mixed Technology", task::kMixedTechnology, T::TwoFiles);
  AddTool(*dataMenu_, "&RAS adjustment", 0, T::Ras);
  QMenu* balanced = dataMenu_->addMenu("&Balanced IO tables");
  AddTool(*balanced, "&One matrix only", task::kBalanceOneMatrix, T::OneFile);
  AddTool(*balanced, "&Make and Use", task::kBalanceMakeAndUse, T::TwoFiles);
  AddTool(*dataMenu_, "Producti&vity Change", task::kProductivityChange, T::TwoFiles);

  ioMenu_ = Named(new QMenu("&IO", this), "mnuIO");
  // The models of this menu use the main window's own files and sizes, so they go through
  // RunRequest instead of AddTool.
  QAction* impact = ioMenu_->addAction("&Impact Multipliers...", this,
                                       [this] { RunMenuModel(task::kImpactMultipliers); });
  impact->setEnabled(dialogs_.Model(task::kImpactMultipliers) != nullptr);
  QAction* linkages = ioMenu_->addAction("&Linkages and Key Sectors...", this,
                                         [this] { RunMenuModel(task::kLinkages); });
  linkages->setEnabled(dialogs_.Model(task::kLinkages) != nullptr);

  algebraMenu_ = Named(new QMenu("&Algebra", this), "mnuAlgebra");
  AddTool(*algebraMenu_, "&Add", task::kAdd, T::TwoFiles);
  AddTool(*algebraMenu_, "&Diagonalize", task::kDiagonalise, T::OneFile);
  AddTool(*algebraMenu_, "&Invert", task::kInvert, T::OneFile);
  AddTool(*algebraMenu_, "&Multiply", task::kMultiply, T::TwoFiles);
  AddTool(*algebraMenu_, "&Rescale", task::kRescale, T::OneFile);
  AddTool(*algebraMenu_, "&Solve equations", task::kSolve, T::OneFile);
  AddTool(*algebraMenu_, "S&ubtract", task::kSubtract, T::TwoFiles);
  AddTool(*algebraMenu_, "&Transpose", task::kTranspose, T::OneFile);
  AddTool(*algebraMenu_, "Ro&w sum Ai", task::kRowSum, T::OneFile);
  AddTool(*algebraMenu_, "&Column sum i'A", task::kColumnSum, T::OneFile);
  scaleColumns_ = AddTool(*algebraMenu_, "A<&x>", task::kScaleColumns, T::TwoFiles);
  scaleRows_ = AddTool(*algebraMenu_, "<&y>A", task::kScaleRows, T::TwoFiles);

  helpMenu_ = Named(new QMenu("&Help", this), "mnuHelp");
  helpMenu_->addAction("&Help on Help", this, &IoWindow::HelpOnHelpRequested);
  contents_ = helpMenu_->addAction("&Contents", this, &IoWindow::ContentsRequested);
  contents_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  contents_->setShortcutContext(Qt::ApplicationShortcut);
  // F1, the help key of every desktop program, opens the contents here; the
  // dialogs and the other windows keep theirs for their own topics.
  auto* helpKey = new QAction(this);
  helpKey->setShortcut(QKeySequence::HelpContents);
  helpKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(helpKey);
  connect(helpKey, &QAction::triggered, this, &IoWindow::ContentsRequested);
  helpMenu_->addAction("Estimate &Problem Size", this, &IoWindow::EstimateSize);
  helpMenu_->addAction("&About...", this, &IoWindow::AboutRequested);
}

// Turns "A<&x>" into "Aê" and "<&y>A" into "êA", which also drops the x and y mnemonics. Giving
// the letter by its code point keeps it independent of the source file's encoding.
void IoWindow::SetAlgebraCaptions() {
  scaleColumns_->setText(QString("A") + QChar(0x00EA));
  scaleRows_->setText(QString(QChar(0x00EA)) + "A");
}

void IoWindow::ShowContentsEntry(bool helpFound) { contents_->setVisible(helpFound); }

// Runs when the frame reports this window as activated, and once at start. Other windows share
// state_, so the error title is set again here, and a code left by a tool, such as Transpose,
// gives way to the radio buttons' choice; a model's code is kept.
void IoWindow::Activate() {
  sizes_->SetLimit(state_.accountLimit);
  if (QWidget* frame = parentWidget(); frame && frame->isMinimized()) frame->showNormal();
  setWindowTitle(kCaption);
  state_.errorTitle = "Corvane Error";
  if (!IsModelTask(state_.taskCode)) ChoiceChanged();
}

// Derives the task code from the two model choices. The OK button follows the registry: with no
// dialog for the code it is disabled and its tool tip says why. RunRequest calls this too, so a
// run starts from the buttons as they stand.
void IoWindow::ChoiceChanged() {
  state_.taskCode = ModelTaskCode(samModel_->isChecked(), pricesProjection_->isChecked());
  state_.refillLists = true;
  const bool available = dialogs_.Model(state_.taskCode) != nullptr;
  okButton_->setEnabled(available);
  okButton_->setToolTip(available ? QString() : "This model's dialog is not part of this build.");
}

// With this on the result is a matrix, not a report, so it can go to CSV and XLSX but not to the
// screen. Disabling a box keeps its tick, which is why RunRequest and CheckOutputs test isEnabled
// as well as isChecked.
void IoWindow::MultipliersToggled(bool on) {
  printOutput_->setText(on ? "Output to &WK1 file" : "Output to print &file");
  screenOutput_->setEnabled(!on);
  csvOutput_->setEnabled(on);
  xlsxOutput_->setEnabled(on);
}

FileDialogRequest IoWindow::SaveOutputRequest() const {
  FileDialogRequest request;
  request.title = "Save Output As ...";
  request.filter = "Lotus print (*.prn)|*.prn|ASCII text (*.txt)|*.txt";
  // The text report wins when both are chosen.
  const bool print = printOutput_->isChecked() && !textOutput_->isChecked();
  // The index counts from 1 in the order of the filter text above: 1 is *.prn, 2 is *.txt. With
  // both boxes ticked, print is false, so the request gets 2 and the suffix txt.
  request.filterIndex = print ? 1 : 2;
  request.defaultSuffix = print ? "prn" : "txt";
  request.folder = QString::fromStdString(state_.outputFolder);
  request.confirmOverwrite = true;
  return request;
}

void IoWindow::ChooseTableLayout() {
  TableLayoutDialog dialog(state_.tableLayout, this);
  dialog.Open();
}

void IoWindow::ShowOptions() {
  OptionsDialog options(state_, this);
  connect(&options, &OptionsDialog::helpRequested, this, &IoWindow::HelpTopicRequested);
  // Modal to the frame only, so that the help it opens can be read.
  options.setWindowModality(Qt::WindowModal);
  // A cancelled dialog stores nothing. After an accepted one the limit is saved for the next start
  // of the program and passed to the size frame at once.
  if (options.exec() != QDialog::Accepted) return;
  StoreAccountLimit(state_.accountLimit);
  sizes_->SetLimit(state_.accountLimit);
}

void IoWindow::EstimateSize() {
  EstimateProblemSize(messages_, progress_, kCaption, {}, state_.accountLimit);
}

// Shows the message, then puts the focus on the field to correct, with the text of a line edit
// selected. The result is false in every case, so that a check can report and fail in one return
// statement. focus must not be null.
bool IoWindow::ShowError(const std::string& text, const std::string& title, MessageIcon icon,
                         QWidget* focus) {
  messages_.Show({text, title, icon, MessageButtons::Ok});
  focus->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
  return false;
}

// Finds the control for the refused field. A new RequestField value needs a case here, since
// ShowError uses the pointer without testing it.
bool IoWindow::Refuse(const RequestRefusal& refusal) {
  QWidget* focus = nullptr;
  switch (refusal.field) {
    case RequestField::Rows:
      focus = sizes_->rows().text();
      break;
    case RequestField::Columns:
      focus = sizes_->columns().text();
      break;
    case RequestField::OutputType:
      focus = textOutput_;
      break;
    case RequestField::OutputName:
      focus = output_->box();
      break;
  }
  return ShowError(refusal.text, refusal.title, refusal.icon, focus);
}

// menuTask_ overrides the radio buttons for this one run; clearing it afterwards lets OK follow
// the buttons again.
void IoWindow::RunMenuModel(int16_t taskCode) {
  menuTask_ = taskCode;
  RunRequest();
  menuTask_ = 0;
}

void IoWindow::RunRequest() {
  // An answer about replacing files must not carry over from an earlier run.
  state_.replaceAnswer = ReplaceAnswer::None;
  // Comes before the menu's code is applied, since it overwrites state_.taskCode with the buttons'
  // choice.
  ChoiceChanged();
  if (menuTask_ != 0) state_.taskCode = menuTask_;
  state_.leakagesOn = leakagesYes_->isChecked();
  // The menu's models save no Leontief inverse in place of their reports.
  state_.multipliersOnly = menuTask_ == 0 && multipliersOnly_->isChecked();
  state_.outputOptions.screen = screenOutput_->isEnabled() && screenOutput_->isChecked();
  if (results_) results_->ScreenCheck();
  const int rows = sizes_->rows().value();
  const int columns = sizes_->columns().value();
  if (const auto refusal = CheckStatedSize(rows, columns)) {
    Refuse(*refusal);
    return;
  }
  if (!FillInputList(context_, fileBoxes_, 0)) return;
  if (!CheckOutputs()) return;
  ReadAndShowModel(rows, columns);
}

// Stores the output choices, then checks them with the trimmed file name. Refuse shows the reason
// and returns false, which becomes the result here and ends RunRequest before ReadWorkspace is
// called.
bool IoWindow::CheckOutputs() {
  OutputOptions& output = state_.outputOptions;
  output.Choose(textOutput_->isChecked(), printOutput_->isChecked(),
                csvOutput_->isEnabled() && csvOutput_->isChecked(),
                xlsxOutput_->isEnabled() && xlsxOutput_->isChecked());
  const std::string name = TrimBlanks(output_->box()->text().toStdString());
  if (const auto refusal = CheckOutputChoice(output, name)) return Refuse(*refusal);
  return CheckOutputNames(context_, fileBoxes_, name);
}

void IoWindow::ReadAndShowModel(int rows, int columns) {
  LabeledMatrix workspace;
  FoundSize found;
  const std::optional<bool> read =
      run_([&] { return ReadWorkspace(context_, workspace, rows, columns, found); });
  // No value means there is no result from ReadWorkspace to act on, so neither a dialog nor an
  // offer of another size follows.
  if (!read) return;
  if (*read) {
    ShowModelDialog(workspace);
  } else if (found.differs) {
    sizes_->OfferFoundSize(messages_, found.rows, found.columns, columns);
  } else if (!workspace.IsAllocated()) {
    sizes_->rows().text()->setFocus();
    sizes_->rows().text()->selectAll();
  }
  // The dialog borrows the matrix for the length of ShowModal and must not keep a reference to it.
  workspace.Release();
}

void IoWindow::ShowModelDialog(LabeledMatrix& workspace) {
  ModelDialog* dialog = dialogs_.Model(state_.taskCode);
  if (dialog == nullptr) return;
  const NumberFormat remembered = state_.numberFormat;
  // The model's number format holds while its dialog is open; the earlier one is put back so that
  // other windows do not inherit it.
  state_.numberFormat = ModelNumberFormat(state_);
  dialog->ShowModal(workspace);
  state_.numberFormat = remembered;
}

void IoWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A plain QWidget has no default-button handling of its own, unlike QDialog, so Enter is handled
  // here: it clicks the push button with the focus, or OK when the focus is elsewhere, such as in
  // a file box. With a disabled button nothing happens.
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* pressed = focused ? focused : okButton_;
  if (pressed->isEnabled()) pressed->click();
}

}  // namespace corvane
