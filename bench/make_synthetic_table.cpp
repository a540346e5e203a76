// Writes a seeded synthetic multi-regional table (tests/support/
// synthetic_table.h) as a text matrix file and as CSV, for the runs of
// bench/large_table.sh: make_synthetic_table REGIONS SECTORS SEED STEM
// writes STEM.txt and STEM.csv.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "core/matrix_files/matrix_writer.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_progress.h"
#include "tests/support/synthetic_table.h"

// Builds one table in memory from the arguments and writes it twice, as text and then as CSV, so
// both files come from the same values. The row and column counts go to standard output last. It
// returns 2 for unusable arguments and 1 when the text file fails, before the CSV is begun.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_synthetic_table REGIONS SECTORS SEED STEM\n";
    return 2;
  }
  using namespace corvane;
  // atoi turns a word such as abc into 0, which the check below then refuses.
  const testing::SyntheticTableShape shape{std::atoi(argv[1]), std::atoi(argv[2]),
                                           std::strtoull(argv[3], nullptr, 10)};
  if (shape.regions < 1 || shape.sectors < 1) {
    std::cerr << "make_synthetic_table: give at least one region and one sector\n";
    return 2;
  }
  const std::string stem = argv[4];
  const LabeledMatrix table = testing::SyntheticTable(shape);
  ProgramState state;
  state.accountLimit = kHighestAccountLimit;
  state.outputOptions.text = true;
  const std::string name = stem + ".txt";
  testing::RecordingMessages messages;
  testing::RecordingProgress progress;
  RunContext context{state, messages, progress};
  std::remove(name.c_str());
  if (!WriteMatrix(context, table, name, {}).ok()) {
    std::cerr << "make_synthetic_table: " << stem << ".txt was not written\n";
    return 1;
  }
  // The unnamed stream is closed at the end of this statement, before the counts are printed;
  // binary mode keeps the line ends as given.
  std::ofstream(stem + ".csv", std::ios::binary) << testing::SyntheticTableCsv(table);
  std::cout << table.rows() << " " << table.columns() << "\n";
  return 0;
}
