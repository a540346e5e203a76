/*
 * Turns a SAM dialog's choices into a request, checks it, and carries out the workspace and matrix
 * steps that the model runs share. SamRequest keeps the marks as flags by number, and the checks
 * and steps ask it which accounts are exogenous and which columns are marked. A run takes the
 * right-hand sides first, then turns negative cells, builds the residual account, forms the
 * Leontief matrix and solves. The workspace is changed in place, so a later step sees what the
 * earlier ones left.
 */
#include "core/models/sam_accounts.h"

#include <cmath>
#include <utility>

#include "core/numeric/lu_decomposition.h"
#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr const char* kSingleSubsystemQuestion =
    "All endogenous accounts constitute a single sub-system.  Will compute total multipliers but "
    "not M1, M2, M3.";

// The last account needs its own column (and with residuals the spare one
// after it): the accounts are the first rows and columns alike.
std::string BeyondTableText(int n, const char* what, int count) {
  return "The last account," + SignedNumber(n) + ", lies beyond the last " + what + "," +
         SignedNumber(count) + ", of the table.";
}

// A number outside the vector counts as not marked, so the flags may be shorter than the table
// they are asked about.
bool Flag(const std::vector<bool>& flags, int index) {
  return index >= 1 && static_cast<size_t>(index) < flags.size() &&
         flags[static_cast<size_t>(index)];
}

// Flags by number from 1 (index 0 unused), set for the given numbers.
std::vector<bool> Flags(const std::vector<int>& numbers) {
  std::vector<bool> flags;
  for (const int number : numbers) {
    if (number < 1) continue;
    // The vector grows only to the highest number met, and order and duplicates do not matter: 5,
    // 2, 5 gives six flags with 2 and 5 set.
    if (static_cast<size_t>(number) >= flags.size()) flags.resize(static_cast<size_t>(number) + 1);
    flags[static_cast<size_t>(number)] = true;
  }
  return flags;
}

}  // namespace

SamRequest SamRequest::FromAccounts(int lastAccount, const std::vector<int>& exogenousAccounts,
                                    const std::vector<int>& columns, bool residuals) {
  SamRequest q;
  q.n = lastAccount;
  q.residuals = residuals;
  q.exogenousRows = Flags(exogenousAccounts);
  q.markedColumns = Flags(columns);
  return q;
}

SamRequest SamRequest::From(const AccountSelection& selection, bool residuals) {
  return FromAccounts(selection.last(kLastAccountList),
                      selection.MarkedItems(kExogenousAccountList),
                      selection.MarkedItems(kSamColumnList), residuals);
}

bool SamRequest::IsExogenous(int row) const { return Flag(exogenousRows, row); }

bool SamRequest::IsMarkedColumn(int column) const { return Flag(markedColumns, column); }

int SamRequest::ExogenousAccounts() const {
  int count = 0;
  for (int k = 1; k <= n; ++k) count += IsExogenous(k) ? 1 : 0;
  return count;
}

int SamRequest::MarkedColumnCount(int columns) const {
  int count = 0;
  for (int c = 1; c <= columns; ++c) count += IsMarkedColumn(c) ? 1 : 0;
  return count;
}

int SamRequest::SubsystemCount() const {
  int count = 0;
  bool endogenous = false;  // the sub-system started last holds an endogenous account
  for (int a = 1; a <= size(); ++a) {
    // A start closes the sub-system before it. With five accounts, no residuals, 4 and 5 exogenous
    // and marks on 3 and 4, account 3 closes the start at 1 (count 1), account 4 closes the one at
    // 3 (count 2), and the last start holds no endogenous account, so the result is 2.
    if (a > 1 && IsMarkedColumn(a)) {
      count += endogenous ? 1 : 0;
      endogenous = false;
    }
    endogenous = endogenous || !IsExogenous(a);
  }
  return count + (endogenous ? 1 : 0);
}

std::optional<int> CheckSam(const SamRequest& request, int columns,
                            const std::string& missingColumn, RunContext& context) {
  const auto refuse = [&context](int list, const std::string& text) {
    context.Show(text, MessageIcon::Warning);
    return std::optional<int>(list);
  };
  if (request.n > columns) {
    return refuse(kLastAccountList, BeyondTableText(request.n, "column", columns));
  }
  const int exogenous = request.ExogenousAccounts();
  if (exogenous == 0) {
    return refuse(kLastAccountList,
                  "At least one of " + SignedNumber(request.n) + " accounts must be exogenous.");
  }
  // The residual account does not count: 5 accounts with 4 exogenous ones leave 1 and are refused,
  // even with residuals.
  if (request.n - exogenous < 2) {
    return refuse(kLastAccountList, "There must be at least two endogenous accounts.");
  }
  if (!context.state.multipliersOnly) {
    if (request.MarkedColumnCount(columns) > 0) return std::nullopt;
    return refuse(kSamColumnList, missingColumn);
  }
  if (request.SubsystemCount() >= 2) return std::nullopt;
  const MessageAnswer answer =
      context.messages.Show({kSingleSubsystemQuestion, "Multiplier Decomposition",
                             MessageIcon::None, MessageButtons::YesNo, Question::SingleSubsystem});
  if (answer == MessageAnswer::Yes) return std::nullopt;
  // A declined question stops the run without naming a list; an empty result would let it go on.
  return -1;
}

bool SamFitsWorkspace(const SamRequest& request, const LabeledMatrix& workspace,
                      RunContext& context) {
  // CheckSam compares the last account with the columns alone; the rows are compared here too,
  // since the steps read T(r, c) with both numbers up to n.
  for (const auto& [what, count] :
       {std::pair{"row", workspace.rows()}, {"column", workspace.columns()}}) {
    if (request.n > count) {
      context.Show(BeyondTableText(request.n, what, count), MessageIcon::Warning);
      return false;
    }
  }
  return request.n >= 1;
}

std::vector<std::string> TakeMarkedColumns(LabeledMatrix& t, const SamRequest& request,
                                           bool exogenous, MatrixView x) {
  std::vector<std::string> labels;
  for (int c = 1; c <= t.columns(); ++c) {
    if (request.IsMarkedColumn(c)) {
      // The label is read before the star is added below, so a column that is both marked and
      // exogenous gives a result label without it.
      labels.push_back(t.columnLabel(c));
      const int k = static_cast<int>(labels.size());
      RequireReach(x, request.n, k);
      for (int r = 1; r <= request.n; ++r) {
        if (request.IsExogenous(r) == exogenous) x.at(r, k) = t.at(r, c);
      }
    }
    if (request.IsExogenous(c)) {
      t.setColumnLabel(c, LeftCharacters(t.columnLabel(c), kLabelLength - 1) + "*");
    }
  }
  return labels;
}

bool TransposeNegativeCells(LabeledMatrix& t, int n) {
  bool turned = false;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (t.at(r, c) >= 0) continue;
      // Subtracting nets the pair: T(1, 2) = -5 and T(2, 1) = 3 become 0 and 8. If the opposite
      // cell is still negative, its own turn later in the pass moves the rest back. Each of the
      // two accounts gains as much in its row total as in its column total, so its balance is
      // unchanged.
      t.at(c, r) -= t.at(r, c);
      t.at(r, c) = 0;
      turned = true;
    }
  }
  return turned;
}

int BuildResidualAccount(LabeledMatrix& t, int n) {
  const int residual = n + 1;
  for (int k = 1; k <= n; ++k) {
    double column = 0, row = 0;
    for (int i = 1; i <= n; ++i) {
      column += t.at(i, k);
      row += t.at(k, i);
    }
    if (!std::isfinite(column) || !std::isfinite(row)) return k;
    t.at(0, k) = column;
    t.at(k, 0) = row;
  }
  for (int k = 1; k <= n; ++k) {
    // A row total of 120 against a column total of 100 puts 20 in the residual row, which lifts
    // the column to 120; the reverse puts 20 in the residual column. Both cells are cleared first
    // because only one of them is filled.
    t.at(residual, k) = 0;
    t.at(k, residual) = 0;
    const double surplus = t.at(k, 0) - t.at(0, k);
    if (surplus > 0) {
      t.at(residual, k) = surplus;
    } else {
      t.at(k, residual) = -surplus;
    }
  }
  t.at(residual, residual) = 0;
  return 0;
}

int FormSamLeontief(const LabeledMatrix& t, int size, MatrixView l) {
  RequireReach(l, size, size);
  for (int c = 1; c <= size; ++c) {
    double total = 0;
    for (int r = 1; r <= size; ++r) total += t.at(r, c);
    if (!std::isfinite(total)) return c;
    for (int r = 1; r <= size; ++r) l.at(r, c) = 0;
    if (total != 0) {
      const double reciprocal = 1 / total;
      // A column of 20, 30 and 50 totals 100; as column 2 it ends as -0.2, 0.7 and -0.5 once the
      // diagonal gets its 1.
      for (int r = 1; r <= size; ++r) l.at(r, c) = -t.at(r, c) * reciprocal;
    }
    l.at(c, c) += 1;
  }
  return 0;
}

// With its row and column cleared, an exogenous account drops out of the other equations and its
// solution is just its right-hand side. Whatever needs its coefficients must read L before this
// call, as the price model does for its unit costs.
void MakeExogenousUnit(const SamRequest& request, MatrixView l) {
  const int size = request.size();
  RequireReach(l, size, size);
  for (int k = 1; k <= size; ++k) {
    if (!request.IsExogenous(k)) continue;
    for (int i = 1; i <= size; ++i) {
      l.at(k, i) = 0;
      l.at(i, k) = 0;
    }
    l.at(k, k) = 1;
  }
}

std::vector<std::string> AccountLabels(const LabeledMatrix& workspace, const SamRequest& request) {
  std::vector<std::string> labels;
  for (int k = 1; k <= request.n; ++k) labels.push_back(workspace.columnLabel(k));
  if (request.residuals) labels.push_back(FixedLabel("Residual"));
  return labels;
}

bool SolveSam(RunContext& context, int size, int m, Matrix& factors, MatrixView x,
              const std::string& factorCaption, const std::string& solved) {
  context.progress.SetCaption(factorCaption);
  if (!Factorise(size, factors)) {
    context.Show(std::string("Singular matrix.") + kLineBreak + kLineBreak +
                     "Probable cause: zero exogenous transaction data.",
                 MessageIcon::Warning);
    return false;
  }
  context.progress.SetCaption("Solving for " + solved);
  return Solve(size, m, x, factors, context);
}

}  // namespace corvane
