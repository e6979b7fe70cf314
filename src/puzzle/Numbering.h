#pragma once
// The words of a grid and their clue numbers. This is the numbering of the whole program: the
// frame program, the filler, the converters and the verbs all number through NumberSlots.
//
// The rule: a word (slot) is a run of two or more cells that are not blocks, across or down;
// a cell that starts a word takes the next number, in reading order (rows top to bottom, each
// left to right), one number for a cell that starts words both ways. Numbers are not capped
// here; the frame program stops at 99 on the frames its files of old can hold.
#include <string>
#include <vector>

#include "puzzle/Grid.h"

namespace gridel::puzzle {

// A word of the grid: its clue number, first cell (from 1), length and direction.
struct Slot {
  int number = 0;
  int row = 0;
  int col = 0;
  int length = 0;
  bool across = true;

  bool operator==(const Slot&) const = default;
};

struct Numbering {
  std::vector<Slot> across;  // in number order
  std::vector<Slot> down;    // in number order
  int highest = 0;           // the last number given, 0 for none
};

// Whether the open cell (r, c) starts a word in the direction; blocked(r, c) is true for a
// block and for any cell outside the grid.
template <class Blocked>
bool StartsWord(int r, int c, bool across, Blocked&& blocked) {
  const int dr = across ? 0 : 1, dc = across ? 1 : 0;
  return !blocked(r, c) && !blocked(r + dr, c + dc) && blocked(r - dr, c - dc);
}

// The numbering of a rows x cols grid; isBlock(r, c) is asked only inside it.
template <class IsBlock>
Numbering NumberSlots(int rows, int cols, IsBlock&& isBlock) {
  auto blocked = [&](int r, int c) {
    return r < 1 || c < 1 || r > rows || c > cols || isBlock(r, c);
  };
  auto run = [&](int r, int c, bool across) {
    int len = 0;
    while (!blocked(across ? r : r + len, across ? c + len : c)) ++len;
    return len;
  };
  Numbering out;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const bool across = StartsWord(r, c, true, blocked);
      const bool down = StartsWord(r, c, false, blocked);
      if (!across && !down) continue;
      ++out.highest;
      if (across) out.across.push_back({out.highest, r, c, run(r, c, true), true});
      if (down) out.down.push_back({out.highest, r, c, run(r, c, false), false});
    }
  return out;
}

Numbering NumberSlots(const Grid& g);

// The number of the cell (r, c), 0 when it starts no word.
int NumberAt(const Numbering& n, int r, int c);

// The cells of a slot as the grid holds them.
std::string SlotCells(const Grid& g, const Slot& s);

// "14 across", "3 down": how messages name a word.
std::string NameOf(const Slot& s);

}  // namespace gridel::puzzle
