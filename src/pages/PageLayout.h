#pragma once
// The printed puzzle laid out as a newspaper lays it out: the title at the head, the grid at
// the top right, the clues in columns down the left of it and on under it, the copyright at the
// foot, all on one page. The grid is made as large as the clues leave room for, trying clue
// sizes from 9.5 pt down to 8 pt and three to five columns; the first clue size at which the
// grid takes at least half the text width wins, with the largest grid it allows. When no size
// gets there (a 21 x 21 whose 140 clues are of a newspaper's length), the grid has the first page
// to itself and the clues follow on the next, as many pages as they need. The solution is a page of
// its own.
#include <string>

#include "formats/PageRequest.h"
#include "formats/Puzzle.h"
#include "pages/PageDrawing.h"

namespace gridel::formats {

struct PaperSize {
  double width = 0, height = 0;  // points
};

// A4 (also for Default, which the drawer resolves before it lays out) or US Letter.
PaperSize SizeOf(Paper p);

struct PageOptions {
  bool withSolution = false;
  Paper paper = Paper::A4;
  EnumerationRule enumerations = EnumerationRule::Auto;
};

// Whether the puzzle's clues carry enumerations under the rule: Auto for a grid with a letter
// that only one word crosses, or when a clue's own text ends with one.
bool ShowsEnumerations(const Puzzle& p, EnumerationRule rule);

// The clue as printed: with its enumeration, "(5,2,3,5)" from the answer's word breaks or
// "(7)" from its length, unless its text ends with one of its own; without, its own taken off.
std::string ShownClue(const Clue& c, bool enumerated);

// How the first page came out, for tests and the notes of a change.
struct LayoutMeasures {
  int cluePages = 0;      // pages before the solution's
  double gridWidth = 0;   // points
  double textWidth = 0;   // the page less its margins
  double clueSize = 0;    // points
  double numberSize = 0;  // of the numbers in the grid
  int columns = 0;
};

Drawing LayOutPages(const Puzzle& p, const PageOptions& o, const TextMeasure& measure,
                    LayoutMeasures* measures = nullptr);

}  // namespace gridel::formats
