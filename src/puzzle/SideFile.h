#pragma once
// The side file: what GRIDEL's frame and puzzle files cannot hold, kept beside them as JSON
// (NAME.GRX next to NAME.GRD and NAME.PUZ). It carries the credits, the circled cells, and each
// clue's whole text with the answer it was written for. The grid rows it was written with come
// too, so a reader can tell where the other two files have changed since.
//
//   {"gridel": 1,                         the side file's version
//    "rows": ["CAT+", ...],               the grid: letters, "+" blocks, " " open cells
//    "title": "", "author": "", "copyright": "", "notes": "",
//    "circles": [[1, 2], ...],            circled cells, row and column from 1
//    "filled": [[1, 3], ...],             letters the grid filler placed (only when there are)
//    "clues": [{"number": 1, "direction": "across", "row": 1, "col": 1,
//               "text": "the whole clue", "answer": "CAT"}, ...]}
//
// Text is UTF-8. A reader takes bytes and gives a puzzle or a precise error; the caller opens
// the files.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "puzzle/Puzzle.h"

namespace gridel::puzzle {

// The side file of NAME: NAME.GRX.
inline constexpr std::string_view kSideFileExtension = ".GRX";

struct SideFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string EncodeSideFile(const Puzzle& p);
// Throws SideFileError naming what is wrong.
Puzzle DecodeSideFile(std::string_view bytes);

// What a clue text becomes in GRIDEL's puzzle file (its first 48 characters in that file's
// character set, trailing blanks removed): the caller's, since the character set is.
using PuzzleFileForm = std::function<std::string(const std::string& text)>;

struct Merged {
  Puzzle puzzle;
  int gaveWay = 0;  // clues where the side file disagreed with the puzzle file and gave way
};

// The puzzle as GRIDEL's files give it (base: its grid and clues, clue text as the puzzle file
// holds it, no answers) completed from its side file: the credits; circles on the cells open
// in base; for each clue of base, the side file's whole text and answer when the side file has
// a clue for the same word whose puzzle-file form is base's text, base's clue otherwise (one
// more gave way). When base has no clues and the side file's blocks are base's, the side
// file's clues are taken whole.
Merged MergeSideFile(const Puzzle& base, const Puzzle& side, const PuzzleFileForm& form);

// Whether two grids have their blocks in the same cells.
bool SameBlocks(const Grid& a, const Grid& b);

}  // namespace gridel::puzzle
