/*
 * Finds the numbered words of a grid, reads their answers and puts clues in order.
 * puzzle::NumberSlots does the numbering; NumberGrid feeds it the blocks and applies the limit for
 * small grids. The slots that come back count rows and columns from 1, so each access to the
 * grid's strings subtracts 1.
 */
#include "formats/Puzzle.h"

#include <algorithm>

namespace gridel::formats {

Numbered NumberGrid(const std::vector<std::string>& grid) {
  const int h = static_cast<int>(grid.size());
  // The first row gives the width, so no other row may be shorter; an empty grid is 0 x 0 and its
  // missing first row is not touched.
  const int w = h == 0 ? 0 : static_cast<int>(grid[0].size());
  Numbered out = puzzle::NumberSlots(h, w, [&](int r, int c) {
    return grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] == kBlock;
  });
  if (std::max(h, w) <= kClassicSide && out.highest > puzzle::kClueNumberCap) {
    constexpr int kFirstOver = puzzle::kClueNumberCap + 1;
    // The message names the cell of the first number over the cap, looking through the across
    // words before the down words.
    for (const auto* list : {&out.across, &out.down})
      for (const Slot& s : *list)
        if (s.number == kFirstOver)
          throw FormatError(CellName(s.row, s.col) + " would be clue number " +
                            std::to_string(kFirstOver) + "; GRIDEL numbers to " +
                            std::to_string(puzzle::kClueNumberCap));
  }
  return out;
}

std::string Answer(const std::vector<std::string>& grid, const Slot& s) {
  std::string a;
  for (int i = 0; i < s.length; ++i) {
    // Only one coordinate moves: a down word of length 3 from row 2, column 4 reads (2, 4), (3,
    // 4), (4, 4).
    const int r = s.row + (s.across ? 0 : i), c = s.col + (s.across ? i : 0);
    a += grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
  }
  return a;
}

std::string CellName(int row, int col) {
  return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

std::string SlotName(const Slot& s) {
  return std::to_string(s.number) + (s.across ? " Across" : " Down");
}

std::vector<const Clue*> ClueOrder(const Puzzle& p) {
  std::vector<const Clue*> order;
  size_t a = 0, d = 0;
  // Merges two lists that must already be in number order. Across 1, 4 and down 1, 2 give 1
  // Across, 1 Down, 2 Down, 4 Across. The pointers lead into p's own vectors and last only until
  // those change.
  while (a < p.across.size() || d < p.down.size()) {
    if (d == p.down.size() ||
        (a < p.across.size() && p.across[a].slot.number <= p.down[d].slot.number))
      order.push_back(&p.across[a++]);
    else
      order.push_back(&p.down[d++]);
  }
  return order;
}

std::vector<Clue*> ClueOrder(Puzzle& p) {
  std::vector<Clue*> order;
  for (const Clue* c : ClueOrder(static_cast<const Puzzle&>(p)))
    order.push_back(const_cast<Clue*>(c));  // the clues are p's own
  return order;
}

}  // namespace gridel::formats
