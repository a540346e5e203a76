/*
 * Carries a linkages request through to its filed results: the value added search, the measures,
 * the saved matrix, then the text and print reports. A step that fails ends the run with an empty
 * optional, so no report is written unless the matrix was saved. The matrix and both reports read
 * one set of measures through t_, which is why they cannot differ in their values.
 */
#include "core/models/linkages.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/models/io_table_checks.h"
#include "core/models/linkage_measures.h"
#include "core/models/model_run.h"
#include "core/models/value_added_search.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

const char* const kSolutionTitle = "Linkages and Key Sectors - Solution";
const char* const kMeasuresHeading = "LINKAGES AND KEY SECTORS:";
const char* const kRankingHeading = "SECTORS BY NORMALISED BACKWARD LINKAGE:";

class LinkagesRun {
 public:
  LinkagesRun(RunContext& context, const LabeledMatrix& m, const LinkagesRequest& q)
      : context_(context), m_(m), q_(q) {}

  const std::string& filedIn() const { return filedIn_; }

  std::optional<FiledReports> Run() {
    if (!SearchValueAdded(context_, m_, q_)) return std::nullopt;
    OrFailure<LinkageMeasures> measures = ComputeLinkageMeasures(context_, m_, q_);
    if (!measures.ok()) return std::nullopt;
    // t_ points into the local `measures`, so it is valid until Run returns; the helpers that read
    // it must be called from here on and within Run.
    t_ = &measures.value();
    context_.progress.SetCaption("Saving the results...");
    LabeledMatrix matrix;
    // The result matrix is a second copy of the table with labels, and running out of memory for
    // it ends the run before anything is saved.
    try {
      matrix = ResultMatrix();
    } catch (const std::bad_alloc&) {
      ReportNoMemory(context_);
      return std::nullopt;
    }
    if (!SaveMatrixRun(context_, q_.files, matrix)) return std::nullopt;
    return WriteReports();
  }

 private:
  const InputFileList& Inputs() const { return context_.state.inputFileLists[0]; }
  int Sectors() const { return q_.sectors(); }

  LabeledMatrix ResultMatrix() const {
    const int columns = static_cast<int>(kLinkageColumns.size());
    LabeledMatrix matrix(Sectors(), columns);
    for (int j = 1; j <= Sectors(); ++j) {
      matrix.setRowLabel(j, m_.columnLabel(q_.Sector(j)));
      for (int c = 1; c <= columns; ++c) matrix.at(j, c) = t_->values.at(j, c);
    }
    for (int c = 1; c <= columns; ++c) {
      // Measures count from 1 and the name array from 0, so column 1 takes name 0.
      matrix.setColumnLabel(c, kLinkageColumns[static_cast<size_t>(c - 1)]);
    }
    return matrix;
  }

  // Line i of the table is sector order[i - 1].
  ReportTable MeasureTable(const std::vector<int>& order) const {
    std::vector<std::string> lines;
    for (const int j : order) lines.push_back(m_.columnLabel(q_.Sector(j)));
    const LinkageMeasures* t = t_;
    return {[t, order](int i, int c) { return t->values.at(order[static_cast<size_t>(i - 1)], c); },
            lines, std::vector<std::string>(kLinkageColumns.begin(), kLinkageColumns.end())};
  }

  // The sectors from the highest normalised backward linkage down; ties
  // keep the table's order.
  std::vector<int> Ranking() const {
    std::vector<int> order(static_cast<size_t>(Sectors()));
    std::iota(order.begin(), order.end(), 1);
    // The comparison must stay strict for equal norms to count as ties: norms 0.9, 1.2, 0.9 rank
    // as sectors 2, 1, 3.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
      return t_->values.at(a, kBackwardNorm) > t_->values.at(b, kBackwardNorm);
    });
    return order;
  }

  std::string SectorList(const std::vector<int>& sectors) const {
    std::string list;
    for (const int j : sectors) {
      if (!list.empty()) list += ", ";
      // The number is the position within the sector block, not the workspace number: with s1 = 4,
      // sector 2 is listed as 2 with the label of column 5.
      list += std::to_string(j) + " " + TrimBlanks(m_.columnLabel(q_.Sector(j)));
    }
    return list;
  }

  // The notes under the first table on sectors without a total.
  std::vector<std::string> Notes() const {
    // Each note appears just when its list has sectors, so a table with complete totals gets no
    // note lines.
    std::vector<std::string> notes;
    if (!t_->noInputs.empty()) {
      notes.push_back("No column total, so the column of A is 0: " + SectorList(t_->noInputs));
    }
    if (!t_->noSales.empty()) {
      notes.push_back("No row total, so the row of B is 0: " + SectorList(t_->noSales));
    }
    return notes;
  }

  std::optional<FiledReports> WriteReports() {
    const OutputOptions& options = context_.state.outputOptions;
    // With neither report chosen the run still succeeds, as the matrix is already saved; an empty
    // FiledReports says so, where nullopt would mean failure.
    if (!options.text && !options.print) return FiledReports{};
    const std::string title = LinkagesTitle();
    const std::vector<std::string> inputs = ListedNames(Inputs());
    std::vector<int> inOrder(static_cast<size_t>(Sectors()));
    std::iota(inOrder.begin(), inOrder.end(), 1);
    // Both writers below take table 0 as the sectors in table order and table 1 as the ranking, so
    // the order of these two entries matters.
    const std::vector<ReportTable> tables = {MeasureTable(inOrder), MeasureTable(Ranking())};
    const std::vector<std::string> notes = Notes();
    const std::optional<std::string> last = FileReports(
        context_, Inputs(), tables,
        [&](ReportFile& text) {
          text.Line(title);
          text.Line(kMeasuresHeading);
          WriteTextTable(text, tables[0]);
          for (const std::string& note : notes) text.Line(note);
          text.Line("");
          text.Line(kRankingHeading);
          WriteTextTable(text, tables[1]);
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          print.Line(QuotedText(title));
          print.Record({kMeasuresHeading});
          WriteCommaTable(print, tables[0]);
          for (const std::string& note : notes) print.Record({note});
          print.Record({});
          print.Record({kRankingHeading});
          WriteCommaTable(print, tables[1]);
          WriteClosingRecords(print, inputs);
        },
        filedIn_, kMatrixRunReportExtension);
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& m_;
  const LinkagesRequest& q_;
  // Null until the measures are computed, and read without a check by the table, ranking and note
  // helpers.
  const LinkageMeasures* t_ = nullptr;
  std::string filedIn_;
};

}  // namespace

LinkagesRequest LinkagesRequest::From(const AccountSelection& selection, MatrixFileChoice files) {
  LinkagesRequest q;
  // Assigns the base part alone, since the base From returns blocks without a file choice; `files`
  // is filled in separately.
  static_cast<IOTableBlocks&>(q) = IOTableBlocks::From(selection);
  q.files = files;
  return q;
}

std::optional<int> CheckLinkages(const LinkagesRequest& request, RunContext& context) {
  // The file choice plays no part in the checks; the blocks alone decide.
  return CheckIOTableBlocks(request.Lists(), context);
}

RunResult<FiledReports> RunLinkages(RunContext& context, const LabeledMatrix& workspace,
                                    const LinkagesRequest& request) {
  return RunModel<LinkagesRun>(context, kSolutionTitle, workspace, request);
}

std::string LinkagesTitle() { return "Linkages and key sectors"; }

}  // namespace corvane
