#include "puzzle/Puzzle.h"

namespace gridel::puzzle {

namespace {

template <class P>
auto FindIn(P& p, int number, bool across) -> decltype(&p.across[0]) {
  auto& list = across ? p.across : p.down;
  for (auto& clue : list)
    if (clue.slot.number == number) return &clue;
  return nullptr;
}

bool SameStart(const Slot& a, const Slot& b) {
  return a.row == b.row && a.col == b.col && a.across == b.across;
}

// A clue belongs to the word that starts where its own did, whatever its number is now.
const Slot* SlotAt(const std::vector<Slot>& slots, const Slot& was) {
  for (const Slot& s : slots)
    if (SameStart(s, was)) return &s;
  return nullptr;
}

std::string Names(const std::vector<Slot>& slots) {
  std::string names;
  for (const Slot& s : slots) names += (names.empty() ? "" : ", ") + NameOf(s);
  return names;
}

std::string Clues(size_t n) {
  return std::to_string(n) + (n == 1 ? " clue was" : " clues were");
}

}  // namespace

const Clue* Puzzle::Find(int number, bool isAcross) const {
  return FindIn(*this, number, isAcross);
}

Clue* Puzzle::Find(int number, bool isAcross) {
  return FindIn(*this, number, isAcross);
}

ClueCheck CheckClues(const Puzzle& p) {
  ClueCheck check;
  const Numbering n = NumberSlots(p.grid);
  auto measure = [&](const std::vector<Clue>& clues, const std::vector<Slot>& slots) {
    for (const Clue& clue : clues) {
      const Slot* now = SlotAt(slots, clue.slot);
      if (!now)
        check.vanished.push_back(clue.slot);
      else if (!clue.answer.empty() && clue.answer != SlotCells(p.grid, *now))
        check.stale.push_back(*now);
    }
  };
  measure(p.across, n.across);
  measure(p.down, n.down);
  return check;
}

std::string CheckMessage(const ClueCheck& check) {
  std::string m;
  if (!check.stale.empty())
    m = Clues(check.stale.size()) + " written for other answers: " + Names(check.stale);
  if (!check.vanished.empty())
    m += (m.empty() ? "" : "; ") + Clues(check.vanished.size()) +
         " dropped: " + Names(check.vanished);
  return m;
}

Puzzle Renumbered(const Grid& grid, const std::vector<Clue>& clues, const Credits& credits) {
  Puzzle p;
  p.grid = grid;
  p.credits = credits;
  const Numbering n = NumberSlots(grid);
  auto place = [&](const std::vector<Slot>& slots, bool across, std::vector<Clue>& out) {
    for (const Slot& s : slots)
      for (const Clue& clue : clues)
        if (clue.slot.across == across && SameStart(clue.slot, s))
          out.push_back({s, clue.text, clue.answer});
  };
  place(n.across, true, p.across);
  place(n.down, false, p.down);
  return p;
}

}  // namespace gridel::puzzle
