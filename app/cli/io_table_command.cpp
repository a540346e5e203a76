/*
 * Turns the options for the sector, final demand and value added blocks into index ranges, checks
 * them against the stated table size and hands them on as the six bounds of a model request. The
 * ranges are filled while the command line is parsed, so the checks and TableBlocks come after
 * that.
 */
#include "app/cli/io_table_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace corvane::cli {

void IoTableCommand::DefineTableOptions(CLI::App& command) {
  DefineFileOptions(command);
  AddRange(command, "--sectors", sectors_,
           "the sector columns (and the same sector rows); A:B are 1-based first and last "
           "indices, A alone means A:A");
  AddRange(command, "--final-demands", finalDemands_, "the final demand columns");
  AddRange(command, "--value-added", valueAdded_, "the value added rows");
}

void IoTableCommand::CheckTableOptions() const {
  // The same indices serve as rows and columns, so the smaller side is the bound: with 60 rows and
  // 80 columns, 1:70 is refused.
  CheckInside("--sectors", sectors_, std::min(rows_, columns_), "stated rows or columns");
  CheckInside("--final-demands", finalDemands_, columns_, "stated columns");
  CheckInside("--value-added", valueAdded_, rows_, "stated rows");
}

IOTableBlocks IoTableCommand::TableBlocks() const {
  IOTableBlocks blocks;
  blocks.s1 = sectors_.first;
  blocks.s2 = sectors_.last;
  blocks.f1 = finalDemands_.first;
  blocks.f2 = finalDemands_.last;
  blocks.e1 = valueAdded_.first;
  blocks.e2 = valueAdded_.last;
  return blocks;
}

}  // namespace corvane::cli
