/*
 * Builds the program's windows and wires them together around one shared state and one dialog
 * registry. The constructor makes the frame and the results table; Start then loads the dialogs,
 * looks for the help file and calculator, and creates the sheet table and the main window, in that
 * order because later steps use what earlier ones made. After that the windows send signals for
 * help, the About box or the end of the program, and the shell passes them on.
 */
#include "gui/shell/corvane_shell.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "core/system/global_initialisation.h"
#include "core/system/program_files.h"
#include "core/values/task_code.h"
#include "gui/shell/about_box.h"
#include "gui/shell/account_limit_setting.h"
#include "gui/shell/centre_window.h"
#include "gui/shell/program_icon.h"
#include "gui/shell/splash_window.h"
#include "gui/shell/start_up_placement.h"

namespace corvane {
namespace {

constexpr const char* kHelpFile = "help/corvane.html";
constexpr int kPictureSize = 64;

}  // namespace

// ownMessages_ is declared before messages_, so it exists when the reference is bound to it. A
// Messages object passed in is not owned and must outlive the shell. The results table is made
// here because LoadModelDialogs hands its pointer to the dialogs.
CorvaneShell::CorvaneShell(Messages* messages)
    : messages_(messages ? *messages : ownMessages_), frame_(std::make_unique<FrameWindow>()) {
  frame_->setWindowIcon(ProgramIcon());
  results_ = std::make_unique<ResultsTable>(*frame_, state_, messages_);
  connect(results_.get(), &ResultsTable::aboutRequested, this, &CorvaneShell::ShowAbout);
}

// Members go in reverse order of declaration: the help window, sheets and results first, then the
// frame, which deletes the dialogs parented to it while state_ and ownMessages_ still exist.
CorvaneShell::~CorvaneShell() = default;

void CorvaneShell::Start(const StartupPlaces& places) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SplashWindow splash(identity_, ProgramPicture(kPictureSize));
  splash.show();
  QApplication::processEvents();
  LoadModelDialogs();
  GlobalInitialisation(state_, places.workingFolder);
  state_.accountLimit = StoredAccountLimit();
  LookForProgramFiles(places, splash);
  CreateSheetTable();
  CreateMainWindow();
  frame_->setWindowTitle(QString::fromStdString(identity_.title));
  frame_->setWindowIcon(main_->windowIcon());
  // Goes through the registry, as the New Spreadsheet menu entry does; PlaceFirstSheet then looks
  // for the sheet at index 0.
  if (ToolDialog* sheet = dialogs_.Tool(ToolWindow::NewSheet)) sheet->Open();
  PlaceFirstSheet();
  splash.close();
  QApplication::restoreOverrideCursor();
}

// The registry gets bare pointers to dialogs that the frame owns. This has to run before
// CreateMainWindow, because the menus look each dialog up once, when they are built. The balance_,
// productivity_ and competin_ dialogs are not registered: the one-file and two-file dialogs reach
// them through hand-offs.
void CorvaneShell::LoadModelDialogs() {
  ioProjection_ = new IOProjectionDialog(state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kIoActivities] = ioProjection_;
  ioPrices_ = new IOPricesDialog(state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kIoPrices] = ioPrices_;
  sam_ = new SamDialog(SamDialog::Model::Accounts, state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kSamActivities] = sam_;
  samPrices_ =
      new SamDialog(SamDialog::Model::Prices, state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kSamPrices] = samPrices_;
  impact_ = new ImpactMultipliersDialog(state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kImpactMultipliers] = impact_;
  linkages_ = new LinkagesDialog(state_, messages_, results_.get(), frame_.get());
  dialogs_.models[task::kLinkages] = linkages_;
  for (SelectionDialog* dialog :
       {static_cast<SelectionDialog*>(ioProjection_), static_cast<SelectionDialog*>(ioPrices_),
        static_cast<SelectionDialog*>(sam_), static_cast<SelectionDialog*>(samPrices_),
        static_cast<SelectionDialog*>(impact_), static_cast<SelectionDialog*>(linkages_)}) {
    connect(dialog, &SelectionDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  }
  ras_ = new RasDialog(state_, messages_, frame_.get());
  dialogs_.tools[ToolWindow::Ras] = ras_;
  connect(ras_, &RasDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  oneFile_ = new OneFileDialog(state_, messages_, frame_.get());
  dialogs_.tools[ToolWindow::OneFile] = oneFile_;
  connect(oneFile_, &OneFileDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  twoFiles_ = new TwoFilesDialog(state_, messages_, results_.get(), frame_.get());
  dialogs_.tools[ToolWindow::TwoFiles] = twoFiles_;
  connect(twoFiles_, &TwoFilesDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  balance_ = new BalanceIODialog(state_, messages_, frame_.get());
  connect(balance_, &SelectionDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  oneFile_->SetHandOff(task::kBalanceOneMatrix,
                       [this](LabeledMatrix& table) { balance_->Balance(table, nullptr); });
  // The first matrix is taken as the use table and the second as the make table. The second goes
  // on by address, where the one-matrix hand-off above passes null.
  twoFiles_->SetHandOff(task::kBalanceMakeAndUse, [this](LabeledMatrix& use, LabeledMatrix& make) {
    balance_->Balance(use, &make);
  });
  productivity_ = new ProductivityDialog(state_, messages_, results_.get(), frame_.get());
  connect(productivity_, &SelectionDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  twoFiles_->SetHandOff(task::kProductivityChange,
                        [this](LabeledMatrix& year0, LabeledMatrix& year1) {
                          productivity_->ShowModal(year0, year1);
                        });
  // Takes a reference to the projection dialog, so ioProjection_ must be created before this line.
  technology_ = new TechnologyDialog(state_, messages_, *ioProjection_, frame_.get());
  dialogs_.tools[ToolWindow::Technology] = technology_;
  connect(technology_, &TechnologyDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  competin_ = new CompetinDialog(state_, messages_, frame_.get());
  connect(competin_, &SelectionDialog::helpRequested, this, &CorvaneShell::ShowHelpTopic);
  oneFile_->SetHandOff(task::kFinalDemandLeakage,
                       [this](LabeledMatrix& table) { competin_->ShowModal(table); });
}

void CorvaneShell::LookForProgramFiles(const StartupPlaces& places, SplashWindow& splash) {
  // The callback stops the splash from staying on top and removes the wait cursor. Start still
  // restores the cursor at its end; with nothing left on the cursor stack Qt ignores that call.
  const ProgramFile help = CheckProgramFile(kHelpFile, BundledFileFolders(places.executableFolder),
                                            messages_, identity_.title, [&splash] {
                                              splash.StopStayingOnTop();
                                              QApplication::restoreOverrideCursor();
                                            });
  helpFile_ = help.fullName;
  helpFound_ = help.found;
  calculator_ = FindCalculator(places.searchPath);
  // Made even when no manual was found, since the page on using help needs no file; an empty name
  // makes the window disable its Contents button.
  help_ = std::make_unique<HelpWindow>(helpFound_ ? QString::fromStdString(helpFile_) : QString());
  connect(results_.get(), &ResultsTable::helpRequested, this, &CorvaneShell::ShowHelpTopic);
}

// Runs after LookForProgramFiles, which sets the two values passed to the table and makes the help
// window connected here.
void CorvaneShell::CreateSheetTable() {
  sheets_ = std::make_unique<SheetTable>(*frame_, state_, messages_, helpFound_, calculator_);
  dialogs_.tools[ToolWindow::NewSheet] = sheets_.get();
  connect(sheets_.get(), &SheetTable::aboutRequested, this, &CorvaneShell::ShowAbout);
  connect(sheets_.get(), &SheetTable::helpOnHelpRequested, help_.get(),
          &HelpWindow::ShowHelpOnHelp);
  connect(sheets_.get(), &SheetTable::contentsRequested, help_.get(), [this] {
    if (helpFound_) help_->ShowContents();
  });
}

void CorvaneShell::CreateMainWindow() {
  main_ = new IoWindow(state_, messages_, dialogs_);
  main_->SetAlgebraCaptions();
  main_->ShowContentsEntry(helpFound_);
  main_->SetResultsTable(results_.get());
  // Exit only asks the frame to close, so a sheet with unsaved changes can still refuse.
  connect(main_, &IoWindow::ExitRequested, frame_.get(), &QWidget::close);
  connect(main_, &IoWindow::HelpTopicRequested, this, &CorvaneShell::ShowHelpTopic);
  // The help window is a window of its own and would keep the program alive.
  connect(frame_.get(), &FrameWindow::Closed, this, [this] {
    help_->close();
    // Queued, so that the frame finishes handling its close event before the program quits.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  connect(main_, &IoWindow::AboutRequested, this, &CorvaneShell::ShowAbout);
  connect(main_, &IoWindow::HelpOnHelpRequested, help_.get(), &HelpWindow::ShowHelpOnHelp);
  connect(main_, &IoWindow::ContentsRequested, help_.get(), [this] {
    if (helpFound_) help_->ShowContents();
  });
  connect(frame_.get(), &FrameWindow::ChildActivated, main_, [this](QWidget* child) {
    if (child == main_) main_->Activate();
  });
  QMdiSubWindow* window = frame_->AddChild(main_);
  window->setWindowFlags(window->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // Lets FrameWindow::closeEvent pass over this window while it asks the others to close.
  frame_->SetMainChild(window);
  // Closing the main window ends the program at once.
  connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  window->show();
  window->adjustSize();
  CentreWindow(*window, 2);
  main_->Activate();
}

// Moves the MDI windows around the two widgets, not the widgets themselves; nothing moves when
// there is no sheet. StartUpPlaces here holds two window positions and is not the StartupPlaces of
// folders given to Start.
void CorvaneShell::PlaceFirstSheet() {
  SheetWindow* sheet = sheets_->window(0);
  QWidget* mainHost = main_ ? main_->parentWidget() : nullptr;
  QWidget* sheetHost = sheet ? sheet->parentWidget() : nullptr;
  if (mainHost == nullptr || sheetHost == nullptr) return;
  const StartUpPlaces places =
      PlaceMainAndSheet(frame_->mdiArea()->viewport()->size(), mainHost->frameGeometry(),
                        sheetHost->frameGeometry().size());
  mainHost->move(places.main);
  sheetHost->move(places.sheet);
}

// Topics are dropped without a message when there is no manual. help_ is null until Start has
// looked for the files.
void CorvaneShell::ShowHelpTopic(const QString& topic) {
  if (helpFound_ && help_) help_->ShowTopic(topic);
}

void CorvaneShell::ShowAbout() {
  AboutBox about(identity_, ProgramPicture(kPictureSize), frame_.get());
  about.exec();
}

}  // namespace corvane
