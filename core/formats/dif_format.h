#pragma once
#include <functional>
#include <string>

#include "core/files/output_file.h"
#include "core/formats/byte_reader.h"
#include "core/formats/cell_store.h"
#include "core/formats/format_read_result.h"

namespace corvane {

// Reads a DIF file into the cells: NotThisFormat when the fourth header topic
// is not DATA; InputError (after reading on to the end mark) when an item was
// malformed; NotFinite at once for a number that is not finite. A file that
// ends without its end mark is read to its end.
FormatReadResult ReadDifMatrix(ByteReader& bytes, CellStore& cells, const ReadProgress& progress);

// Writes a grid of data rows 1..rows and data columns 1..columns with the
// label row 0 and the label column 0: texts in row 0 and column 0, the
// leading number of every other cell. cellText(r, c) is the displayed text;
// afterRow, when given, gets each grid row written.
void WriteDifGrid(OutputFile& file, int rows, int columns,
                  const std::function<std::string(int row, int column)>& cellText,
                  const std::function<void(int row)>& afterRow = {});

}  // namespace corvane
