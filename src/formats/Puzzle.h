#pragma once
// A finished crossword as the converters see it: a square solution grid of letters and blocks,
// its numbered words with their clues, and the text that travels with it. Text is UTF-8.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/ClueLines.h"
#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"

namespace gridel::formats {

constexpr char kBlock = '+';

// The largest frame that converters write into or read from GRIDEL's files.
constexpr int kMaxSide = puzzle::kMaxSide;
// Up to this side GRIDEL's clue numbers stop at 99 (the frame program's classic frames).
constexpr int kClassicSide = 15;
constexpr int kMinSide = puzzle::kMinSide;

// A word of the grid: its clue number, first cell (row and column from 1), length, direction.
using Slot = puzzle::Slot;

struct Clue {
  Slot slot;
  std::string text;
  // The answer's word breaks as an enumeration ("5,2,3,5", "4-5"), when known; empty when the
  // answer is taken for one word.
  std::string enumeration = {};
};

struct Puzzle {
  // Rows of "A" to "Z" and kBlock, all of one length (square in GRIDEL).
  std::vector<std::string> grid;
  // In clue-number order.
  std::vector<Clue> across;
  std::vector<Clue> down;
  std::string title;
  std::string author;
  std::string copyright;
  std::string notes;
  // Circled cells, row and column from 1 (kept in GRIDEL's side file).
  std::vector<std::pair<int, int>> circles;

  int Side() const { return static_cast<int>(grid.size()); }
};

// A file the converters cannot take or a puzzle they cannot write: one line that names the
// clue or the cell at fault.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Numbered = puzzle::Numbering;

// The words of a rectangular grid (puzzle::NumberSlots). On grids up to 15 x 15 numbers above
// 99 are refused (the frame program stops counting there); larger ones number on.
Numbered NumberGrid(const std::vector<std::string>& grid);

// The answer of a slot, read from the grid.
std::string Answer(const std::vector<std::string>& grid, const Slot& s);

// "cell (3, 5)", "5 Across": how messages name things.
std::string CellName(int row, int col);
std::string SlotName(const Slot& s);

// The clues in the order of files that keep no numbers: by number, across before down.
std::vector<const Clue*> ClueOrder(const Puzzle& p);
std::vector<Clue*> ClueOrder(Puzzle& p);

}  // namespace gridel::formats
