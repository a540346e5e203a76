/*
 * Converts a Make matrix (industries by commodities) and a Use matrix into a symmetric table,
 * industry by industry or commodity by commodity, and saves it. CheckTechnologyRequest vets sizes
 * and files; RunTechnology then reads both matrices, has the caller describe the blocks of the Use
 * matrix and hands everything to Conversion. ConvertAndSave joins at that last step with matrices
 * already in memory. Conversion first derives the commodity outputs and the technology matrix, and
 * both kinds of table are built from these, so its steps depend on their order.
 */
#include "core/models/production_technology.h"

#include <new>
#include <vector>

#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/io_table_blocks.h"
#include "core/models/model_request.h"
#include "core/models/model_run.h"
#include "core/models/use_matrix_description.h"
#include "core/models/value_added_search.h"
#include "core/numeric/lu_decomposition.h"
#include "core/numeric/matrix_product.h"
#include "core/system/problem_size.h"
#include "core/values/label_text.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

// Builds a failure from the way the run ended, the control to focus, if any, and whether the user
// had already agreed to the industry assumption.
TechnologyRun Ended(RunEnd end, std::optional<TechnologyField> focus = std::nullopt,
                    bool industryAssumed = false) {
  return TechnologyFailure{ToolFailure::Ended(end), industryAssumed, focus};
}

constexpr const char* kNotSquare =
    "The Make matrix is not square.  The commodity technology assumption cannot be "
    "implemented.  The industry technology assumption can be implemented.\r"
    "Go ahead under the industry technology assumption?";

std::optional<TechnologyField> Refuse(RunContext& context, const std::string& text,
                                      TechnologyField field) {
  RefuseRequest(context, text);
  return field;
}

// Translates the field of the shared file checks into this dialog's own; whatever is not an output
// field falls through to the file box.
TechnologyField FieldOf(ToolFileField field) {
  switch (field) {
    case ToolFileField::OutputType:
      return TechnologyField::OutputType;
    case ToolFileField::OutputName:
      return TechnologyField::OutputName;
    case ToolFileField::FileBox:
      break;
  }
  return TechnologyField::FileBox;
}

// One conversion from checked blocks to saved table. It keeps references to the two matrices and
// the description, which must outlive it, but its own copy of the request, because the user's
// answer may change the assumption during the run.
class Conversion {
 public:
  Conversion(RunContext& context, const TechnologyRequest& request, const LabeledMatrix& make,
             const LabeledMatrix& use, const ListBlocks& description)
      : context_(context),
        request_(request),
        v_(make),
        u_(use),
        d_(description),
        ni_(description[kIndustryList].last - description[kIndustryList].first + 1),
        nc_(description[kCommodityList].last - description[kCommodityList].first + 1) {}

  TechnologyRun Run() {
    {
      RunScope scope(context_);
      // The scope covers the calculation only; the finite test and the write follow after it has
      // closed.
      if (!Compute()) return Ended(RunEnd::Refused, focus_, industryAssumed_);
    }
    if (!ResultsAreFinite(context_, w_)) return Ended(RunEnd::Refused, focus_, industryAssumed_);
    // The writer is given the Use matrix's input list, so the shared state must hold that list
    // even when the matrices came from memory.
    const OrFailure<SavedMatrix> saved = WriteMatrix(
        context_, w_, context_.state.outputOptions.name, context_.state.inputFileLists[kUseList]);
    if (!saved.ok()) return Ended(RunEnd::NotWritten, focus_, industryAssumed_);
    return TechnologyResult{industryAssumed_, saved.value().fileList};
  }

 private:
  bool Compute() {
    if (!SearchValueAdded(context_, u_, ValueAddedBlocks())) return false;
    // The fit is tested first: the loops below run to ni_ and nc_ on the Make matrix and would
    // otherwise miss part of it or go past its size.
    if (!MakeFitsTheBlocks() || !SettleTheAssumption()) return false;
    try {
      if (!Technology()) return false;
      // This needs the outputs in q_, which Technology fills.
      WarnOfUsedCommoditiesNotMade();
      if (request_.table == SymmetricTable::IndustryByIndustry) {
        IndustryTable();
        return true;
      }
      return CommodityTable();
    } catch (const std::bad_alloc&) {
      // One handler serves the vector and the matrices allocated during the steps above.
      ReportNoMemory(context_);
      return false;
    }
  }

  // The industry columns and the value added rows, as the value added search reads them.
  IOTableBlocks ValueAddedBlocks() const {
    IOTableBlocks blocks;
    blocks.s1 = d_[kIndustryList].first;
    blocks.s2 = d_[kIndustryList].last;
    blocks.e1 = d_[kPrimaryInputList].first;
    blocks.e2 = d_[kPrimaryInputList].last;
    return blocks;
  }

  // The Make matrix must hold a row for each marked industry and a column
  // for each marked commodity, and no more: a commodity column without its
  // row in the Use matrix would be dropped, and an industry row without its
  // column would give the table an industry row but no column.
  bool MakeFitsTheBlocks() {
    if (v_.rows() == ni_ && v_.columns() == nc_) return true;
    // "Fewer" is reported as soon as one side is short: a 3 x 6 Make matrix against 4 industries
    // and 5 commodities counts as fewer, although it has a column too many.
    const bool fewer = v_.rows() < ni_ || v_.columns() < nc_;
    context_.Show("The Make matrix has " + std::to_string(v_.rows()) + " industry rows and " +
                      std::to_string(v_.columns()) + " commodity columns, " +
                      (fewer ? "fewer" : "more") + " than the " + std::to_string(ni_) +
                      " industries and " + std::to_string(nc_) +
                      " commodities marked in the Use matrix.",
                  MessageIcon::Warning);
    return false;
  }

  // The commodity number serves directly as the row number in the Use matrix, so this relies on
  // the commodities being its first nc_ rows. All columns are searched, also those right of the
  // industries.
  bool IsUsed(int commodity) const {
    for (int c = 1; c <= u_.columns(); ++c) {
      if (u_.at(commodity, c) != 0) return true;
    }
    return false;
  }

  // A commodity in use that nothing makes leaves its use in no column of
  // the table, which then does not balance: the run goes on, and says so.
  void WarnOfUsedCommoditiesNotMade() {
    for (int j = 1; j <= nc_; ++j) {
      if (q_[static_cast<size_t>(j)] != 0 || !IsUsed(j)) continue;
      context_.Show("Commodity " + std::to_string(j) + " (" + TrimBlanks(u_.rowLabel(j)) +
                        ") is used, but the Make matrix gives it no output: the table does not "
                        "balance for it.",
                    MessageIcon::Warning);
    }
  }

  // A product mix can only be inverted when it is square.
  bool SettleTheAssumption() {
    // The industry assumption divides by totals and needs no inverse, so it accepts different
    // numbers of industries and commodities.
    if (ni_ == nc_ || request_.assumption == TechnologyAssumption::Industry) return true;
    switch (context_.Show(kNotSquare, MessageIcon::Question, MessageButtons::YesNoCancel,
                          Question::IndustryAssumption)) {
      case MessageAnswer::Yes:
        // This changes the copy held here, which Technology reads next; the flag lets the result
        // tell the caller that the assumption was switched.
        request_.assumption = TechnologyAssumption::Industry;
        industryAssumed_ = true;
        return true;
      case MessageAnswer::No:
        // Only No leads back to the assumption control; any other answer ends the run without a
        // focus.
        focus_ = TechnologyField::Assumption;
        return false;
      default:
        return false;
    }
  }

  // T (ni x nc): the market shares D, or the inverse of the product mix P.
  bool Technology() {
    // The extra element lets commodity j use index j; element 0 stays unused. Assigning zeros
    // matters because the loop below adds to them.
    q_.assign(static_cast<size_t>(nc_) + 1, 0.0);
    for (int j = 1; j <= nc_; ++j) {
      for (int i = 1; i <= ni_; ++i) q_[static_cast<size_t>(j)] += v_.at(i, j);
    }
    if (request_.assumption == TechnologyAssumption::Industry) {
      context_.progress.SetCaption("Industry-based technology");
      t_.Allocate(ni_, nc_);
      for (int j = 1; j <= nc_; ++j) {
        const double q = q_[static_cast<size_t>(j)];
        // Each maker gets its share of the commodity's output: 30 and 10 give q = 40 and shares of
        // 0.75 and 0.25. A column whose total is 0 is copied undivided, which avoids a division by
        // zero.
        for (int i = 1; i <= ni_; ++i) t_.at(i, j) = q != 0 ? v_.at(i, j) / q : v_.at(i, j);
      }
      return true;
    }
    context_.progress.SetCaption("Commodity-based technology");
    // The mix is turned round against the Make matrix, with commodities down and industries
    // across, so that its inverse has industries as rows like the market shares.
    Matrix mix(nc_, ni_);
    for (int i = 1; i <= ni_; ++i) {
      double made = 0;
      for (int j = 1; j <= nc_; ++j) made += v_.at(i, j);
      // Here the division is by the industry's own output: an industry making 8 and 2 gets the
      // column 0.8, 0.2. A zero total leaves its values undivided.
      for (int j = 1; j <= nc_; ++j) mix.at(j, i) = made != 0 ? v_.at(i, j) / made : v_.at(i, j);
    }
    // The order nc_ is also the number of industries, as SettleTheAssumption lets only a square
    // case reach this point.
    return Invert(nc_, mix, t_, context_);
  }

  // W = T U over the commodity rows, with the rows below the commodities
  // kept below the industries.
  void IndustryTable() {
    context_.progress.SetCaption("Creating the industry\u00d7industry Use matrix");
    // The industry rows replace the commodity rows: 10 Use rows with 4 industries and 6
    // commodities become 8.
    const int rows = u_.rows() + ni_ - nc_;
    w_.Allocate(rows, u_.columns());
    Multiply(ni_, nc_, u_.columns(), t_, u_.view(), w_.view());
    for (int i = 1; i <= ni_; ++i) w_.setRowLabel(i, u_.columnLabel(i));
    for (int r = ni_ + 1; r <= rows; ++r) {
      // Skips from the row below the industries to the row below the commodities: in that example
      // new row 5 takes Use row 7, and row 8 takes row 10.
      const int kept = r - ni_ + nc_;
      w_.setRowLabel(r, u_.rowLabel(kept));
      for (int c = 1; c <= u_.columns(); ++c) w_.at(r, c) = u_.at(kept, c);
    }
    for (int c = 1; c <= u_.columns(); ++c) w_.setColumnLabel(c, u_.columnLabel(c));
  }

  // g_i: industry i's column over the commodity and the value added rows.
  double IndustryTotal(int i) const {
    // Rows outside these two lists, such as any others below them, do not enter the total, since
    // the coefficients are shares of the listed inputs and value added.
    double total = 0;
    for (const int list : {kCommodityList, kPrimaryInputList}) {
      for (int r = d_[list].first; r <= d_[list].last; ++r) total += u_.at(r, i);
    }
    return total;
  }

  // Looks at every row and not just those of the total, because entries that cancel out, such as 5
  // and -5, also add up to 0.
  bool ColumnIsEmpty(int i) const {
    for (int r = 1; r <= u_.rows(); ++r) {
      if (u_.at(r, i) != 0) return false;
    }
    return true;
  }

  // Reads the technology matrix, so Technology must have run before.
  bool MakesSomething(int i) const {
    for (int j = 1; j <= nc_; ++j) {
      if (t_.at(i, j) != 0) return true;
    }
    return false;
  }

  // B: the industry columns as input coefficients. An industry whose
  // total is 0 has none; it may take part with zero coefficients only when
  // that changes nothing: it uses nothing, or it makes nothing.
  bool Coefficients(Matrix& b) {
    b.Allocate(u_.rows(), ni_);
    for (int i = 1; i <= ni_; ++i) {
      const double g = IndustryTotal(i);
      if (g == 0) {
        // The column is left as allocated and the next industry is taken. An industry with inputs
        // of 5 and value added of -5 gets past this line only if its row of the technology matrix
        // is zero.
        if (ColumnIsEmpty(i) || !MakesSomething(i)) continue;
        context_.Show("The inputs and value added of industry " + TrimBlanks(u_.columnLabel(i)) +
                          " add up to 0, so its input coefficients are not defined.",
                      MessageIcon::Warning);
        return false;
      }
      // An input of 20 in a total of 80 becomes 0.25. All rows are scaled, including those that
      // did not count in the total, so that the rows kept in the table are converted alike.
      const double scale = 1 / g;
      for (int r = 1; r <= u_.rows(); ++r) b.at(r, i) = u_.at(r, i) * scale;
    }
    return true;
  }

  // W = B T diag(q), with the columns right of the industries kept right
  // of the commodities.
  bool CommodityTable() {
    Matrix b;
    if (!Coefficients(b)) return false;
    Matrix product;
    Multiply(u_.rows(), ni_, nc_, b, t_, product);
    // The commodity columns replace the industry columns: 9 Use columns with 4 industries and 6
    // commodities become 11, and new column 7 takes Use column 5.
    const int columns = u_.columns() + nc_ - ni_;
    w_.Allocate(u_.rows(), columns);
    for (int r = 1; r <= u_.rows(); ++r) {
      w_.setRowLabel(r, u_.rowLabel(r));
      // The product holds inputs per unit of a commodity; multiplying by its output gives amounts
      // again. A commodity with no output therefore gets a column of zeros when the product is
      // finite.
      for (int j = 1; j <= nc_; ++j) w_.at(r, j) = product.at(r, j) * q_[static_cast<size_t>(j)];
      for (int c = nc_ + 1; c <= columns; ++c) w_.at(r, c) = u_.at(r, c - nc_ + ni_);
    }
    // The new columns are commodities, which the Use matrix names in its rows.
    for (int j = 1; j <= nc_; ++j) w_.setColumnLabel(j, u_.rowLabel(j));
    for (int c = nc_ + 1; c <= columns; ++c) w_.setColumnLabel(c, u_.columnLabel(c - nc_ + ni_));
    return true;
  }

  RunContext& context_;
  TechnologyRequest request_;
  const LabeledMatrix& v_;
  const LabeledMatrix& u_;
  const ListBlocks& d_;
  const int ni_;
  const int nc_;
  std::vector<double> q_;  // commodity outputs, from 1
  Matrix t_;               // the technology matrix, ni x nc
  LabeledMatrix w_;        // the symmetric table
  bool industryAssumed_ = false;
  // Stays empty unless the user answers No to the question about the assumption.
  std::optional<TechnologyField> focus_;
};

}  // namespace

std::optional<TechnologyField> CheckTechnologyRequest(RunContext& context, TypedNames& names,
                                                      const TechnologyRequest& request,
                                                      const std::string& typedOutput) {
  struct Least {
    int size;
    int least;
    const char* message;
    TechnologyField field;
  };
  // The order of the entries decides which message appears when several sizes are too small, as
  // the loop stops at the first.
  const Least sizes[] = {
      {request.makeRows, 2, "Not enough industry rows in the Make matrix.",
       TechnologyField::MakeRows},
      {request.useRows, 3, "Not enough input rows in the Use matrix.", TechnologyField::UseRows},
      {request.makeColumns, 2, "Not enough commodity columns in the Make matrix.",
       TechnologyField::MakeColumns},
      {request.useColumns, 3, "Not enough activity columns in the Use matrix.",
       TechnologyField::UseColumns},
  };
  for (const Least& size : sizes) {
    if (size.size < size.least) return Refuse(context, size.message, size.field);
  }
  // The files are looked at only once the sizes have passed.
  const std::optional<ToolFileField> refused =
      CheckToolFiles(context, names, {kMakeList, kUseList},
                     "Can not mix input files of *.TXT, *.DIF and *.WK1 types.", typedOutput);
  if (refused) return FieldOf(*refused);
  return std::nullopt;
}

std::optional<TechnologyField> CheckTechnologyRequest(RunContext& context, FileBoxes& boxes,
                                                      const TechnologyRequest& request,
                                                      const std::string& typedOutput) {
  return CheckBoxedNames<std::optional<TechnologyField>>(
      boxes, {kMakeList, kUseList}, [&](TypedNames& names) {
        return CheckTechnologyRequest(context, names, request, typedOutput);
      });
}

namespace {

TechnologyRun ReadAndConvert(RunContext& context, const TechnologyRequest& request,
                             const UseMatrixDescriber& describe) {
  // Both matrices are held at the same time, so their needs are added before the test.
  if (!FitsMemory(context, RunBytes(request.makeRows, request.makeColumns) +
                               RunBytes(request.useRows, request.useColumns))) {
    return Ended(RunEnd::TooLarge, TechnologyField::MakeRows);
  }
  LabeledMatrix make, use;
  try {
    make.Allocate(request.makeRows, request.makeColumns);
    use.Allocate(request.useRows, request.useColumns);
  } catch (const std::bad_alloc&) {
    // Allocation can still fail after the estimate passed; it ends the same way, with the focus on
    // the Make rows.
    ReportNoMemory(context);
    return Ended(RunEnd::TooLarge, TechnologyField::MakeRows);
  }
  // A failure returns at once with the number of the list concerned, so the caller can tell which
  // input was short.
  for (const int list : {kMakeList, kUseList}) {
    FoundSize found;
    if (!ReadInputList(context, list, list == kMakeList ? make : use, found)) {
      return TechnologyFailure{ToolFailure::ReadFailed(list, found), false, std::nullopt};
    }
  }
  // The describer gets the Use matrix already filled. An empty answer means that the user gave up,
  // which ends the run as Cancelled with a message of its own.
  const std::optional<ListBlocks> description = describe(use);
  if (!description) {
    TechnologyFailure cancelled{ToolFailure::Ended(RunEnd::Cancelled), false, std::nullopt};
    cancelled.message = "Cancelled.";
    return cancelled;
  }
  // The conversion refers to the local matrices and the description, and it finishes within this
  // statement while they still exist.
  return Conversion(context, request, make, use, *description).Run();
}

}  // namespace

TechnologyRun RunTechnology(RunContext& context, const TechnologyRequest& request,
                            const UseMatrixDescriber& describe) {
  return RecordFailure(context,
                       [&](RunContext& run) { return ReadAndConvert(run, request, describe); });
}

// Skips the memory estimate, the reading and the description, so the caller must supply filled
// matrices whose blocks match `description`.
TechnologyRun ConvertAndSave(RunContext& context, const TechnologyRequest& request,
                             const LabeledMatrix& make, const LabeledMatrix& use,
                             const ListBlocks& description) {
  return RecordFailure(context, [&](RunContext& run) {
    return Conversion(run, request, make, use, description).Run();
  });
}

}  // namespace corvane
