#pragma once
#include <array>
#include <vector>

#include "core/models/io_table_blocks.h"
#include "core/ports/run_context.h"
#include "core/values/failure.h"
#include "core/values/labeled_matrix.h"
#include "core/values/matrix.h"

namespace corvane {

// The linkage measures of each sector, sector j in line j and measure k in
// column k, in the order of kLinkageColumns.
//
// Demand side: x_j the total of sector column j over the sector and value
// added rows, A = Z <x>^-1, L = (I - A)^-1. Supply side: the Ghosh inverse
// G = (I - B)^-1 of ghosh_matrix.h. With n sectors:
//   BACKWARD_j        = sum_i L_ij             FORWARD_i      = sum_j G_ij
//   BACKWARD NORM_j   = n BACKWARD_j / sum L   FORWARD NORM_i = n FORWARD_i / sum G
//   DIRECT BACKWARD_j = sum_i A_ij             DIRECT FORWARD_i = sum_j B_ij
//   KEY SECTOR        = 1 both norms above 1, 2 backward only, 3 forward only, 4 neither
//   EXTRACTION_k      = sum x - sum x_-k, with f the sum of the final demand
//                       columns, x = L f and x_-k the other sectors' outputs
//                       once sector k's row and column leave A and its entry f
//   EXTRACTION %      = 100 EXTRACTION_k / sum x
//
// The extracted system's inverse is the rank-one downdate
// L_-k,-k - L_-k,k L_k,-k / L_kk, and summing its outputs collapses to
// EXTRACTION_k = (sum_i L_ik) x_k / L_kk: one Leontief inverse and one
// factorisation of I - B serve every column, never an inverse per sector.
enum LinkageColumn {
  kBackward = 1,
  kForward,
  kBackwardNorm,
  kForwardNorm,
  kDirectBackward,
  kDirectForward,
  kKeySector,
  kExtraction,
  kExtractionShare
};
inline constexpr std::array<const char*, 9> kLinkageColumns = {
    "BACKWARD",       "FORWARD",    "BACKWARD NORM", "FORWARD NORM", "DIRECT BACKWARD",
    "DIRECT FORWARD", "KEY SECTOR", "EXTRACTION",    "EXTRACTION %"};

struct LinkageMeasures {
  Matrix values;              // n x 9
  std::vector<int> noInputs;  // sectors whose column total is 0: their A column is 0
  std::vector<int> noSales;   // sectors whose row total is 0: their B row is 0
};

// The key-sector class of a pair of normalised linkages: a linkage of
// exactly 1 is not above the average.
int KeySectorClass(double backwardNorm, double forwardNorm);

// Computes the measures for blocks that passed their checks. Want of
// memory, a total that is not finite and a singular I - A or I - B are
// reported with the dialog's title and returned.
OrFailure<LinkageMeasures> ComputeLinkageMeasures(RunContext& context,
                                                  const LabeledMatrix& workspace,
                                                  const IOTableBlocks& blocks);

}  // namespace corvane
