#include <iostream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"

int main(int argc, char* argv[]) {
  return corvane::cli::RunBatch({argv + 1, argv + argc}, std::cout, std::cerr);
}
