#pragma once
// ipuz, the open JSON format for puzzles: version 2, crossword kind.
#include <string>
#include <string_view>
#include <vector>

#include "formats/Puzzle.h"

namespace gridel::formats {

// The puzzle as an ipuz crossword in UTF-8: dimensions, numbers and blocks, solution, clues
// with their enumerations, title, author, copyright and notes (empty ones left out).
std::string WriteIpuz(const Puzzle& p);

// A crossword in ipuz with one letter or a block in every cell; its clues are matched to the
// words of NumberGrid. Throws naming the first cell or clue GRIDEL cannot take.
Puzzle ReadIpuz(std::string_view bytes);

}  // namespace gridel::formats
