#pragma once
// The grid a fill works on, and its slots: the across and down runs of three or more open or
// lettered cells. Runs of one or two cells are not words and constrain nothing.
#include <string>
#include <vector>

#include "puzzle/Grid.h"

namespace gridel::fill {

inline constexpr char kBlock = '#';
inline constexpr char kOpen = '.';
inline constexpr int kMaxSide = puzzle::kMaxSide;
inline constexpr int kMinSlot = 3;

// Cells row by row: kBlock, kOpen or a letter "A" to "Z".
struct Grid {
  int rows = 0;
  int cols = 0;
  std::vector<char> cells;

  Grid() = default;
  Grid(int r, int c) : rows(r), cols(c), cells(static_cast<size_t>(r * c), kOpen) {}
  char& At(int r, int c) { return cells[static_cast<size_t>(r * cols + c)]; }
  char At(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
  bool IsBlock(int r, int c) const { return At(r, c) == kBlock; }
  bool operator==(const Grid&) const = default;
};

struct Slot {
  int row = 0;  // first cell, from 0
  int col = 0;
  bool across = true;
  int length = 0;
  // Clue number, as puzzle::NumberSlots gives it.
  int number = 0;
  std::vector<int> cells;  // row * cols + col of each cell, first to last
};

// Across slots in reading order, then down slots in reading order.
std::vector<Slot> FindSlots(const Grid& grid);

// "7 across", "12 down".
std::string SlotName(const Slot& slot);

// The letters of a slot in the grid, kOpen for an open cell.
std::string SlotText(const Grid& grid, const Slot& slot);

}  // namespace gridel::fill
