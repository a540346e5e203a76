#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/files/recover_output_error.h"
#include "core/ports/run_context.h"
#include "core/report/report_file.h"

namespace corvane {

// One run's pair of report files under an output base name: the text report
// (".txt", when the output options' text flag is on) and the print report
// (".prn", when their print flag is on).
//
// A model hands over two functions that write the whole of each report
// from its first line; Write calls them in turn, text report first, each
// on a freshly opened file, and the two are committed together. A file
// error is not reported by the writers: both files are dropped (what they
// replace stays as it was), the recovery gets the failing file's name and
// decides. While it asks to write again (perhaps
// under a new name), both reports are written again from the start.
class ResultReport {
 public:
  using Writer = std::function<void(ReportFile&)>;
  // Called with the error code and the name of the failing file, which it
  // may change to the name to write again under.
  using ErrorRecovery = std::function<Recovery(RunContext&, int code, std::string& name)>;

  // `name`: the output name, whose extension the reports replace; `inputs`:
  // the files the run read, which no report may replace.
  ResultReport(RunContext& context, const std::string& name, const InputFileList& inputs);
  ResultReport(RunContext& context, const std::string& name, const InputFileList& inputs,
               ErrorRecovery recovery);

  // The text report's extension instead of ".txt", for a run whose text
  // matrix file takes that name.
  void SetTextExtension(std::string extension) { textExtension_ = std::move(extension); }

  // True when every chosen report was written (ReportPath then names the
  // text report, else the print report); false when the user gave up after
  // a file error, or when a report would replace one of the run's input
  // files (the failure was reported).
  bool Write(const Writer& writeText, const Writer& writePrint);

  // The names of the reports written, for the closing message: the text
  // report's name and a carriage return, then the print report's name.
  std::string FileList() const;
  // The name of the report written last ("" when none was chosen).
  const std::string& LastName() const;

 private:
  // 0, the error code of the report that failed, or -1 when a report
  // would replace an input (reported).
  int WriteOnce(const Writer& writeText, const Writer& writePrint);
  void WriteFile(OutputSet& set, const std::string& name, const Writer& writer);

  RunContext& context_;
  std::string name_;  // what a recovery made of the output name
  const InputFileList& inputs_;
  ErrorRecovery recovery_;
  std::string textExtension_ = ".txt";
  std::string stamp_;
  std::string textName_;
  std::string printName_;
};

}  // namespace corvane
