#pragma once
#include "app/cli/option_kinds.h"
#include "app/cli/table_command.h"
#include "core/models/io_table_blocks.h"

namespace corvane::cli {

// What the batch commands of the IO models share besides the main
// window's options: the three blocks of the model dialog's first lists and
// their checks.
class IoTableCommand : public TableCommand {
 protected:
  // The options of the table: files, size, sectors, final demands, value added.
  void DefineTableOptions(CLI::App& command);
  // The model indexes the workspace by the blocks, so none may reach past
  // the stated table.
  void CheckTableOptions() const;
  // The blocks of the table, as the model's request takes them.
  IOTableBlocks TableBlocks() const;

  IndexRange sectors_{}, finalDemands_{}, valueAdded_{};
};

}  // namespace corvane::cli
