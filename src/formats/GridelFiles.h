#pragma once
// GRIDEL's own frame file (NAME.GRD, the grid with its letters) and puzzle file (NAME.PUZ, the
// blank grid and the clue lines), read and written byte for byte as the frame program does.
#include <string>
#include <string_view>
#include <vector>

#include "formats/Puzzle.h"

namespace gridel::formats {

struct GridelFiles {
  std::string grd;
  std::string puz;
};

// A complete frame and a puzzle file whose clue lines fit its words. The names are for the
// messages, which name the first line, cell or clue at fault.
Puzzle ReadGridel(std::string_view grd, std::string_view puz, const std::string& grdName,
                  const std::string& puzName);

// Throws unless the grid is one the frame program holds: square, of side kMinSide to
// kMaxSide, every cell a letter A to Z or a block.
void CheckGridelGrid(const std::vector<std::string>& grid);

// The two files of a puzzle whose clues are those of NumberGrid(grid). A clue the clue editor
// could not hold is cut to its 48 characters, and a character code page 437 lacks becomes "?":
// each such clue adds a line to warnings. Title, author, copyright and notes have no place.
GridelFiles WriteGridel(const Puzzle& p, std::vector<std::string>& warnings);

}  // namespace gridel::formats
