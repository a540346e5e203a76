/*
 * Shows one report file in a read-only text box and lets the user print, copy or close it. load
 * has to succeed first, since it fills the box and remembers the path that printFile later reads
 * again. print both starts and aborts: printFile lets events run at each page turn, so a second
 * click or Escape re-enters print and sets abort_, which that page turn then reports as a stop.
 * While printing_ is set the window refuses to close; after an accepted close it emits closed.
 */
#include "gui/results/results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QVBoxLayout>

#include "core/files/file_error.h"
#include "core/files/report_dialog_error.h"
#include "core/formats/byte_reader.h"
#include "core/formats/text_encoding.h"
#include "gui/results/report_printer.h"
#include "gui/results/results_text.h"
#include "gui/shell/program_icon.h"
#include "gui/widgets/busy_pointer.h"
#include "gui/widgets/window_shortcuts.h"

namespace corvane {
namespace {

const char kPrintCaption[] = "&Print";
const char kAbortCaption[] = "Abort Print";
const char kPrinterError[] = "Printer error";
const char kPrintErrorMark[] = " 5";
const char kHelpTopic[] = "results";

QFont ResultsFont() {
  QFont font(QStringLiteral("Courier New"));
  // Where Courier New is missing, the hint makes Qt look for another typewriter face, so that
  // columns still line up.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

QString SelectedText(const QPlainTextEdit& box) {
  // Qt separates the lines of a selection with U+2029, which other programs may not take for a
  // line end.
  return box.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

bool IsCopyKey(const QKeyEvent& key) { return key.matches(QKeySequence::Copy); }

}  // namespace

ResultsWindow::ResultsWindow(int slot, PrintSettings& print, ProgramState& state,
                             Messages& messages, QWidget* parent)
    : QWidget(parent),
      slot_(slot),
      print_(print),
      state_(state),
      messages_(messages),
      resultsBox_(new QPlainTextEdit),
      closeButton_(new QPushButton(tr("&Close"))),
      printButton_(new QPushButton(tr(kPrintCaption))),
      notice_(new QLabel),
      escape_(new QShortcut(QKeySequence(Qt::Key_Escape), this)),
      fileMenu_(new QMenu(tr("&File"), this)),
      editMenu_(new QMenu(tr("&Edit"), this)),
      helpMenu_(new QMenu(tr("&Help"), this)) {
  setObjectName(QStringLiteral("Results0"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildBody();
  buildMenus();

  escape_->setContext(Qt::WidgetWithChildrenShortcut);
  // Escape shares its slot with the Print button, so left enabled it would start a print;
  // setPrinting turns it on only while one runs.
  escape_->setEnabled(false);
  connect(escape_, &QShortcut::activated, this, &ResultsWindow::print);
  connect(printButton_, &QPushButton::clicked, this, &ResultsWindow::print);
  connect(closeButton_, &QPushButton::clicked, this, &ResultsWindow::closeWindow);
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  help->setContext(Qt::WidgetWithChildrenShortcut);
  connect(help, &QShortcut::activated, this, [this] { emit helpRequested(kHelpTopic); });
}

void ResultsWindow::buildBody() {
  resultsBox_->setObjectName(QStringLiteral("ResultsBox"));
  resultsBox_->setFont(ResultsFont());
  resultsBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
  resultsBox_->setFrameShape(QFrame::NoFrame);
  resultsBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  resultsBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The numbers shown must stay the numbers on file: a stray key would change
  // what Copy hands on. The caret still moves and selects from the keyboard.
  resultsBox_->setReadOnly(true);
  resultsBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  resultsBox_->installEventFilter(this);
  closeButton_->setObjectName(QStringLiteral("Command1"));
  printButton_->setObjectName(QStringLiteral("Command2"));
  notice_->setObjectName(QStringLiteral("Label1"));
  notice_->setWordWrap(true);
  // The ignored width keeps the long notice from setting a minimum width for the whole window.
  notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  notice_->hide();
  auto* picture = new QLabel;
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setPixmap(ProgramPicture(32));

  auto* bottom = new QGridLayout;
  bottom->addWidget(notice_, 0, 0);
  bottom->addWidget(closeButton_, 0, 1);
  bottom->addWidget(printButton_, 0, 2);
  bottom->addWidget(picture, 0, 3, Qt::AlignRight);
  bottom->setColumnStretch(0, 1);
  bottom->setColumnStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(resultsBox_, 1);
  layout->addLayout(bottom);
}

void ResultsWindow::buildMenus() {
  QMenu* file = fileMenu_;
  QMenu* setup = file->addMenu(tr("Printer &Setup"));
  setup->addAction(tr("Select &Printer"), this, &ResultsWindow::selectPrinter);
  setup->addAction(tr("Select &Font"), this, &ResultsWindow::selectFont);
  file->addAction(tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), this, &ResultsWindow::print);
  file->addAction(tr("&Close"), this, &ResultsWindow::closeWindow);
  file->addAction(tr("E&xit"), this, &ResultsWindow::exitRequested);
  QMenu* edit = editMenu_;
  edit->addAction(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this, &ResultsWindow::copy);
  // The text is read-only, so nothing can be cut from it or pasted into it.
  edit->addAction(tr("&Cut"), QKeySequence(Qt::CTRL | Qt::Key_X))->setEnabled(false);
  edit->addAction(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V))->setEnabled(false);
  helpMenu_->addAction(tr("&Results"), this, [this] { emit helpRequested(kHelpTopic); });
  helpMenu_->addAction(tr("&About"), this, &ResultsWindow::aboutRequested);
  ShortcutsInWindow(this, {file->menuAction(), edit->menuAction()});
}

// Returns false once the user has been told why the file could not be read; the box and the path
// then keep what they had.
bool ResultsWindow::load(const std::string& path) {
  BusyPointer busy;
  std::string bytes;
  if (const int code = ReadWholeFile(path, bytes); code != 0) {
    messages_.Show({FileErrorText(code) + kLineBreak + path, state_.errorTitle, MessageIcon::Error,
                    MessageButtons::Ok});
    return false;
  }
  reportPath_ = path;
  const ShownReport shown = ShownReportText(QString::fromStdString(DecodeFileText(bytes)));
  resultsBox_->setPlainText(shown.text);
  resultsBox_->moveCursor(QTextCursor::Start);  // a report is read from its head
  notice_->setText(tr("Use other software to read the remainder of the results from file."));
  notice_->setVisible(shown.cut);
  return true;
}

void ResultsWindow::print() {
  // Reached from within printFile, through the events run at a page turn, so it only leaves a
  // request and returns.
  if (printing_) {
    abort_ = true;
    return;
  }
  // Without a printer on the system the print could only fail; the printer
  // dialog offers a file to print to instead.
  if (print_.printer.outputFileName().isEmpty() && !print_.systemHasPrinter() && !choosePrinter()) {
    return;
  }
  setPrinting(true);
  printFile();
  setPrinting(false);
}

void ResultsWindow::setPrinting(bool on) {
  printing_ = on;
  // Cleared at both ends, so that no old abort request reaches the next print.
  abort_ = false;
  printButton_->setText(on ? tr(kAbortCaption) : tr(kPrintCaption));
  closeButton_->setEnabled(!on);
  escape_->setEnabled(on);
}

// Reads the file afresh instead of taking the box's text, which may be cut, so the whole report
// prints. It ends with a message when the file cannot be read, the shared printer is in use,
// painting cannot begin or a page cannot be started.
void ResultsWindow::printFile() {
  std::string bytes;
  if (const int code = ReadWholeFile(reportPath_, bytes); code != 0) {
    return failPrint(FileErrorText(code));
  }
  const QStringList lines = ReportLines(QString::fromStdString(DecodeFileText(bytes)));
  QPrinter& printer = print_.printer;
  if (printer.paintingActive()) return failPrint(kPrinterError);  // another window prints
  printer.setDocName(windowTitle());
  QPainter painter;
  if (!painter.begin(&printer)) return failPrint(kPrinterError);
  painter.setFont(print_.font);
  const PageTurn turn{[&printer] { return printer.newPage(); },
                      [this] {
                        // Lets a waiting click on Abort Print or a press of Escape take effect
                        // before abort_ is read.
                        QApplication::processEvents();
                        return !abort_;
                      }};
  const PrintEnd end = PrintReport(painter, windowTitle(), lines, turn);
  // Ends the print before any message, so the shared printer is free while the box stands open. An
  // aborted print ends here too and says nothing.
  painter.end();
  if (end == PrintEnd::Failed) failPrint(kPrinterError);
}

void ResultsWindow::failPrint(const std::string& text) {
  messages_.Show(
      {text, state_.errorTitle + kPrintErrorMark, MessageIcon::Warning, MessageButtons::Ok});
}

void ResultsWindow::selectPrinter() { choosePrinter(); }

// True only when the user accepted the dialog and the printer is then valid. A cancel gives false
// silently; a printer in use or not valid is reported first.
bool ResultsWindow::choosePrinter() {
  QPrinter& printer = print_.printer;
  if (!printer.paintingActive()) {
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.isValid()) return true;
  }
  ReportDialogError(messages_, DialogKind::Printer, file_error::kDeviceIo, {});
  return false;
}

void ResultsWindow::selectFont() {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, print_.font, this);
  if (!chosen) return;
  // Only family, size, bold and italic are taken over; other effects picked in the dialog, such as
  // underline, do not reach the printed report.
  print_.font.setFamily(font.family());
  print_.font.setPointSizeF(font.pointSizeF());
  print_.font.setBold(font.bold());
  print_.font.setItalic(font.italic());
}

void ResultsWindow::closeWindow() {
  // In the frame the close goes to the child window that holds this one; in front of a dialog
  // there is no such host and the window closes itself.
  QWidget* host = qobject_cast<QMdiSubWindow*>(parentWidget());
  (host ? host : this)->close();
}

void ResultsWindow::copy() { QApplication::clipboard()->setText(SelectedText(*resultsBox_)); }

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The text box would copy by itself and, without a selection, leave the
  // clipboard as it was; the menu's command clears it.
  if (watched == resultsBox_ && event->type() == QEvent::ShortcutOverride &&
      IsCopyKey(static_cast<const QKeyEvent&>(*event))) {
    // Swallowed before the box can claim it, the override stays unaccepted, and the key goes on to
    // the Edit menu's Copy.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
  // A print in progress still reads this window's state at its page turns.
  if (printing_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  // The results table frees this window's slot on this signal, so a refused close must not send
  // it.
  emit closed();
}

}  // namespace corvane
