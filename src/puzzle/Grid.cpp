#include "puzzle/Grid.h"

#include <algorithm>

namespace gridel::puzzle {

Grid::Grid(int rows, int cols)
    : rows_(rows),
      cols_(cols),
      cells_(static_cast<size_t>(rows * cols), kOpen),
      circles_(static_cast<size_t>(rows * cols), 0),
      placed_(static_cast<size_t>(rows * cols), 0) {}

Grid Grid::FromRows(const std::vector<std::string>& rows) {
  Grid g(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (int r = 1; r <= g.rows_; ++r)
    for (int c = 1; c <= g.cols_; ++c) {
      const std::string& row = rows[static_cast<size_t>(r - 1)];
      const size_t i = static_cast<size_t>(c - 1);
      g.Set(r, c, i < row.size() ? row[i] : kBlock);
    }
  return g;
}

bool Grid::AnyCircled() const {
  return std::any_of(circles_.begin(), circles_.end(), [](std::uint8_t f) { return f != 0; });
}

bool Grid::AnyFillPlaced() const {
  return std::any_of(placed_.begin(), placed_.end(), [](std::uint8_t f) { return f != 0; });
}

std::string Grid::Row(int r) const {
  return std::string(cells_.begin() + static_cast<std::ptrdiff_t>(Index(r, 1)),
                     cells_.begin() + static_cast<std::ptrdiff_t>(Index(r, 1) + cols_));
}

std::vector<std::string> Grid::RowTexts() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= rows_; ++r) rows.push_back(Row(r));
  return rows;
}

bool Grid::Complete() const {
  return std::all_of(cells_.begin(), cells_.end(),
                     [](char ch) { return ch == kBlock || ch >= 'A'; });
}

}  // namespace gridel::puzzle
