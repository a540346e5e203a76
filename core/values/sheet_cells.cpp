/*
 * Keeps a sheet's texts as a row-major grid of places, each pointing into one shared text arena.
 * Edits to the grid move places, not texts. A text that loses its place stays in the arena and is
 * only counted in dead_, until Tidy copies the living ones to a new arena. Edits that drop cells
 * must therefore forget them first and tidy last, when the grid is whole again.
 */
#include "core/values/sheet_cells.h"

#include <algorithm>
#include <utility>

#include "core/values/huge_pages.h"

namespace corvane {
namespace {

// Dead texts are let be until they outweigh both this and the living ones.
constexpr size_t kDeadAllowance = size_t{1} << 20;

}  // namespace

SheetCells::SheetCells(int rows, int columns) { Resize(rows, columns); }

// Gives a view, not a copy, so it should not be held across an edit: Tidy replaces the arena.
std::string_view SheetCells::Text(int row, int column) const {
  return Contains(row, column) ? arena_.View(places_[At(row, column)]) : std::string_view();
}

void SheetCells::SetText(int row, int column, std::string_view text) {
  if (!Contains(row, column)) return;
  Place& place = places_[At(row, column)];
  // Taken before Overwrite, because a text that fits in place may leave part of the old room
  // unused; the difference counts as dead.
  const size_t room = arena_.Room(place);
  if (arena_.Overwrite(place, text)) {
    dead_ += room - arena_.Room(place);
    return;
  }
  dead_ += room;
  // The cell must point to the new text before Tidy runs, since Tidy carries over only texts that
  // a place refers to.
  place = arena_.Add(text);
  Tidy();
}

void SheetCells::Clear(int top, int left, int bottom, int right) {
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, rows_ - 1);
  right = std::min(right, columns_ - 1);
  // Counted while the places still point to their texts. A block wholly outside the sheet is
  // clipped to an empty one, and the loops do nothing.
  ForgetBlock(top, left, bottom, right);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) places_[At(r, c)] = TextArena::kEmpty;
  }
  Tidy();
}

void SheetCells::Resize(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  const int keptRows = std::min(rows, rows_);
  const int keptColumns = std::min(columns, columns_);
  // The two blocks do not overlap, so no cell is forgotten twice. From 4x5 to 3x3, the first takes
  // row 3 and the second columns 3 and 4 of rows 0..2.
  ForgetBlock(keptRows, 0, rows_ - 1, columns_ - 1);
  ForgetBlock(0, keptColumns, keptRows - 1, columns_ - 1);
  // At an unchanged width each kept cell has the same position, so rows are just cut or added at
  // the end. Another width shifts the rows, which are copied one by one.
  if (columns == columns_) {
    places_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  } else {
    const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    std::vector<Place> places;
    // Claimed untouched first, so that a large grid is laid on huge pages.
    places.reserve(count);
    OfferHugePages(places.data(), count * sizeof(Place));
    places.resize(count);
    for (int r = 0; r < keptRows; ++r) {
      auto from = places_.begin() + static_cast<std::ptrdiff_t>(At(r, 0));
      std::copy(from, from + keptColumns,
                places.begin() + static_cast<std::ptrdiff_t>(r) * columns);
    }
    places_ = std::move(places);
  }
  rows_ = rows;
  columns_ = columns;
  layout_.resize(Index(columns));
  Tidy();
}

void SheetCells::InsertRows(int at, int count) {
  at = std::clamp(at, 0, rows_);
  if (count <= 0) return;
  const auto position = places_.begin() + static_cast<std::ptrdiff_t>(At(at, 0));
  // Whole rows go in at a row's start, so later rows move down intact; at == rows_ appends. No
  // text dies, so Tidy is not needed.
  places_.insert(position, static_cast<size_t>(count) * static_cast<size_t>(columns_),
                 TextArena::kEmpty);
  rows_ += count;
}

void SheetCells::RemoveRows(int at, int count) {
  at = std::clamp(at, 0, rows_);
  count = std::min(count, rows_ - at);
  if (count <= 0) return;
  ForgetBlock(at, 0, at + count - 1, columns_ - 1);
  const auto first = places_.begin() + static_cast<std::ptrdiff_t>(At(at, 0));
  places_.erase(first, first + static_cast<std::ptrdiff_t>(count) * columns_);
  rows_ -= count;
  Tidy();
}

void SheetCells::InsertColumns(int at, int count) {
  at = std::clamp(at, 0, columns_);
  if (count <= 0) return;
  const int oldColumns = columns_;
  std::vector<Place> places(static_cast<size_t>(rows_) * static_cast<size_t>(oldColumns + count));
  for (int r = 0; r < rows_; ++r) {
    auto from = places_.begin() + static_cast<std::ptrdiff_t>(r) * oldColumns;
    auto to = places.begin() + static_cast<std::ptrdiff_t>(r) * (oldColumns + count);
    std::copy(from, from + at, to);
    // With 3 columns, at 1 and count 2, column 0 stays and columns 1 and 2 land in 3 and 4.
    std::copy(from + at, from + oldColumns, to + at + count);
  }
  places_ = std::move(places);
  columns_ += count;
  // Copied out before the insert shifts the list. New columns look like the one they push right,
  // or get the default at the right edge.
  const ColumnLayout like = at < oldColumns ? layout_[Index(at)] : ColumnLayout{};
  layout_.insert(layout_.begin() + at, Index(count), like);
}

void SheetCells::RemoveColumns(int at, int count) {
  at = std::clamp(at, 0, columns_);
  count = std::min(count, columns_ - at);
  if (count <= 0) return;
  ForgetBlock(0, at, rows_ - 1, at + count - 1);
  const int newColumns = columns_ - count;
  std::vector<Place> places(static_cast<size_t>(rows_) * static_cast<size_t>(newColumns));
  for (int r = 0; r < rows_; ++r) {
    auto from = places_.begin() + static_cast<std::ptrdiff_t>(r) * columns_;
    auto to = places.begin() + static_cast<std::ptrdiff_t>(r) * newColumns;
    std::copy(from, from + at, to);
    // With 5 columns, at 1 and count 2, columns 3 and 4 land in 1 and 2.
    std::copy(from + at + count, from + columns_, to + at);
  }
  places_ = std::move(places);
  columns_ = newColumns;
  layout_.resize(Index(newColumns));
  Tidy();
}

void SheetCells::ForgetBlock(int top, int left, int bottom, int right) {
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) Forget(places_[At(r, c)]);
  }
}

void SheetCells::Tidy() {
  // With an arena of 3,000,000, a dead count of 1,400,000 is left alone, as 1,600,000 still live;
  // at 1,600,000 dead the arena is rebuilt.
  if (dead_ <= kDeadAllowance || dead_ <= arena_.size() - dead_) return;
  TextArena arena;
  for (Place& place : places_) place = arena.Add(arena_.View(place));
  arena_ = std::move(arena);
  dead_ = 0;
}

}  // namespace corvane
