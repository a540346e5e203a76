#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "core/values/task_code.h"
#include "gui/shell/corvane_shell.h"
#include "tests/gui/dialogs/while_shown.h"
#include "tests/support/test_context.h"

namespace {

using corvane::testing::RecordingMessages;
using corvane::testing::TempFolder;

// The top of the block that holds `anchor`, or -1 when the page has none.
qreal AnchorTop(const QTextBrowser& browser, const QString& anchor) {
  const QTextDocument* page = browser.document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      if (part.fragment().charFormat().anchorNames().contains(anchor)) {
        return page->documentLayout()->blockBoundingRect(block).top();
      }
    }
  }
  return -1;
}

// The program started on its own help file.
struct Started {
  Started() {
    std::filesystem::create_directories(folder.path() / "share/corvane/help");
    std::filesystem::copy_file(CORVANE_SOURCE_DIR "/data/help/corvane.html",
                               folder.File("share/corvane/help/corvane.html"));
    shell.Start({folder.File("bin"), folder.path().string(), ""});
  }

  TempFolder folder;
  RecordingMessages messages;
  corvane::CorvaneShell shell{&messages};
};

}  // namespace

class HelpTopicsTest : public QObject {
  Q_OBJECT

 private slots:
  // F1 in a dialog shows the dialog's own topic, its heading at the top of
  // the help window, even for a topic near the end of the file.
  void f1InADialogOpensItsTopicAtTheTop() {
    struct Case {
      const char* what;
      std::function<QDialog*(corvane::CorvaneShell&)> dialog;
      std::function<void(corvane::CorvaneShell&)> open;
      const char* topic;
    };
    const Case cases[] = {
        {"RAS", [](corvane::CorvaneShell& s) { return s.ras(); },
         [](corvane::CorvaneShell& s) { s.ras()->Open(); }, "ras-adjustment"},
        {"technology", [](corvane::CorvaneShell& s) { return s.technology(); },
         [](corvane::CorvaneShell& s) { s.technology()->Open(); }, "production-technology"},
        {"options",
         [](corvane::CorvaneShell& s) { return s.main()->findChild<QDialog*>("Options"); },
         [](corvane::CorvaneShell& s) {
           for (QMenu* menu : s.main()->Menus()) {
             for (QAction* entry : menu->actions()) {
               if (entry->text() == "&Options...") entry->trigger();
             }
           }
         },
         "options"},
    };
    for (const Case& c : cases) {
      Started t;
      bool asked = false;
      QTimer poll;
      poll.callOnTimeout([&] {
        QDialog* dialog = c.dialog(t.shell);
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll.stop();
        corvane::testing::StepsWhenActive(*dialog, [&] {
          QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
          asked = true;
        });
      });
      poll.start(10);
      c.open(t.shell);
      QVERIFY2(asked, c.what);
      corvane::HelpWindow* help = t.shell.help();
      QVERIFY2(help->isVisible(), c.what);
      QTextBrowser* browser = help->browser();
      const qreal top = AnchorTop(*browser, c.topic);
      QVERIFY2(top >= 0, c.topic);
      QVERIFY2(qAbs(browser->verticalScrollBar()->value() - top) < 2, c.topic);
    }
  }

  // Every topic a dialog asks for is in the help file, so that F1 never
  // lands at the top of the contents instead.
  void theTopicsOfTheDialogsAreInTheHelpFile() {
    Started t;
    t.shell.help()->ShowContents();
    const QTextBrowser& browser = *t.shell.help()->browser();
    for (const char* topic :
         {"main-window", "options", "io-activity-model", "io-price-model", "sam-model",
          "sam-price-model", "production-technology", "balanced-tables", "final-demand-leakage",
          "ras-adjustment", "productivity-change", "table-layout", "results", "limits"}) {
      QVERIFY2(AnchorTop(browser, topic) >= 0, topic);
    }
  }
};

QTEST_MAIN(HelpTopicsTest)
#include "help_topics_test.moc"
