/*
 * Turns the tables from ComputeImpactTables into a saved matrix and one report section per
 * measure. ImpactRun computes first, then tests the matrix for finite values, checks the file
 * names, writes the matrix files and finally writes the reports. The matrix writer and the reports
 * read the same output options but mean different things by them, so MatrixFileOptions swaps the
 * choices for a limited scope. The helpers read the tables through t_, which is set early in Run
 * and must be set before they are called.
 */
#include "core/models/impact_multipliers.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/check_run_outputs.h"
#include "core/files/strip_extension.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/impact_tables.h"
#include "core/models/model_run.h"
#include "core/models/value_added_search.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

const char* const kSolutionTitle = "Impact Multipliers - Solution";

// The matrix writer reads its file types from the output options, whose
// text and print choices mean the reports in this run: while it writes, they
// say the text matrix and the WK1 files instead.
class MatrixFileOptions {
 public:
  // options_ refers to the live options while kept_ is a copy, taken before Choose changes them.
  // Making kept_ a reference as well would lose the values to restore.
  MatrixFileOptions(ProgramState& state, const MatrixFileChoice& files)
      : options_(state.outputOptions), kept_(state.outputOptions) {
    // The leading true selects the text matrix whatever the request says; the other types follow
    // the request.
    options_.Choose(true, files.wk1, files.csv, files.xlsx);
  }
  // Restoring in the destructor covers early returns and exceptions as well as the normal end of
  // the scope.
  ~MatrixFileOptions() { options_ = kept_; }
  // A copy would restore the options a second time, possibly after they had been changed again.
  MatrixFileOptions(const MatrixFileOptions&) = delete;
  MatrixFileOptions& operator=(const MatrixFileOptions&) = delete;

 private:
  OutputOptions& options_;
  OutputOptions kept_;
};

enum class Part { Direct, Indirect, TypeI, Induced, TypeII, RatioI, RatioII };

const char* PartLabel(Part part) {
  // The labels are looked up by the enumerator's number, so this list and Part must keep the same
  // order.
  constexpr const char* kLabels[] = {"DIRECT",  "INDIRECT", "TYPE I",  "INDUCED",
                                     "TYPE II", "RATIO I",  "RATIO II"};
  return kLabels[static_cast<int>(part)];
}

// A ratio to a direct coefficient of 0 is left 0, which the text report
// shows blank.
double PartValue(const ImpactTables& t, int j, int k, Part part) {
  const double direct = t.direct.at(j, k);
  const double first = t.typeI.at(j, k);
  // Without households typeII is not read, and 0 stands in. MeasureTable asks for the parts built
  // on it only when the model is closed.
  const double second = t.closed ? t.typeII.at(j, k) : 0;
  // With direct 0.2, type I 0.5 and type II 0.8, indirect is 0.3, induced 0.3, ratio I 2.5 and
  // ratio II 4. Both ratios divide by the direct coefficient, not by each other.
  switch (part) {
    case Part::Direct:
      return direct;
    case Part::Indirect:
      return first - direct;
    case Part::TypeI:
      return first;
    case Part::Induced:
      return second - first;
    case Part::TypeII:
      return second;
    case Part::RatioI:
      return direct == 0 ? 0 : first / direct;
    case Part::RatioII:
      return direct == 0 ? 0 : second / direct;
  }
  return 0;
}

class ImpactRun {
 public:
  ImpactRun(RunContext& context, const LabeledMatrix& m, const ImpactMultipliersRequest& q)
      : context_(context), m_(m), q_(q) {}

  const std::string& filedIn() const { return filedIn_; }

  std::optional<FiledReports> Run() {
    if (!SearchValueAdded(context_, m_, q_)) return std::nullopt;
    OrFailure<ImpactTables> tables = ComputeImpactTables(context_, m_, q_);
    if (!tables.ok()) return std::nullopt;
    // t_ points into the local variable tables, so it is valid only until Run returns. The members
    // below that use it must not be called afterwards.
    t_ = &tables.value();
    context_.progress.SetCaption("Saving the results...");
    LabeledMatrix matrix;
    try {
      matrix = ResultMatrix();
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    // Tested before the names are checked, so a result that cannot be filed ends the run before
    // the file checks begin.
    if (!ResultsAreFinite(context_, matrix)) return std::nullopt;
    const OrFailure<RunOutputs> names = CheckNames(matrix.columns());
    if (!names.ok()) return std::nullopt;
    {
      // The braces end the swap before WriteReports. If it lasted longer, the text choice would
      // read as true there and a text report would be written even when the user had not chosen
      // one.
      const MatrixFileOptions files(context_.state, q_.files);
      const auto saved =
          WriteMatrices(context_, {{&matrix, OutputName()}}, Inputs(), names.value().names);
      if (!saved.ok()) return std::nullopt;
    }
    return WriteReports();
  }

 private:
  const std::string& OutputName() const { return context_.state.outputOptions.name; }
  const InputFileList& Inputs() const { return context_.state.inputFileLists[0]; }

  // OUTPUT comes first, so measure c has its label at c - 1. This needs the measures in the tables
  // to be output followed by the effects in the order of the request.
  std::vector<std::string> MeasureLabels() const {
    std::vector<std::string> labels = {"OUTPUT"};
    for (const int row : q_.effects) labels.push_back(TrimBlanks(m_.rowLabel(row)));
    return labels;
  }

  LabeledMatrix ResultMatrix() const {
    const int n = t_->sectors;
    const int k = t_->measures;
    LabeledMatrix matrix(n, t_->closed ? 2 * k : k);
    const std::vector<std::string> labels = MeasureLabels();
    for (int j = 1; j <= n; ++j) {
      matrix.setRowLabel(j, m_.columnLabel(q_.Sector(j)));
      for (int c = 1; c <= k; ++c) {
        matrix.at(j, c) = t_->typeI.at(j, c);
        if (t_->closed) matrix.at(j, k + c) = t_->typeII.at(j, c);
      }
    }
    for (int c = 1; c <= k; ++c) {
      matrix.setColumnLabel(c, labels[static_cast<size_t>(c - 1)]);
      if (t_->closed) matrix.setColumnLabel(k + c, labels[static_cast<size_t>(c - 1)] + " II");
    }
    return matrix;
  }

  // Every file of the run, matrix files first, checked at once before any
  // is written; those the output checks of the run's start took are not
  // asked about again.
  OrFailure<RunOutputs> CheckNames(int columns) {
    const OutputOptions& options = context_.state.outputOptions;
    const std::string base = StripExtension(OutputName());
    std::vector<std::string> checked;
    // Read outside the swap, so these are the names implied by the user's own output choices, with
    // .txt and .prn standing for text and print.
    for (const auto& [chosen, extension] : {std::pair{options.xlsx, ".xlsx"},
                                            {options.csv, ".csv"},
                                            {options.print, ".prn"},
                                            {options.text, ".txt"}}) {
      if (chosen) checked.push_back(base + extension);
    }
    std::vector<std::string> names;
    {
      // The same swap as for the writing, so that the names listed here match the files the matrix
      // writer will produce.
      const MatrixFileOptions files(context_.state, q_.files);
      names = MatrixFileNames(context_.state, OutputName(), columns);
    }
    if (options.text) names.push_back(base + kImpactReportExtension);
    if (options.print) names.push_back(base + ".prn");
    // For the name "run" with text and print chosen and no further matrix types, names holds
    // run.txt, run.rpt and run.prn, and checked holds run.prn and run.txt. Only run.rpt is left to
    // ask about.
    std::erase_if(names, [&checked](const std::string& name) {
      return std::find(checked.begin(), checked.end(), name) != checked.end();
    });
    OrFailure<RunOutputs> result = CheckRunOutputs(context_, Inputs(), names, checked);
    if (!result.ok()) return result;
    RunOutputs all = result.value();
    // The names taken out above are put back, since the matrix writer is given the complete list
    // of the run's files.
    all.names.insert(all.names.end(), checked.begin(), checked.end());
    return all;
  }

  // The measure's line per sector: DIRECT, INDIRECT, TYPE I (INDUCED,
  // TYPE II), RATIO I (RATIO II).
  ReportTable MeasureTable(int k) const {
    // The order here is the order of the report's columns: 4 without households, 7 with them.
    std::vector<Part> parts = {Part::Direct, Part::Indirect, Part::TypeI};
    if (t_->closed) parts.insert(parts.end(), {Part::Induced, Part::TypeII});
    parts.push_back(Part::RatioI);
    if (t_->closed) parts.push_back(Part::RatioII);
    std::vector<std::string> columns;
    for (const Part part : parts) columns.push_back(PartLabel(part));
    // The lambda captures this pointer and a copy of parts, so the table does not depend on the
    // local vector. It still depends on the tables that Run holds.
    const ImpactTables* t = t_;
    return {[t, k, parts](int j, int c) {
              return PartValue(*t, j, k, parts[static_cast<size_t>(c - 1)]);
            },
            ColumnLabels(m_, q_.s1, t_->sectors), columns};
  }

  std::string Heading(const std::string& label) const { return UpperCase(label) + " MULTIPLIERS:"; }

  // The note under a table when some sectors have no gross output.
  std::string IdleNote() const {
    // Gives each idle sector by its position from 1 to n and its label, separated by commas. An
    // empty result tells WriteReports to leave the note out.
    if (t_->idle.empty()) return {};
    std::string list;
    for (const int j : t_->idle) {
      if (!list.empty()) list += ", ";
      list += std::to_string(j) + " " + TrimBlanks(m_.columnLabel(q_.Sector(j)));
    }
    return "No gross output, so every multiplier is 0: " + list;
  }

  std::optional<FiledReports> WriteReports() {
    const OutputOptions& options = context_.state.outputOptions;
    // Choosing no report is a success with empty names, not a failure; the matrix files are
    // already written.
    if (!options.text && !options.print) return FiledReports{};
    const std::string title = ImpactMultipliersTitle(t_->closed);
    const std::vector<std::string> inputs = ListedNames(Inputs());
    const std::vector<std::string> labels = MeasureLabels();
    std::vector<ReportTable> tables;
    for (int k = 1; k <= t_->measures; ++k) tables.push_back(MeasureTable(k));
    const std::string note = IdleNote();
    const std::optional<std::string> last = FileReports(
        context_, Inputs(), tables,
        [&](ReportFile& text) {
          text.Line(title);
          for (size_t k = 0; k < tables.size(); ++k) {
            // The blank line separates sections, so the first one goes without. The idle note is
            // repeated under each table because it holds for all the measures.
            if (k > 0) text.Line("");
            text.Line(Heading(labels[k]));
            WriteTextTable(text, tables[k]);
            if (!note.empty()) text.Line(note);
          }
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          print.Line(QuotedText(title));
          for (size_t k = 0; k < tables.size(); ++k) {
            if (k > 0) print.Record({});
            print.Record({Heading(labels[k])});
            WriteCommaTable(print, tables[k]);
            if (!note.empty()) print.Record({note});
          }
          WriteClosingRecords(print, inputs);
        },
        filedIn_, kImpactReportExtension);
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const ImpactMultipliersRequest& q_;
  // Null until Run has the tables; not owned.
  const ImpactTables* t_ = nullptr;
  std::string filedIn_;
};

}  // namespace

RunResult<FiledReports> RunImpactMultipliers(RunContext& context, const LabeledMatrix& workspace,
                                             const ImpactMultipliersRequest& request) {
  return RunModel<ImpactRun>(context, kSolutionTitle, workspace, request);
}

std::string ImpactMultipliersTitle(bool closed) {
  return closed ? "Impact multipliers, type I and type II (households endogenous)"
                : "Impact multipliers, type I (households exogenous)";
}

}  // namespace corvane
