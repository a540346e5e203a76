#pragma once
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include "core/ports/messages.h"
#include "core/values/program_state.h"
#include "gui/results/print_settings.h"
#include "gui/results/results_window.h"
#include "gui/shell/frame_window.h"

namespace corvane {

// The slots of the results windows: one per window ever opened since the
// last time none was open, each either holding an open window or closed and
// free for the next one. Owned by the application; every model that shows a
// report asks it for a slot and opens the window there.
class ResultsTable : public QObject {
  Q_OBJECT

 public:
  ResultsTable(FrameWindow& frame, ProgramState& state, Messages& messages,
               QObject* parent = nullptr);

  // The slot for the next results window: slot 0 of a fresh table when no
  // window is open, else the lowest closed slot, else one more slot. The
  // slot counts as open from here on.
  int AllocateResultsSlot();

  // Opens the window of `slot` on the report named by ReportPath, titled
  // `captionBeforeName` followed by that name, centred in the frame. While a
  // modal dialog is open (the model dialog whose run wrote the report) the
  // window stands in front of it, on its own, and joins the frame when the
  // dialog closes. Returns null (the slot closed again) when the report
  // cannot be read; the reason was shown.
  ResultsWindow* Open(int slot, const std::string& captionBeforeName);

  // Before a run with output to the screen: with eight or more results
  // windows open the screen output is switched off, and the user told why.
  void ScreenCheck();

  // The number of open results windows less one (-1 when none is open).
  int count() const;
  ResultsWindow* window(int slot) const;
  PrintSettings& printSettings() { return print_; }

 signals:
  void helpRequested(const QString& topic);
  void aboutRequested();

 private:
  struct Slot {
    QPointer<ResultsWindow> window;
    bool closed = true;
  };
  void markClosed(int slot, const ResultsWindow* window);
  void ShowInFrame(ResultsWindow* window);
  void ShowInFrontOf(QDialog* dialog, ResultsWindow* window);

  FrameWindow& frame_;
  ProgramState& state_;
  Messages& messages_;
  PrintSettings print_;
  std::vector<Slot> slots_;
};

}  // namespace corvane
