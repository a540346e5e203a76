#pragma once
#include <string_view>

#include "core/formats/wide_table_target.h"
#include "core/sheet/sheet_filler.h"

namespace corvane {

// Puts a wide table (a CSV, TSV or XLSX file) into a sheet beside the files
// read before it, `offset` matrix columns to the right: the labels as text
// in the labels row and column, every number in the shortest text that
// reads back as exactly that number, so the sheet loses no digit of the
// file. A file after the first leaves out its row labels and corner: the
// first file's stay.
class SheetWideTarget final : public WideTableTarget {
 public:
  SheetWideTarget(SheetFiller& filler, int offset, bool first)
      : filler_(filler), offset_(offset), first_(first) {}

  bool Value(int row, int column, double value) override;
  void Label(int row, int column, std::string_view text) override;
  void See(int row, int column) override;

  // The highest matrix row and column seen, the offset included.
  int highestRow() const { return highestRow_; }
  int highestColumn() const { return highestColumn_; }

 private:
  SheetFiller& filler_;
  int offset_;
  bool first_;
  int highestRow_ = 0;
  int highestColumn_ = 0;
};

}  // namespace corvane
