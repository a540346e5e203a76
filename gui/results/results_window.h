#pragma once
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <string>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/results/print_settings.h"
#include "gui/widgets/menu_source.h"

namespace corvane {

// A results window (Results0): a report file shown in a fixed-pitch,
// read-only text box, with buttons to close
// the window and to print the whole report file, the clipboard commands,
// and the choice of printer and font for printing. It lives in the frame as
// the widget of an MDI child window; its caption is the window title, and
// while it is active the frame's menu bar shows its menus.
class ResultsWindow : public QWidget, public MenuSource {
  Q_OBJECT

 public:
  ResultsWindow(int slot, PrintSettings& print, ProgramState& state, Messages& messages,
                QWidget* parent = nullptr);

  // File, Edit and Help; the frame puts its Window menu before Help.
  QList<QMenu*> Menus() const override { return {fileMenu_, editMenu_, helpMenu_}; }

  // Shows the start of the report file at `path` and remembers the file for
  // printing. Says why and returns false when the file cannot be read.
  bool load(const std::string& path);

  int slot() const { return slot_; }
  const std::string& reportPath() const { return reportPath_; }
  bool isPrinting() const { return printing_; }

  QPlainTextEdit* resultsBox() const { return resultsBox_; }  // ResultsBox
  QPushButton* printButton() const { return printButton_; }   // Command2
  QPushButton* closeButton() const { return closeButton_; }   // Command1
  QLabel* notice() const { return notice_; }                  // Label1

  // The commands of the buttons and menus.
  void print();  // prints, or asks a running print to stop at the next page
  void selectPrinter();
  void selectFont();
  void copy();
  // Closes the window, with the frame's child window that holds it.
  void closeWindow();

 signals:
  void helpRequested(const QString& topic);
  void aboutRequested();
  void exitRequested();
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildBody();
  void buildMenus();
  // The printer dialog; true when it left a printer to print on.
  bool choosePrinter();
  void setPrinting(bool on);
  void printFile();
  void failPrint(const std::string& text);

  int slot_;
  PrintSettings& print_;
  ProgramState& state_;
  Messages& messages_;
  std::string reportPath_;
  QPlainTextEdit* resultsBox_;
  QPushButton* closeButton_;
  QPushButton* printButton_;
  QLabel* notice_;
  QShortcut* escape_;
  QMenu* fileMenu_;
  QMenu* editMenu_;
  QMenu* helpMenu_;
  bool printing_ = false;
  bool abort_ = false;
};

}  // namespace corvane
