#pragma once
#include <random>
#include <string>

#include "core/ports/messages.h"
#include "core/values/labeled_matrix.h"

namespace corvane::bench {

// Answers every message at once, as a batch run without a user would.
class QuietMessages final : public Messages {
 public:
  MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

// Fills a matrix with labelled sectors and values drawn evenly from 0 to 1000, the same every run.
inline void FillDense(LabeledMatrix& matrix) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0, 1000);
  for (int r = 1; r <= matrix.rows(); ++r) {
    matrix.setRowLabel(r, "Sector " + std::to_string(r));
    for (int c = 1; c <= matrix.columns(); ++c) matrix.at(r, c) = value(random);
  }
  for (int c = 1; c <= matrix.columns(); ++c)
    matrix.setColumnLabel(c, "Sector " + std::to_string(c));
}

}  // namespace corvane::bench
