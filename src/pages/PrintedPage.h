#pragma once
// A print-ready page of a puzzle, drawn with cairo by the page drawer (formats/PageRequest.h):
// title and author, the blank grid with its clue numbers, the clues in two columns under "Across"
// and "Down", and on request the filled grid after them.
#include <string>

#include "formats/Puzzle.h"

namespace gridel::formats {

// A4 pages; clues that do not fit go on to the next page, the solution on a page of its own.
std::string WritePdf(const Puzzle& p, bool withSolution);

// One page as long as the puzzle needs, the solution below the clues.
std::string WriteSvg(const Puzzle& p, bool withSolution);

}  // namespace gridel::formats
