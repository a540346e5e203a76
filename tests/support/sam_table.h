#pragma once
#include <initializer_list>

#include "core/models/sam_accounts.h"
#include "core/values/labeled_matrix.h"

namespace corvane::testing {

// A balanced social accounting matrix of four accounts (rows receive,
// columns pay), with a total row and column and a scenario column:
//
//              Activities Households Government RestOfWorld Total Scenario
//   Activities      0         60         20         20       100     1
//   Households     80          0         10          0        90     1
//   Government     10         20          0          0        30     1
//   RestOfWorld    10         10          0          0        20     1
//   Total         100         90         30         20
//
// With Government and RestOfWorld exogenous, I - A over the endogenous
// accounts is [[1, -2/3], [-.8, 1]] and the Government column (20, 10)
// gives the levels 57.142857..., 55.714285..., total 112.857142...
LabeledMatrix SamTable();

// The request of a run on it: accounts 1..n, the exogenous rows and the
// marked columns (numbers from 1).
SamRequest SamTableRequest(int n, std::initializer_list<int> exogenous,
                           std::initializer_list<int> columns, bool residuals = false);

}  // namespace corvane::testing
