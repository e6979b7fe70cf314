#pragma once
// A setter's puzzle whole: the grid, a clue for each word with the answer it was written for,
// and the credits. Text is UTF-8 (the frame program's own text is code page 437: its callers
// convert).
#include <string>
#include <vector>

#include "puzzle/Grid.h"
#include "puzzle/Numbering.h"

namespace gridel::puzzle {

// The longest clue text kept anywhere but GRIDEL's own puzzle file.
inline constexpr int kClueTextMax = 250;

struct Credits {
  std::string title;
  std::string author;
  std::string copyright;
  std::string notes;

  bool Empty() const {
    return title.empty() && author.empty() && copyright.empty() && notes.empty();
  }
  bool operator==(const Credits&) const = default;
};

struct Clue {
  Slot slot;
  std::string text;
  // The slot's cells when the clue was written ("" when not known, as for a clue read from a
  // puzzle file alone): a clue whose slot now holds other letters is stale.
  std::string answer;

  bool operator==(const Clue&) const = default;
};

struct Puzzle {
  Grid grid;
  std::vector<Clue> across;  // in number order
  std::vector<Clue> down;    // in number order
  Credits credits;

  int Side() const { return grid.Rows(); }
  // The clue of number and direction, or nullptr.
  const Clue* Find(int number, bool across) const;
  Clue* Find(int number, bool across);
  bool operator==(const Puzzle&) const = default;
};

// Clues of a puzzle measured against its grid. A clue belongs to the word that starts at its
// slot's first cell in its direction.
struct ClueCheck {
  std::vector<Slot> stale;     // the answer written for is not what the slot holds now
  std::vector<Slot> vanished;  // no such slot any more (the slot as the clue had it)
  bool Clean() const { return stale.empty() && vanished.empty(); }
};

ClueCheck CheckClues(const Puzzle& p);

// "2 clues were written for other answers: 14 across, 3 down"; "" when there is none. Vanished
// slots follow as "1 clue was dropped: 7 down" (joined by "; ").
std::string CheckMessage(const ClueCheck& check);

// Puts clues onto a grid numbered afresh: each clue goes to the word that starts at its first
// cell in its direction, under that word's number now; a clue with no such word is left out
// (CheckClues names it).
Puzzle Renumbered(const Grid& grid, const std::vector<Clue>& clues, const Credits& credits);

}  // namespace gridel::puzzle
