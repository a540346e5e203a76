/*
 * Checks and runs an estimate of productivity change between the tables of two years.
 * CheckProductivity tests the user's selections and returns the control to focus.
 * EstimateProductivity passes an Estimate to SolveAndReport; its Run checks both years' data,
 * derives the quantities, computes the measures from them and writes the reports. Each stage
 * leaves its result in a member that later stages read, so their order is fixed, and SaveDetails
 * needs a Run that succeeded. Input list 1 holds the base year's files and list 2 the final
 * year's.
 */
#include "core/models/productivity.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/files/check_run_outputs.h"
#include "core/files/file_name_parts.h"
#include "core/files/run_input.h"
#include "core/files/strip_extension.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/model_run.h"
#include "core/models/productivity_measures.h"
#include "core/models/productivity_quantities.h"
#include "core/models/year_data_check.h"
#include "core/report/closing_lines.h"
#include "core/report/comma_table.h"
#include "core/report/report_table.h"
#include "core/report/text_table.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr const char* kSolutionTitle = "Productivity Change";

bool Holds(const std::vector<int>& role, int item) {
  return std::find(role.begin(), role.end(), item) != role.end();
}

// Hands `focus` back unchanged, so that a check can show its message and return in one statement.
std::optional<int> Refuse(RunContext& context, int focus, const std::string& text) {
  context.Show(text, MessageIcon::Warning);
  return focus;
}

// The first role left empty, in the order of the lists.
std::optional<int> CheckRolesChosen(const ProductivityRequest& q, RunContext& context) {
  // The position in this array is the list number returned as the focus, so the entries must stay
  // in the order of the lists 0 to 4. Rows are numbered from 1, and a gross output row below 1
  // means none was chosen.
  const std::pair<bool, const char*> roles[] = {
      {q.activities.empty(), "Select endogenous activity columns."},
      {q.valueAdded.empty(), "Select value added rows."},
      {q.factors.empty(), "Select primary factor rows."},
      {q.grossOutputRow < 1, "Select the gross output row."},
      {q.finalDemands.empty(), "Select the final demand columns."}};
  for (int list = 0; list < 5; ++list) {
    if (roles[list].first) return Refuse(context, list, roles[list].second);
  }
  return std::nullopt;
}

// The roles that one row or column must not share, as one message: the
// first row with two of the roles activity, value added and factor, or
// else the first column that is an activity and a final demand; and what
// the gross output row must not be.
std::string InconsistentSelections(const ProductivityRequest& q, const LabeledMatrix& table) {
  std::string message;
  for (int r = 1; r <= table.rows(); ++r) {
    const bool activity = Holds(q.activities, r);
    const bool valueAdded = Holds(q.valueAdded, r);
    const bool factor = Holds(q.factors, r);
    // The flags add up as 0 or 1 each, so a row with one role or none is passed over. A row that
    // is activity, value added and factor at once sums to 3 and gets all three sentences below.
    if (activity + valueAdded + factor < 2) continue;
    message = "Inconsistent selections: " + table.rowLabel(r);
    if (activity && valueAdded) {
      message += " cannot be both an endogenous production activity and a value added account. ";
    }
    if (activity && factor) message += " cannot be a production activity and a real factor input. ";
    if (valueAdded && factor) {
      message +=
          " cannot be both the real value of a factor and the physical quantity of a factor. ";
    }
    // One row is enough for the message; later rows with a conflict come up when the user tries
    // again.
    break;
  }
  for (int c = 1; c <= table.columns(); ++c) {
    if (!Holds(q.activities, c) || !Holds(q.finalDemands, c)) continue;
    message = "Inconsistent selections: " + table.columnLabel(c) +
              " cannot be both an endogenous production activity and an exogenous final demand. ";
    break;
  }
  const int g = q.grossOutputRow;
  // These sentences are appended, so they follow a conflict found above or stand alone. An empty
  // message at the end means that the selections agree.
  if (Holds(q.activities, g)) message += "Gross Output cannot be an endogenous activity. ";
  if (Holds(q.valueAdded, g)) message += "Gross Output cannot be a value added category. ";
  if (Holds(q.factors, g))
    message += "Gross Output cannot be a physical measure of primary input. ";
  return message;
}

// One estimate, from the data checks to the saved details. It keeps references to the context,
// both tables and the request, so these must outlive it.
class Estimate {
 public:
  Estimate(RunContext& context, const LabeledMatrix& year0, const LabeledMatrix& year1,
           const ProductivityRequest& q)
      : context_(context), year0_(year0), year1_(year1), q_(q) {}

  // The reports written by a solved run, for its closing message.
  const std::string& filedIn() const { return filedIn_; }

  // Returns nothing as soon as one stage fails. The final year's data are looked at only after the
  // base year's have passed.
  std::optional<FiledReports> Run() {
    if (!CheckYearData(context_, year0_, q_, q_.year0) ||
        !CheckYearData(context_, year1_, q_, q_.year1)) {
      return std::nullopt;
    }
    quantities_ = PrepareProductivity(context_, year0_, year1_, q_);
    if (!quantities_) return std::nullopt;
    tables_ = MeasureProductivity(context_, *quantities_, q_);
    if (!tables_) return std::nullopt;
    // Comes after the measures because the file names depend on the number of activities in
    // quantities_. A refusal here ends the run with no report written.
    if (q_.saveDetails && !CheckDetailsNames()) return std::nullopt;
    context_.progress.SetCaption("Saving the results...");
    return WriteReports();
  }

  // The second year's files: the last the run read, which no output replaces.
  const InputFileList& SecondYearFiles() const { return context_.state.inputFileLists[2]; }

  // The averaged price-weighted Leontief matrix with the final demand
  // weights in a last column "Beta", saved under the details name, whose
  // files were checked before the reports were written.
  void SaveDetails() {
    // quantities_ and tables_ are used without a test, which holds only after Run has returned
    // reports.
    const int n = quantities_->n;
    LabeledMatrix details;
    try {
      details.Allocate(n, n + 1);
    } catch (const std::bad_alloc&) {
      // The reports are already written at this point, so a lack of memory costs the details
      // matrix alone and the run keeps its result.
      ReportNoMemory(context_, MessageIcon::Warning);
      return;
    }
    for (int j = 1; j <= n; ++j) {
      // The names are counted from 0 and the matrix from 1, hence j - 1; beta below is indexed by
      // the activity number itself.
      const std::string& name = quantities_->activityNames[static_cast<size_t>(j - 1)];
      details.setRowLabel(j, name);
      details.setColumnLabel(j, name);
      for (int i = 1; i <= n; ++i) details.at(j, i) = tables_->meanWeighted.at(j, i);
      details.at(j, n + 1) = quantities_->beta[static_cast<size_t>(j)];
    }
    details.setColumnLabel(n + 1, "Beta");
    // Checked on the filled matrix, Beta column included; when the check fails, no details file is
    // written.
    if (!ResultsAreFinite(context_, details)) return;
    WriteMatrices(context_, {{&details, DetailsBaseName()}}, SecondYearFiles(), detailsNames_);
  }

 private:
  // Both the check before the reports and the save after them build the name here. They agree as
  // long as the output name is the same at both moments.
  std::string DetailsBaseName() const {
    return DetailsName(context_.state.outputOptions.name, q_.year0, q_.year1);
  }

  // The details file is named by the run, not by the user: before anything
  // is written, its files get the checks of the output name, none may be a
  // file of either year or one of the reports.
  bool CheckDetailsNames() {
    const OutputOptions& options = context_.state.outputOptions;
    // The reports share the output name without its extension. Just the kinds the user chose are
    // listed, since the others will not be written.
    const std::string base = StripExtension(options.name);
    std::vector<std::string> reports;
    if (options.text) reports.push_back(base + ".txt");
    if (options.print) reports.push_back(base + ".prn");
    // The width n + 1 must match the matrix that SaveDetails allocates: 3 activities give 4
    // columns, the last being Beta.
    const std::vector<std::string> names =
        MatrixFileNames(context_.state, DetailsBaseName(), quantities_->n + 1);
    // The base year's files are compared here because CheckRunOutputs below is given the second
    // year's files alone.
    for (const std::string& name : names) {
      if (RefuseRunInput(context_, context_.state.inputFileLists[1], name)) return false;
    }
    const OrFailure<RunOutputs> checked =
        CheckRunOutputs(context_, SecondYearFiles(), names, reports, NameUse::OutputBeside);
    // Kept for SaveDetails, which passes these checked names to the writer. After a refusal the
    // member stays as it was.
    if (checked.ok()) detailsNames_ = checked.value().names;
    return checked.ok();
  }

  std::string Heading(const std::string& subject) const {
    return subject + " FROM" + YearText(q_.year0) + " TO" + YearText(q_.year1);
  }

  // The table reads `values` through a reference when it is written, so the matrix must live until
  // then. The matrices in tables_ do, as members of this object.
  static ReportTable Table(const Matrix& values, const std::vector<std::string>& lines,
                           const std::vector<std::string>& columns) {
    return {[&values](int i, int j) { return values.at(i, j); }, lines, columns};
  }

  std::optional<FiledReports> WriteReports() {
    // The labels must match the lines of the measure tables: n activities, then the simple average
    // in line n + 1 and the weighted one in line n + 2. With 3 activities there are 5 labels.
    std::vector<std::string> lines = quantities_->activityNames;
    lines.push_back(FixedLabel("Simple average"));
    lines.push_back(FixedLabel("Weighted average"));
    const ReportTable measures =
        Table(tables_->measures, lines,
              {FixedLabel("Inter-industry"), FixedLabel("Sectoral"), FixedLabel("Value Added")});
    const ReportTable factors = Table(tables_->factorChange, lines, quantities_->factorNames);
    const ReportTable prices =
        Table(tables_->prices, lines,
              {FixedLabel(YearText(q_.year0) + " Prices"),
               FixedLabel(YearText(q_.year1) + " Prices"), FixedLabel("Avg Prices")});
    const std::string first = Heading("MULTI-FACTOR PRODUCTIVITY CHANGE");
    const std::string second = Heading("INTER-INDUSTRY FACTOR PRODUCTIVITY CHANGE");
    const std::string third = Heading("PRICE CHANGE");
    // The final year's files first, then the base year's.
    std::vector<std::string> inputs = ListedNames(context_.state.inputFileLists[2]);
    for (const std::string& name : ListedNames(context_.state.inputFileLists[1])) {
      inputs.push_back(name);
    }
    // Both writers put out the same three tables in the same order, with the source files at the
    // end. They capture local tables and headings by reference, so those must stay alive during
    // this call.
    const std::optional<std::string> last = FileReports(
        context_, SecondYearFiles(), {measures, factors, prices},
        [&](ReportFile& text) {
          text.Line(first);
          WriteTextTable(text, measures);
          text.Line(second);
          WriteTextTable(text, factors);
          text.Line(third);
          WriteTextTable(text, prices);
          WriteClosingLines(text, inputs);
        },
        [&](ReportFile& print) {
          print.Record({first, std::string()});
          WriteCommaTable(print, measures);
          print.Record({second, std::string()});
          WriteCommaTable(print, factors);
          print.Record({third});
          WriteCommaTable(print, prices);
          WriteClosingRecords(print, inputs);
        },
        filedIn_);
    // Without a result from FileReports the run counts as failed, and EstimateProductivity then
    // skips the details.
    if (!last) return std::nullopt;
    return FiledReports{filedIn_, *last};
  }

  RunContext& context_;
  const LabeledMatrix& year0_;
  const LabeledMatrix& year1_;
  const ProductivityRequest& q_;
  // Empty until Run sets them, quantities_ first, because the measures are computed from it.
  std::optional<ProductivityQuantities> quantities_;
  std::optional<ProductivityTables> tables_;
  // Filled by CheckDetailsNames, so it stays empty when the request does not ask for details.
  std::vector<std::string> detailsNames_;
  std::string filedIn_;
};

}  // namespace

std::optional<int> CheckProductivity(const ProductivityRequest& q, const LabeledMatrix& table,
                                     RunContext& context) {
  // An empty list is refused here as well, which also makes the call of back() below valid.
  if (q.activities.size() < 2) {
    return Refuse(context, kActivityList, "A one sector model is not accepted.");
  }
  if (const std::optional<int> focus = CheckRolesChosen(q, context)) return focus;
  // Activity k is both column k and row k.
  if (q.activities.back() > table.rows()) {
    // Only the last number is compared with the row count, which covers the whole list as long as
    // it ascends. With 10 rows, a last activity 12 is refused.
    return Refuse(context, kActivityList,
                  "Activity " + std::to_string(q.activities.back()) +
                      " has no row of the same number: every activity column needs its row.");
  }
  if (q.priceColumn < 1) {
    return Refuse(context, kPriceColumnChoice, "You have not selected a factor price column.");
  }
  // An activity's column holds its purchases, not the prices of the factors.
  if (Holds(q.activities, q.priceColumn)) {
    return Refuse(context, kPriceColumnChoice,
                  "Inconsistent selections: " + table.columnLabel(q.priceColumn) +
                      " cannot be both an endogenous production activity and the factor price "
                      "column.");
  }
  // Runs after the roles are known to be filled, so the gross output row is at least 1 here. The
  // message may concern several lists, and no single control takes the focus.
  if (const std::string message = InconsistentSelections(q, table); !message.empty()) {
    return Refuse(context, -1, message);
  }
  // Equal years are refused too, since the measures are divided by the span of the request.
  if (q.year0 >= q.year1) {
    return Refuse(context, kFinalYearBox, "The final year must be after the base year.");
  }
  return std::nullopt;
}

RunResult<FiledReports> EstimateProductivity(RunContext& context, const LabeledMatrix& year0,
                                             const LabeledMatrix& year1,
                                             const ProductivityRequest& request) {
  // One request supplies the row and column numbers for both tables, so their sizes must agree. A
  // mismatch is a caller's error: it is thrown before RecordFailure is entered, not shown as a
  // message.
  if (year0.rows() != year1.rows() || year0.columns() != year1.columns()) {
    throw std::invalid_argument("the tables of both years must have the same size");
  }
  return RecordFailure(context, [&](RunContext& run) {
    Estimate estimate(run, year0, year1, request);
    std::optional<FiledReports> filed = SolveAndReport(run, estimate, kSolutionTitle);
    // Details follow only when the reports were filed. SaveDetails returns nothing, so an early
    // return there leaves `filed` as it is.
    if (filed && request.saveDetails) {
      RunScope scope(run);
      estimate.SaveDetails();
    }
    return filed;
  });
}

// Only the folder of the output name is kept, so two outputs in one folder with the same years
// share this name. Years a century apart look alike: 1900 and 2000 both give 00.
std::string DetailsName(const std::string& outputName, int year0, int year1) {
  const auto lastTwo = [](int year) { return LastCharacters(std::to_string(year), 2); };
  return FolderPart(outputName) + "S_" + lastTwo(year0) + "_" + lastTwo(year1) + "B";
}

}  // namespace corvane
