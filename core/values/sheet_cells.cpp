#include "core/values/sheet_cells.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

const std::string kNoText;

}  // namespace

SheetCells::SheetCells(int rows, int columns) { Resize(rows, columns); }

const std::string& SheetCells::Text(int row, int column) const {
  return Contains(row, column) ? texts_[At(row, column)] : kNoText;
}

void SheetCells::SetText(int row, int column, std::string text) {
  if (Contains(row, column)) texts_[At(row, column)] = std::move(text);
}

void SheetCells::Clear(int top, int left, int bottom, int right) {
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, rows_ - 1);
  right = std::min(right, columns_ - 1);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) texts_[At(r, c)].clear();
  }
}

void SheetCells::Resize(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  if (columns == columns_) {
    texts_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  } else {
    std::vector<std::string> texts(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    const int keptRows = std::min(rows, rows_);
    const int keptColumns = std::min(columns, columns_);
    for (int r = 0; r < keptRows; ++r) {
      auto from = texts_.begin() + static_cast<std::ptrdiff_t>(At(r, 0));
      auto to = texts.begin() + static_cast<std::ptrdiff_t>(r) * columns;
      std::move(from, from + keptColumns, to);
    }
    texts_ = std::move(texts);
  }
  rows_ = rows;
  columns_ = columns;
  layout_.resize(Index(columns));
}

void SheetCells::InsertRows(int at, int count) {
  at = std::clamp(at, 0, rows_);
  if (count <= 0) return;
  const auto position = texts_.begin() + static_cast<std::ptrdiff_t>(At(at, 0));
  texts_.insert(position, static_cast<size_t>(count) * static_cast<size_t>(columns_),
                std::string());
  rows_ += count;
}

void SheetCells::RemoveRows(int at, int count) {
  at = std::clamp(at, 0, rows_);
  count = std::min(count, rows_ - at);
  if (count <= 0) return;
  const auto first = texts_.begin() + static_cast<std::ptrdiff_t>(At(at, 0));
  texts_.erase(first, first + static_cast<std::ptrdiff_t>(count) * columns_);
  rows_ -= count;
}

void SheetCells::InsertColumns(int at, int count) {
  at = std::clamp(at, 0, columns_);
  if (count <= 0) return;
  const int oldColumns = columns_;
  std::vector<std::string> texts(static_cast<size_t>(rows_) *
                                 static_cast<size_t>(oldColumns + count));
  for (int r = 0; r < rows_; ++r) {
    auto from = texts_.begin() + static_cast<std::ptrdiff_t>(r) * oldColumns;
    auto to = texts.begin() + static_cast<std::ptrdiff_t>(r) * (oldColumns + count);
    std::move(from, from + at, to);
    std::move(from + at, from + oldColumns, to + at + count);
  }
  texts_ = std::move(texts);
  columns_ += count;
  const ColumnLayout like = at < oldColumns ? layout_[Index(at)] : ColumnLayout{};
  layout_.insert(layout_.begin() + at, Index(count), like);
}

void SheetCells::RemoveColumns(int at, int count) {
  at = std::clamp(at, 0, columns_);
  count = std::min(count, columns_ - at);
  if (count <= 0) return;
  const int newColumns = columns_ - count;
  std::vector<std::string> texts(static_cast<size_t>(rows_) * static_cast<size_t>(newColumns));
  for (int r = 0; r < rows_; ++r) {
    auto from = texts_.begin() + static_cast<std::ptrdiff_t>(r) * columns_;
    auto to = texts.begin() + static_cast<std::ptrdiff_t>(r) * newColumns;
    std::move(from, from + at, to);
    std::move(from + at + count, from + columns_, to + at);
  }
  texts_ = std::move(texts);
  columns_ = newColumns;
  layout_.resize(Index(newColumns));
}

}  // namespace corvane
