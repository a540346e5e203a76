#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/input_file_type.h"
#include "core/files/read_progress_bar.h"
#include "core/formats/byte_reader.h"
#include "core/ports/run_context.h"
#include "core/sheet/sheet_filler.h"

namespace corvane {

// Reads the files of a list one after another into a sheet, each beside the
// ones before it: the column offset of a file is the highest matrix column
// that the files before it reached, and the files after the first keep the
// first one's row labels. Each kind of file sets the output types that a
// save of the sheet offers.
class SheetFileReader {
 public:
  SheetFileReader(RunContext& context, SheetFiller& filler, ReadProgressBar& bar)
      : context_(context), filler_(filler), bar_(bar) {}

  // Reads one file whose bytes are in hand; false after a failure, which is reported.
  bool Read(InputFileType type, const std::string& name, std::string_view bytes);
  // Reports a file that could not be loaded; returns false.
  bool FailToLoad(InputFileType type, int errorCode);

  // The highest matrix row of the files read and the columns they fill.
  int highestRow() const { return highestRow_; }
  int offset() const { return offset_; }
  // The size a failed read leaves to the window, when the failure names one.
  bool failureSized() const { return failureSized_; }
  int failureRows() const { return failureRows_; }
  int failureColumns() const { return failureColumns_; }

 private:
  bool ReadText(ByteReader& bytes);
  void SizeForText(ByteReader bytes);
  bool ReadDif(ByteReader& bytes, const std::string& name);
  bool ReadPrint(ByteReader& bytes);
  bool ReadWk1(ByteReader& bytes, const std::string& name);
  bool ReadWide(InputFileType type, ByteReader& bytes, const std::string& name);

  void SetOutputs(bool text, bool dif, bool wk1, bool csv = false, bool xlsx = false);
  void See(int row, int column);
  void PlaceFileText(int row, int column, std::string_view bytes);
  void Report(size_t position) { bar_.Report(bytesBefore_ + position); }
  bool ReadError(int code, const char* suffix);
  bool RefuseWk1(const std::string& name);

  RunContext& context_;
  SheetFiller& filler_;
  ReadProgressBar& bar_;
  bool first_ = true;
  uint64_t bytesBefore_ = 0;
  int offset_ = 0;
  int highestRow_ = 0;
  // The current file's highest matrix row and column, the offset included.
  int fileRow_ = 0;
  int fileColumn_ = 0;
  bool failureSized_ = false;
  int failureRows_ = 0;
  int failureColumns_ = 0;
};

}  // namespace corvane
