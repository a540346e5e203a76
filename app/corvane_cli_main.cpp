/*
 * Sets up interrupt handling, then hands RunBatch the arguments after the program name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/batch_run.h"
#include "app/cli/interrupt_stop.h"

int main(int argc, char* argv[]) {
  corvane::cli::StopOnInterrupt();
  return corvane::cli::RunBatch({argv + 1, argv + argc}, std::cout, std::cerr);
}
