#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/files/typed_names.h"
#include "core/matrix_files/matrix_reader.h"
#include "core/models/list_blocks.h"
#include "core/models/run_result.h"
#include "core/ports/file_boxes.h"
#include "core/ports/run_context.h"
#include "core/values/labeled_matrix.h"

namespace corvane {

// The input lists of the conversion: the Make matrix in boxes 0 to 3, the
// Use matrix in boxes 4 to 7.
inline constexpr int kMakeList = 1;
inline constexpr int kUseList = 2;

// Each industry has one input structure whatever it makes, or each
// commodity has one whatever industry makes it.
enum class TechnologyAssumption { Industry, Commodity };
enum class SymmetricTable { IndustryByIndustry, CommodityByCommodity };

// What the user asked for: the sizes of the Make matrix (industries by
// commodities) and of the Use matrix (inputs by activities), the
// assumption and the shape of the symmetric table. The output is the
// shared output options: the text choice for ".txt", the print choice for
// ".wk1".
struct TechnologyRequest {
  int makeRows = 3;
  int makeColumns = 3;
  int useRows = 3;
  int useColumns = 3;
  TechnologyAssumption assumption = TechnologyAssumption::Industry;
  SymmetricTable table = SymmetricTable::IndustryByIndustry;
};

// The control that takes the focus after a refusal; FileBox when a file box
// already has it.
enum class TechnologyField {
  MakeRows,
  UseRows,
  MakeColumns,
  UseColumns,
  OutputType,
  OutputName,
  FileBox,
  Assumption
};

// The checks of the OK button, in order, each failure shown with the
// dialog's title: the four sizes (rows first), both input lists, the
// output choice and the ".wk1" and ".txt" names under `typedOutput`.
// Nothing when the request may run.
// The input lists are kMakeList and kUseList of `names`, where a refused
// name is noted.
std::optional<TechnologyField> CheckTechnologyRequest(RunContext& context, TypedNames& names,
                                                      const TechnologyRequest& request,
                                                      const std::string& typedOutput);

// CheckTechnologyRequest on the names in the dialog's boxes (CheckBoxedNames).
std::optional<TechnologyField> CheckTechnologyRequest(RunContext& context, FileBoxes& boxes,
                                                      const TechnologyRequest& request,
                                                      const std::string& typedOutput);

// Marks the industries, commodities, value added rows and final demand
// columns of the Use matrix as read; nothing when the user cancelled.
using UseMatrixDescriber = std::function<std::optional<ListBlocks>(LabeledMatrix& use)>;

struct TechnologyResult {
  // The not-square question was answered Yes: the industry assumption ran.
  bool industryAssumed = false;
  // The files written.
  std::string fileList;
};

// A failed read names the list that failed (kMakeList or kUseList). A
// cancelled description ends the run as Cancelled with "Cancelled.".
struct TechnologyFailure : ToolFailure {
  // The not-square question was answered Yes before the run failed.
  bool industryAssumed = false;
  // Where the focus goes after the run stopped, when somewhere.
  std::optional<TechnologyField> focus;
};

using TechnologyRun = RunResult<TechnologyResult, TechnologyFailure>;

// The OK run: reads the Make and the Use matrix (input lists 1 and 2), has
// the Use matrix described, converts and saves the symmetric table.
TechnologyRun RunTechnology(RunContext& context, const TechnologyRequest& request,
                            const UseMatrixDescriber& describe);

// The conversion of matrices as read. The industry and commodity data are
// the first ni columns and nc rows of `use` and the first ni rows and nc
// columns of `make`, whatever block positions are marked; the blocks give
// ni and nc, and the commodity and value added rows give the industry
// totals. The result, D x U or B x D x diag(q) under the industry
// assumption (P^-1 in place of D under the commodity assumption), goes to
// the matrix writer.
TechnologyRun ConvertAndSave(RunContext& context, const TechnologyRequest& request,
                             const LabeledMatrix& make, const LabeledMatrix& use,
                             const ListBlocks& description);

}  // namespace corvane
