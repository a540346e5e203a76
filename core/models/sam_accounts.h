#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/models/account_selection.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// The lists of the SAM dialogs: the last account (rows), the exogenous
// accounts (rows), and the columns of exogenous expenditures or prices, or
// in multipliers-only mode the accounts that start a sub-system.
constexpr int kLastAccountList = 0;
constexpr int kExogenousAccountList = 1;
constexpr int kSamColumnList = 2;

// What the user chose in a SAM dialog. Accounts are the rows and columns
// 1..n of the workspace in the same order; with residuals the account
// n + 1 balances the others.
struct SamRequest {
  int n = 1;
  bool residuals = false;
  std::vector<bool> exogenousRows;  // by row number, index 0 unused
  std::vector<bool> markedColumns;  // by column number, index 0 unused

  // The accounts 1..`lastAccount`, the exogenous ones among them and the
  // marked columns, by their numbers from 1.
  static SamRequest FromAccounts(int lastAccount, const std::vector<int>& exogenousAccounts,
                                 const std::vector<int>& columns, bool residuals);
  static SamRequest From(const AccountSelection& selection, bool residuals);

  // N, the size of the model.
  int size() const { return residuals ? n + 1 : n; }
  // Row `row` is marked in the list of exogenous accounts.
  bool IsExogenous(int row) const;
  bool IsMarkedColumn(int column) const;
  // The exogenous accounts among 1..n.
  int ExogenousAccounts() const;
  // The marked columns among 1..columns.
  int MarkedColumnCount(int columns) const;
  // The sub-systems that hold an endogenous account: account 1 and each
  // marked account 2..N start one; marks on columns past N start none. A
  // start whose accounts up to the next are all exogenous splits nothing,
  // as the multipliers leave exogenous accounts as they are.
  int SubsystemCount() const;
};

// The checks of a SAM dialog's OK, in order, with the dialog's title: the
// last account within the columns, one exogenous account at least, two
// endogenous ones, then a column of the third list (`missingColumn` says
// what to select) or, in multipliers-only mode, the question whether a
// single sub-system will do. The result is the list to focus (-1 to leave
// the focus where it is); nothing when the run may go on.
std::optional<int> CheckSam(const SamRequest& request, int columns,
                            const std::string& missingColumn, RunContext& context);

// The last account's column, and with residuals the spare column after
// it, must lie in the workspace. False after the message.
bool SamFitsWorkspace(const SamRequest& request, const LabeledMatrix& workspace,
                      RunContext& context);

// The workspace steps that both SAM models share, in the order they run.

// The right-hand sides of a run that projects: each marked column c, in
// order, becomes column k of `x`, with T(r, c) in the rows of the accounts
// r = 1..n that are exogenous (when `exogenous` is true) or endogenous
// (when it is false), and the column label of c as result label k, which
// are returned. The same pass marks the column label of every account that
// the exogenous list marks (columns 1..C) with "*" as its 16th character.
std::vector<std::string> TakeMarkedColumns(LabeledMatrix& workspace, const SamRequest& request,
                                           bool exogenous, MatrixView x);

// A negative payment T(r, c) among accounts 1..n becomes a positive payment
// T(c, r) in the other direction. True when a cell was turned.
bool TransposeNegativeCells(LabeledMatrix& workspace, int n);

// Rebuilds the residual account N = n + 1 from the totals of accounts
// 1..n, so that each of them balances; the totals are left in row 0 and
// column 0. Returns 0, or else the first account whose row or column total
// is not finite (a sum that overflowed), and then builds no residual.
[[nodiscard]] int BuildResidualAccount(LabeledMatrix& workspace, int n);

// L = I - A over accounts 1..N, with A(r, c) = T(r, c) / the total of
// column c over the accounts (a column without a total stays a unit column).
// Returns 0, or else the first column whose total is not finite, which
// would have become a unit column: L is then incomplete.
[[nodiscard]] int FormSamLeontief(const LabeledMatrix& workspace, int size, MatrixView l);

// Rows and columns of exogenous accounts become unit rows and columns.
void MakeExogenousUnit(const SamRequest& request, MatrixView l);

// The labels of accounts 1..N: the workspace's column labels, the residual
// account named "Residual".
std::vector<std::string> AccountLabels(const LabeledMatrix& workspace, const SamRequest& request);

// Factorises `factors` (a copy of the model's matrix, N x N) under
// `factorCaption` and solves the m columns of `x` in place under
// "Solving for " + `solved`; a singular matrix is reported with the
// probable cause. False when nothing was solved.
bool SolveSam(RunContext& context, int size, int m, Matrix& factors, MatrixView x,
              const std::string& factorCaption, const std::string& solved);

// The last line of the reports of a run that turned negative cells.
inline constexpr const char* kTransposedLine = "Transposed and changed sign of negative cells";

}  // namespace corvane
