#pragma once
#include <QMainWindow>
#include <QString>
#include <QTextBrowser>

namespace corvane {

// The program's help viewer: the HTML help file in a browser window with
// back, forward and contents, and a page on how to use the viewer itself.
class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(QString helpFile, QWidget* parent = nullptr);

  // The help file's first page; only offered when the file was found.
  void ShowContents();
  // A topic of the help file, by its anchor name ("io-activity-model"), at
  // the top of the window.
  void ShowTopic(const QString& anchor);
  void ShowHelpOnHelp();

  QTextBrowser* browser() const { return browser_; }

 private:
  void Present();

  QString helpFile_;
  QTextBrowser* browser_;
};

}  // namespace corvane
