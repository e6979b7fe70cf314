#include "fill/FillGrid.h"

#include "puzzle/Numbering.h"

namespace gridel::fill {

std::vector<Slot> FindSlots(const Grid& g) {
  const puzzle::Numbering n =
      puzzle::NumberSlots(g.rows, g.cols, [&](int r, int c) { return g.IsBlock(r - 1, c - 1); });
  std::vector<Slot> slots;
  for (const auto* list : {&n.across, &n.down})
    for (const puzzle::Slot& word : *list) {
      if (word.length < kMinSlot) continue;
      Slot s;
      s.row = word.row - 1;
      s.col = word.col - 1;
      s.across = word.across;
      s.number = word.number;
      s.length = word.length;
      for (int i = 0; i < word.length; ++i)
        s.cells.push_back((s.across ? s.row : s.row + i) * g.cols + (s.across ? s.col + i : s.col));
      slots.push_back(std::move(s));
    }
  return slots;
}

std::string SlotName(const Slot& s) {
  return puzzle::NameOf({s.number, s.row + 1, s.col + 1, s.length, s.across});
}

std::string SlotText(const Grid& g, const Slot& s) {
  std::string t;
  for (int cell : s.cells) t += g.cells[static_cast<size_t>(cell)];
  return t;
}

}  // namespace gridel::fill
