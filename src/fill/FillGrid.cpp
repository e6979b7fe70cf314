#include "fill/FillGrid.h"

namespace gridel::fill {

std::vector<Slot> FindSlots(const Grid& g) {
  auto open = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < g.rows && c < g.cols && !g.IsBlock(r, c);
  };
  std::vector<Slot> across, down;
  int number = 0;
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) {
      if (!open(r, c)) continue;
      const bool startsAcross = !open(r, c - 1) && open(r, c + 1);
      const bool startsDown = !open(r - 1, c) && open(r + 1, c);
      if (!startsAcross && !startsDown) continue;
      ++number;
      for (const bool isAcross : {true, false}) {
        if (isAcross ? !startsAcross : !startsDown) continue;
        Slot s;
        s.row = r;
        s.col = c;
        s.across = isAcross;
        s.number = number;
        for (int rr = r, cc = c; open(rr, cc); isAcross ? ++cc : ++rr)
          s.cells.push_back(rr * g.cols + cc);
        s.length = static_cast<int>(s.cells.size());
        if (s.length >= kMinSlot) (isAcross ? across : down).push_back(std::move(s));
      }
    }
  across.insert(across.end(), down.begin(), down.end());
  return across;
}

std::string SlotName(const Slot& s) {
  return std::to_string(s.number) + (s.across ? " across" : " down");
}

std::string SlotText(const Grid& g, const Slot& s) {
  std::string t;
  for (int cell : s.cells) t += g.cells[static_cast<size_t>(cell)];
  return t;
}

}  // namespace gridel::fill
