/*
 * Shows the manual, a local HTML file, in a text browser with its own history, and a built-in page
 * about the viewer itself. Callers ask for the contents, a topic or that page; each request loads
 * the browser and brings the window forward. With an empty file name the built-in page still
 * works, and the Contents button is disabled.
 */
#include "gui/shell/help_window.h"

#include <QAction>
#include <QTextFrame>
#include <QToolBar>
#include <QUrl>

namespace corvane {
namespace {

constexpr const char* kHelpOnHelp = R"(<h1>Using the help window</h1>
<p>The help window shows Corvane's manual. Underlined words are links: click one to go to its
topic.</p>
<ul>
<li><b>Back</b> (Alt+Left) returns to the page you came from; <b>Forward</b> (Alt+Right) goes
the other way.</li>
<li><b>Contents</b> goes to the first page of the manual, which lists every topic.</li>
<li>Page Up, Page Down, Home and End move through a long page; Ctrl+C copies selected text,
for instance a sample command or a table layout.</li>
<li>Ctrl+F1 in the main window opens the contents at any time; the window stays open beside
your work until you close it.</li>
</ul>)";

}  // namespace

HelpWindow::HelpWindow(QString helpFile, QWidget* parent)
    : QMainWindow(parent), helpFile_(std::move(helpFile)), browser_(new QTextBrowser(this)) {
  setObjectName("Help");
  setWindowTitle("Corvane Help");
  browser_->setOpenExternalLinks(true);
  setCentralWidget(browser_);
  QToolBar* bar = addToolBar("Navigation");
  bar->setMovable(false);
  QAction* back = bar->addAction("Back", browser_, &QTextBrowser::backward);
  back->setShortcut(QKeySequence::Back);
  QAction* forward = bar->addAction("Forward", browser_, &QTextBrowser::forward);
  forward->setShortcut(QKeySequence::Forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  // The browser's signals report changes in its history; none has come yet, so both buttons start
  // disabled by hand.
  back->setEnabled(false);
  forward->setEnabled(false);
  QAction* contents = bar->addAction("Contents", this, &HelpWindow::ShowContents);
  contents->setEnabled(!helpFile_.isEmpty());
  resize(820, 680);
}

void HelpWindow::ShowContents() {
  browser_->setSource(QUrl::fromLocalFile(helpFile_));
  Present();
}

// The window shows first, so that the page is laid out at its size; the
// page ends in a margin of one screenful, so that even the last topic can
// start at the top of the window.
void HelpWindow::ShowTopic(const QString& anchor) {
  Present();
  QUrl url = QUrl::fromLocalFile(helpFile_);
  url.setFragment(anchor);
  browser_->setSource(url);
  QTextFrame* page = browser_->document()->rootFrame();
  QTextFrameFormat format = page->frameFormat();
  format.setBottomMargin(browser_->viewport()->height());
  page->setFrameFormat(format);
  // Loading the address already scrolled once, but before the margin was set. If the last topic
  // were 100 pixels tall in a view of 600, that scroll could stop 500 short; with 600 of margin
  // this one can put the topic at the top.
  browser_->scrollToAnchor(anchor);
}

void HelpWindow::ShowHelpOnHelp() {
  browser_->setHtml(kHelpOnHelp);
  Present();
}

void HelpWindow::Present() {
  show();
  // show alone can leave an already open window behind the others.
  raise();
  activateWindow();
}

}  // namespace corvane
