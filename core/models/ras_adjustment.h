#pragma once
#include <optional>
#include <string>

#include "core/files/typed_names.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/models/run_result.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The input lists of the RAS adjustment: the old matrix in boxes 0 to 3,
// the control totals in boxes 4 to 7.
inline constexpr int kRasOldList = 1;
inline constexpr int kRasControlList = 2;

// The ranges of the settings, the window's and the command line's alike:
// an iteration limit from 1 to kMostRasIterations, of which at least
// kLeastRasIterations are run, and a tolerance from the smallest to the
// largest.
inline constexpr int kMostRasIterations = 32766;
inline constexpr int kLeastRasIterations = 10;
inline constexpr double kSmallestRasTolerance = 1e-7;
inline constexpr double kLargestRasTolerance = 1;

// Why a typed iteration limit above the range came down to its top.
std::string MostRasIterationsText();

// What the user asked for: the size R x C of both matrices (the last row
// and column hold the totals), the iteration limit and the tolerance. The
// outputs are the shared output options.
struct RasRequest {
  int rows = 3;
  int columns = 3;
  int maxIterations = 100;
  double tolerance = 1e-3;
};

// The control that takes the focus after a refused request; FileBox when a
// file box already has it.
enum class RasField { Rows, Columns, Tolerance, OutputType, OutputName, FileBox };

// The checks of the OK button, in order, each failure shown with the
// dialog's title: the size, the iteration limit (raised to 10 in the
// request), the tolerance, both input lists, the output choice and the
// ".wk1" and ".txt" names under `typedOutput`. Nothing when the request may run.
// The input lists are kRasOldList and kRasControlList of `names`, where a
// refused name is noted.
std::optional<RasField> CheckRasRequest(RunContext& context, TypedNames& names, RasRequest& request,
                                        const std::string& typedOutput);

// CheckRasRequest on the names in the dialog's boxes (CheckBoxedNames).
std::optional<RasField> CheckRasRequest(RunContext& context, FileBoxes& boxes, RasRequest& request,
                                        const std::string& typedOutput);

// The state of the iterations as the dialog shows it.
struct RasIterationShown {
  int iteration = 0;
  int row = 0;
  double rowDeviation = 0;
  int column = 0;
  double columnDeviation = 0;
};

// Where the iterations are shown. A stop asked for between them is the
// progress port's cancel: the run ends by RunCancelled with nothing written.
class RasMonitor {
 public:
  virtual ~RasMonitor() = default;
  virtual void ShowIterations(bool shown) = 0;
  virtual void ShowIteration(const RasIterationShown& shown) = 0;
};

struct RasResult {
  // The iterations it took to converge.
  int iterations = 0;
  // The files written.
  std::string fileList;
};

// The OK run: reads the old matrix and the controls (input lists 1 and 2)
// and adjusts and saves them. A run that ends short says how (TooLarge,
// ReadFailed with the size found, Refused, NotConverged, NotWritten).
RunResult<RasResult, ToolFailure> RunRas(RunContext& context, const RasRequest& request,
                                         RasMonitor& monitor);

// The adjustment of `old` to the totals of `controls` (both R x C, as
// read): margins, fixed cells, the iterations, and on convergence the
// adjusted matrix with its totals, saved under the output options with a
// number format fitted to its grand total. `old` is overwritten.
RunResult<RasResult, ToolFailure> AdjustAndSave(RunContext& context, const RasRequest& request,
                                                LabeledMatrix& old, const LabeledMatrix& controls,
                                                RasMonitor& monitor);

// A deviation as the dialog shows it: "12.34%", "-100.00%".
std::string PercentText(double deviation);

}  // namespace corvane
