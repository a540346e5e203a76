/*
 * Turns the collected cells into labels and numbers for a WideTableTarget once the number of label
 * rows and columns is known. One pass sends data values straight to the target and gathers label
 * parts in vectors; the joined labels follow after the pass. A refusal therefore leaves the values
 * before it in the target, but no labels and no call of See.
 */
#include "core/formats/wide_table_store.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/formats/read_place.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

using Kind = WideTable::Kind;
using Status = FormatReadResult::Status;

void AddPart(std::string& label, std::string_view part) {
  // A blank part adds neither text nor a slash: "R1", " " and "Agri" give "R1/Agri".
  const std::string trimmed = TrimBlanks(part);
  if (trimmed.empty()) return;
  if (!label.empty()) label += '/';
  label += trimmed;
}

std::string Refusal(const WideTable& table, const WideTable::Cell& cell) {
  const std::string text(table.TextOf(cell));
  switch (cell.kind) {
    case Kind::Error:
      return "The file holds the error value " + text + " where a number should stand.";
    case Kind::Date:
      return "The file holds a date where a number should stand.";
    case Kind::Truth:
      return "The file holds the truth value " + text + " where a number should stand.";
    case Kind::Formula:
      return "The file holds a formula without its result where a number should stand.";
    default:
      return "The file holds the text \"" + text + "\" where a number should stand.";
  }
}

// A table without label rows (or columns) names its columns (rows) by number.
void NumberTheLabels(std::vector<std::string>& labels) {
  for (size_t i = 1; i < labels.size(); ++i) labels[i] = std::to_string(i);
}

// Stores the joined labels; true when one of them is longer than a label keeps.
bool StoreLabels(const std::vector<std::string>& labels, bool ofRows, WideTableTarget& cells) {
  bool cut = false;
  for (size_t i = 1; i < labels.size(); ++i) {
    if (labels[i].empty()) continue;
    // The length is counted in characters, not bytes, and no longer once one label was too long.
    cut = cut || CharacterCount(labels[i]) > kLabelLength;
    const int index = static_cast<int>(i);
    if (ofRows) {
      cells.Label(index, 0, labels[i]);
    } else {
      cells.Label(0, index, labels[i]);
    }
  }
  return cut;
}

}  // namespace

FormatReadResult StoreWideTable(const WideTable& table, LabelLines lines, WideTableTarget& cells) {
  const int dataRows = std::max(0, table.rows() - lines.rows);
  const int dataColumns = std::max(0, table.columns() - lines.columns);
  // One slot more than the data lines, as slot 0 stays unused and an index equals the matrix row
  // or column. The cap at kHeldSize is enough because no kept cell lies beyond it, and it stops a
  // huge extent from sizing the vector.
  std::vector<std::string> rowLabels(
      static_cast<size_t>(std::min(dataRows, WideTable::kHeldSize) + 1));
  std::vector<std::string> columnLabels(
      static_cast<size_t>(std::min(dataColumns, WideTable::kHeldSize) + 1));
  std::string corner;
  for (const WideTable::Cell& cell : table.cells()) {
    // Shifts sheet positions so that data starts at 1: with two label rows, sheet row 2 becomes 1,
    // and sheet rows 0 and 1 become -1 and 0.
    const int row = cell.row - lines.rows + 1;
    const int column = cell.column - lines.columns + 1;
    const std::string_view text =
        cell.kind == Kind::Number && cell.textLength == 0 ? std::string_view() : table.TextOf(cell);
    if (row < 1 && column < 1) {
      AddPart(corner, text);
    } else if (row < 1 && column >= 1) {
      AddPart(columnLabels[static_cast<size_t>(column)], text);
    } else if (column < 1 && row >= 1) {
      AddPart(rowLabels[static_cast<size_t>(row)], text);
    } else if (row >= 1 && column >= 1) {
      // The place is worded only for a refusal: this loop runs once a cell.
      if (cell.kind != Kind::Number) {
        return {Status::NotANumber, 0, SheetCellPlace(cell.row + 1, cell.column + 1),
                Refusal(table, cell)};
      }
      if (!cells.Value(row, column, cell.number)) {
        return {Status::NotFinite, 0, SheetCellPlace(cell.row + 1, cell.column + 1)};
      }
    }
  }
  FormatReadResult result;
  // Without label rows no cell can have reached columnLabels, so the numbers overwrite nothing;
  // the same holds for rowLabels below.
  if (lines.rows == 0) NumberTheLabels(columnLabels);
  if (lines.columns == 0) NumberTheLabels(rowLabels);
  if (!corner.empty()) cells.Label(0, 0, corner);
  result.labelsCut = StoreLabels(rowLabels, true, cells);
  // The call stands first so that the column labels are stored even when a row label was already
  // too long.
  result.labelsCut = StoreLabels(columnLabels, false, cells) || result.labelsCut;
  // The extent also counts cells that were not kept, so the target learns the size of the whole
  // table.
  cells.See(dataRows, dataColumns);
  return result;
}

}  // namespace corvane
