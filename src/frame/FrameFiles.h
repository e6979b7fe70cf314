#pragma once
// Frame files (.GRD: the grid with its letters) and puzzle files (.PUZ: the blank grid and the
// clue lines), and the save and print operation of the editor.
#include <string>

#include "shell/Globals.h"

namespace gridel {

constexpr int SaveMode = 2;
constexpr int PrintMode = 3;

// Every cell a letter or a block.
bool FrameComplete(const Globals& g);
// The last ClueList line that holds something, or 0 when that is below line 5.
int ClueLineCount(const Globals& g);
// Row r as stored in the files: one character per cell, letters as blanks if asked.
std::string FrameRowText(const Globals& g, int r, bool blankLetters);

// Mode 2 saves the frame (and a complete frame as a puzzle, with the clue editor when it has no
// clues yet; a puzzle being solved, puzzleMode, only as its puzzle file); mode 3 prints it.
// Leaves the screen cleared and the box characters selected.
void SaveOrPrintFrame(Globals& g, int& mode, bool puzzleMode = false);

// F8: the clue editor on the clues as they stand (ClueEditorOnClues; on a frame without clues
// the clue editor as a save opens it), then the save with its name prompt. A frame not yet
// complete is refused with a message.
void EditCluesAndSave(Globals& g);

// The print mode's work after the common preparation (numbering of a complete frame).
void PrintFrame(Globals& g, int& n, bool complete);

}  // namespace gridel
