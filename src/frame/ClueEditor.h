#pragma once
// Clue numbers of the word starts, the clue and proof lists built from them, and the editor in
// which the clues are written.
#include "shell/Globals.h"

namespace gridel {

// The numbering step for one cell, called in reading order with a counter starting at 0: a
// cell starting a down or an across word gets the next number (one for both) and its words
// are stored in DownWords and AcrossWords. Numbers stop at 99.
void NumberCell(Globals& g, int r, int c, int& counter);

// ProofList and, unless forProof, ClueList from the numbered words; n is the line count.
void BuildClueLists(Globals& g, int& n, bool forProof = false);

// Lets the user write a clue for every numbered word. n becomes the clue-line count, or 0 when
// the user chose to go on without clues.
void ClueEditor(Globals& g, int& n);

}  // namespace gridel
