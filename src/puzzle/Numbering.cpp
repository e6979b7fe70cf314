#include "puzzle/Numbering.h"

namespace gridel::puzzle {

Numbering NumberSlots(const Grid& g) {
  return NumberSlots(g.Rows(), g.Cols(), [&](int r, int c) { return g.At(r, c) == kBlock; });
}

int NumberAt(const Numbering& n, int r, int c) {
  for (const auto* list : {&n.across, &n.down})
    for (const Slot& s : *list)
      if (s.row == r && s.col == c) return s.number;
  return 0;
}

std::string SlotCells(const Grid& g, const Slot& s) {
  std::string cells;
  for (int i = 0; i < s.length; ++i)
    cells += s.across ? g.At(s.row, s.col + i) : g.At(s.row + i, s.col);
  return cells;
}

std::string NameOf(const Slot& s) {
  return std::to_string(s.number) + (s.across ? " across" : " down");
}

}  // namespace gridel::puzzle
