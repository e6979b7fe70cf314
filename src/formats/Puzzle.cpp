#include "formats/Puzzle.h"

#include "frame/FrameRules.h"

namespace gridel::formats {

Numbered NumberGrid(const std::vector<std::string>& grid) {
  Numbered out;
  const int h = static_cast<int>(grid.size());
  const int w = h == 0 ? 0 : static_cast<int>(grid[0].size());
  // Outside the grid counts as a block (asked only of a rectangle's longer side).
  auto block = [&](int r, int c) {
    return r > h || c > w || grid[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] == kBlock;
  };
  auto run = [&](int r, int c, bool across) {
    int len = 0;
    while (r <= h && c <= w && !block(r, c)) {
      ++len;
      (across ? c : r)++;
    }
    return len;
  };
  int counter = 0;
  for (int r = 1; r <= h; ++r)
    for (int c = 1; c <= w; ++c) {
      if (block(r, c)) continue;
      // The frame program's rule is for a square of side n; a rectangle asks each way alone.
      const StartKind down = WordStartsAt(r, c, h, block);
      const StartKind across = WordStartsAt(r, c, w, block);
      if (!down.down && !across.across) continue;
      if (++counter > kMaxClueNumber)
        throw FormatError(CellName(r, c) + " would be clue number 100; GRIDEL numbers to 99");
      if (across.across) out.across.push_back({counter, r, c, run(r, c, true), true});
      if (down.down) out.down.push_back({counter, r, c, run(r, c, false), false});
    }
  return out;
}

std::string Answer(const std::vector<std::string>& grid, const Slot& s) {
  std::string a;
  for (int i = 0; i < s.length; ++i) {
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
