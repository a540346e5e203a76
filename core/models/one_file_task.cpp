/*
 * Keeps the fixed table that ties a task code to its dialog caption and to the word used in its
 * message titles. FindOneFileTask looks a code up, and OneFileErrorTitle builds the title from the
 * entry found.
 */
#include "core/models/one_file_task.h"

#include <algorithm>
#include <iterator>

#include "core/values/task_code.h"

namespace corvane {
namespace {

// A code without a row here is one the dialog does not serve, so a new task needs a row.
const OneFileTask kTasks[] = {
    {task::kInvert, "Invert", "Inversion"},
    {task::kTranspose, "Transpose", "Transposition"},
    {task::kDiagonalise, "Diagonalize", "Diagonalize"},
    {task::kSolve, "Solve linear equations", "Solver"},
    {task::kRescale, "Rescale", "Rescale"},
    {task::kRowSum, "Row sums c = Ai", "Row sums"},
    {task::kColumnSum, "Column sums c' = i'A", "Column sum"},
    {task::kBalanceOneMatrix, "Make a Balanced Input-Output Table", "IO Balancing"},
    {task::kLeontiefMatrix, "Create a Leontief Matrix", "Leontief Matrix"},
    {task::kCoefficients, "Convert to coefficients", "Coefficients"},
    {task::kFinalDemandLeakage, "Competitive FD Leakages", "FD Leakages"},
    {task::kSmallFiles, "Make Small Files", "Small Files"},
    {task::kFileTranslation, "File Translation", "Translation"},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid and must not be freed. Callers have
// to test it for null before using it.
const OneFileTask* FindOneFileTask(int16_t code) {
  const auto found = std::find_if(std::begin(kTasks), std::end(kTasks),
                                  [code](const OneFileTask& task) { return task.code == code; });
  return found == std::end(kTasks) ? nullptr : &*found;
}

std::string OneFileErrorTitle(const OneFileTask& task) {
  // The word is made a std::string first because two C strings cannot be joined with +. For Invert
  // the title is "Inversion Error".
  return std::string(task.titleWord) + " Error";
}

}  // namespace corvane
