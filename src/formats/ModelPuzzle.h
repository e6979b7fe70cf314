#pragma once
// The converters' puzzle and the model's (puzzle/Puzzle.h): the side file read into a puzzle of
// GRIDEL's files, and written for one.
#include <string>

#include "formats/Puzzle.h"
#include "puzzle/Puzzle.h"

namespace gridel::formats {

// The puzzle as the model holds it: each clue's answer read from the grid, the circles.
puzzle::Puzzle ToModel(const Puzzle& p);

// What a clue text gives back after a trip through a line of GRIDEL's puzzle file: its first
// 48 characters in code page 437 (what that set lacks as "?"), trailing blanks removed.
std::string PuzzleLineForm(const std::string& text);

// The side file's share of a puzzle read from GRIDEL's files: its credits, its circles (on open
// cells), each clue's whole text when its puzzle-file line agrees. Returns how many clues gave
// way to the puzzle file; check gets the clues' check against the grid.
int TakeSideFile(Puzzle& p, const puzzle::Puzzle& side, puzzle::ClueCheck& check);

// The side file of an imported puzzle, "" when GRIDEL's two files hold all of it. Any credit is
// a reason for one, a title alone too: it is the puzzle's, not the name of its files.
std::string SideFileFor(const Puzzle& p);

}  // namespace gridel::formats
