#pragma once
// The frame program's side of the side file (puzzle/SideFile.h): the frame and its clues as the
// model sees them, the side file written with every save and read with every retrieval, and
// the clues carried over a change of the grid.
#include <string>
#include <vector>

#include "puzzle/Puzzle.h"
#include "shell/Globals.h"

namespace gridel {

// The clues of ClueList lines 1 to n as the model holds them (UTF-8): each with its word in
// the grid as it is now (the word starting where the clue's did, else the one of its number;
// a clue whose word is gone keeps its old slot), its whole text and the answer it was written
// for (the word's letters now when none was noted).
std::vector<puzzle::Clue> FrameClues(const Globals& g, int n);

// The frame whole: grid with its circles, clues of lines 1 to n, credits.
puzzle::Puzzle FramePuzzle(const Globals& g, int n);

// The clues of lines 1 to n against the grid.
puzzle::ClueCheck CheckFrameClues(const Globals& g, int n);

// Lays ClueList (and its notes) out afresh for the grid's words as they are now, each clue on
// its word's line; words without a clue get the number alone and clues whose word is gone are
// dropped. Nothing changes when every line is its word's already. n is the line count.
void RelayClues(Globals& g, int& n);

// Notes a just-built clue list (BuildClueLists): each line's word, its letters as the answer.
void NoteClueLines(Globals& g, int n);

// The clue of the line is written for the letters its word holds now.
void NoteAnswer(Globals& g, int line);

// By line (0 to the list's size), whether the clue of lines 1 to n was written for an answer
// its word no longer holds.
std::vector<bool> StaleLines(const Globals& g, int n);

// The name of the side file of the frame or puzzle file FileName names.
std::string SideFileName(const Globals& g);

// The side file of the frame being saved as FileName with n clue lines, "" when the frame has
// nothing beyond its two files and no side file is there already.
std::string SideFileBytes(Globals& g, int n);

// After a frame or puzzle file was read: an edited frame takes the clues of its puzzle file when
// that has the frame's blocks; then the side file, if there is one, brings the credits, the
// circles, the clues' whole texts and their answers. Returns a message for row 25 ("" when
// there is none to give).
std::string ReadSideFile(Globals& g, bool puzzleMode);

}  // namespace gridel
