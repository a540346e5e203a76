#pragma once
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "core/system/program_identity.h"
#include "core/values/program_state.h"
#include "gui/dialogs/balance_io_dialog.h"
#include "gui/dialogs/competin_dialog.h"
#include "gui/dialogs/impact_multipliers_dialog.h"
#include "gui/dialogs/io_prices_dialog.h"
#include "gui/dialogs/io_projection_dialog.h"
#include "gui/dialogs/one_file_dialog.h"
#include "gui/dialogs/productivity_dialog.h"
#include "gui/dialogs/ras_dialog.h"
#include "gui/dialogs/sam_dialog.h"
#include "gui/dialogs/technology_dialog.h"
#include "gui/dialogs/two_files_dialog.h"
#include "gui/ports/qt_messages.h"
#include "gui/results/results_table.h"
#include "gui/sheet/sheet_table.h"
#include "gui/shell/dialog_registry.h"
#include "gui/shell/frame_window.h"
#include "gui/shell/help_window.h"
#include "gui/shell/io_window.h"

namespace corvane {

// Where the start-up looks for the program's own files.
struct StartupPlaces {
  std::string executableFolder;  // bundled files: here, then ../share/corvane
  std::string workingFolder;     // bare file names and the first folder of the dialogs
  std::string searchPath;        // PATH, for the calculator
};

// The application: owns the shared state, the frame with the main window,
// the model dialogs' registry, and the help and About windows, and runs
// the start-up sequence.
class CorvaneShell : public QObject {
  Q_OBJECT

 public:
  explicit CorvaneShell(Messages* messages = nullptr);
  ~CorvaneShell() override;

  // Dialogs are registered before Start, which builds the main window.
  DialogRegistry& dialogs() { return dialogs_; }
  ProgramState& state() { return state_; }
  FrameWindow& frame() { return *frame_; }
  IoWindow* main() const { return main_; }
  ResultsTable& results() { return *results_; }
  // The spreadsheet windows; made by Start, once the help file and the
  // calculator have been looked for.
  SheetTable* sheets() const { return sheets_.get(); }
  HelpWindow* help() const { return help_.get(); }
  const std::string& helpFile() const { return helpFile_; }
  bool helpFound() const { return helpFound_; }
  const std::string& calculator() const { return calculator_; }
  // The model dialogs, loaded by Start and hidden between uses.
  IOProjectionDialog* ioProjection() const { return ioProjection_; }
  IOPricesDialog* ioPrices() const { return ioPrices_; }
  ImpactMultipliersDialog* impact() const { return impact_; }
  SamDialog* sam() const { return sam_; }
  SamDialog* samPrices() const { return samPrices_; }
  // The tool dialogs of the menus, loaded with the model dialogs.
  RasDialog* ras() const { return ras_; }
  OneFileDialog* oneFile() const { return oneFile_; }
  TwoFilesDialog* twoFiles() const { return twoFiles_; }
  ProductivityDialog* productivity() const { return productivity_; }
  BalanceIODialog* balance() const { return balance_; }
  TechnologyDialog* technology() const { return technology_; }
  CompetinDialog* competin() const { return competin_; }

  void Start(const StartupPlaces& places);
  void ShowAbout();
  // F1 in a window: its topic of the help file, when there is one.
  void ShowHelpTopic(const QString& topic);

 private:
  void LoadModelDialogs();
  void LookForProgramFiles(const StartupPlaces& places, class SplashWindow& splash);
  void CreateSheetTable();
  void CreateMainWindow();
  // The first sheet beside or below the main window, never over it.
  void PlaceFirstSheet();

  ProgramIdentity identity_;
  ProgramState state_;
  QtMessages ownMessages_;
  Messages& messages_;
  DialogRegistry dialogs_;
  std::unique_ptr<FrameWindow> frame_;
  std::unique_ptr<ResultsTable> results_;
  std::unique_ptr<SheetTable> sheets_;  // its dialogs are children of the frame
  QPointer<IoWindow> main_;
  QPointer<IOProjectionDialog> ioProjection_;  // a child of the frame
  QPointer<IOPricesDialog> ioPrices_;          // a child of the frame
  QPointer<ImpactMultipliersDialog> impact_;   // a child of the frame
  QPointer<SamDialog> sam_;                    // a child of the frame
  QPointer<SamDialog> samPrices_;              // a child of the frame
  QPointer<RasDialog> ras_;                    // a child of the frame
  QPointer<OneFileDialog> oneFile_;            // a child of the frame
  QPointer<TwoFilesDialog> twoFiles_;          // a child of the frame
  QPointer<ProductivityDialog> productivity_;  // a child of the frame
  QPointer<BalanceIODialog> balance_;          // a child of the frame
  QPointer<TechnologyDialog> technology_;      // a child of the frame
  QPointer<CompetinDialog> competin_;          // a child of the frame
  std::unique_ptr<HelpWindow> help_;
  std::string helpFile_;
  bool helpFound_ = false;
  std::string calculator_;
};

}  // namespace corvane
