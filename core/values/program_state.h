#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/values/account_limit.h"
#include "core/values/input_file_list.h"
#include "core/values/number_format.h"
#include "core/values/wide_table_layout.h"

namespace corvane {

struct OutputOptions {
  bool screen = false;
  bool text = false;
  bool print = false;  // WK1 files in multipliers-only mode
  bool dif = false;    // the spreadsheet, and translations to DIF
  std::string name;    // the output base name
  bool csv = false;    // CSV matrix files
  bool xlsx = false;   // XLSX workbooks

  // The file types of a run, all chosen at once, so that no type chosen
  // for an earlier run is written again.
  void Choose(bool textFiles, bool printFiles, bool csvFiles = false, bool xlsxFiles = false,
              bool difFiles = false) {
    text = textFiles;
    print = printFiles;
    csv = csvFiles;
    xlsx = xlsxFiles;
    dif = difFiles;
  }
  // Whether any file type is chosen.
  bool anyChosen() const { return text || print || csv || xlsx || dif; }
};

struct SheetSize {
  int16_t rows = 18;
  int16_t columns = 3;
};

enum class ReplaceAnswer { None, Yes, No, Cancel };

// The state that every window and model shares, one instance for the life
// of the program, owned by the application and passed by reference.
struct ProgramState {
  int16_t taskCode = 0;
  OutputOptions outputOptions;
  NumberFormat numberFormat;
  bool multipliersOnly = false;
  bool leakagesOn = false;
  std::string errorTitle = "Corvane Error";
  // The largest table size and list length (account_limit.h): the size
  // boxes' range, the reader's size check and every model's lists.
  int accountLimit = kDefaultAccountLimit;
  // The memory a run may still take, in bytes; 0 asks the system.
  uint64_t obtainableMemory = 0;
  bool refillLists = true;
  bool dialogCancelled = false;
  std::array<InputFileList, 3> inputFileLists;
  std::string reportPath;
  SheetSize sheetSize;
  // The label rows and columns, and the sheet, of CSV, TSV and XLSX input files.
  WideTableLayout tableLayout;
  // The names that the spreadsheet's open dialog offers after a matrix was written.
  std::array<std::string, 4> sheetInputNames;
  ReplaceAnswer replaceAnswer = ReplaceAnswer::None;
  // Whether the name checks make the missing folders of a typed name, as the
  // window does; a batch run writes only where it was told to.
  bool createFolders = true;
  std::string inputFolder;
  std::string outputFolder;
  // Where bare file names lie: the working folder at start-up.
  std::string programFolder;
  // Set once the start-up (or a spreadsheet opened before it) has initialised the state.
  bool initialised = false;
};

}  // namespace corvane
