#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/files/output_set.h"
#include "core/ports/progress.h"

namespace corvane {

// A field of a print-form record: a text (written quoted) or a number
// (written in the general form without blanks).
using PrintField = std::variant<std::string, double>;

// text in double quotes; a double quote inside it is doubled, so that a
// spreadsheet reads the field back whole.
std::string QuotedText(std::string_view text);

// One report file being written, with both line disciplines:
// - the text discipline builds a line from items and moves to columns
//   (Tab, print zones); columns count characters from 1;
// - the print discipline writes records of comma-separated fields.
// Every line ends with CR LF. Writing goes through a file of an OutputSet,
// so the file it replaces survives a failure; after a file error further
// writes do nothing and the set's Commit returns the error code.
class ReportFile {
 public:
  // stamp: the date and time for the closing line, fixed for one writing.
  ReportFile(Progress& progress, std::string stamp);

  // Opens the next file of a run's set, committed with the set; returns 0
  // or a file error code. Nothing may be written before it.
  int Open(OutputSet& set, const std::string& name);

  const std::string& name() const { return name_; }
  const std::string& stamp() const { return stamp_; }
  Progress& progress() { return progress_; }

  // Text discipline.
  void Item(std::string_view text);
  // A blank or "-", the general form of value and a blank.
  void Number(double value);
  // Moves to column n (n below 1 counts as 1); when the position is
  // already past it, ends the line and pads the new line to column n.
  void Tab(int column);
  // Moves to the start of the next 14-column print zone (1, 15, 29, ...).
  void Zone();
  void EndLine();
  // Item(text), then EndLine.
  void Line(std::string_view text);

  // Print discipline: the fields separated by commas and the line end;
  // no fields give an empty line.
  void Record(const std::vector<PrintField>& fields);

  // The column the next character goes to.
  int column() const { return column_; }

 private:
  Progress& progress_;
  std::string stamp_;
  std::string name_;
  OutputFile* file_ = nullptr;
  int column_ = 1;
};

}  // namespace corvane
