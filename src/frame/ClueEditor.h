#pragma once
// The editor in which the clues are written.
#include "frame/ClueNumbers.h"
#include "shell/Globals.h"

namespace gridel {

// Lets the user write a clue for every numbered word. n becomes the clue-line count, or 0 when
// the user chose to go on without clues.
void ClueEditor(Globals& g, int& n);

// The editor on the n clue lines as they stand, every line counted as entered (F7 ends it at
// once): texts of up to 250 characters, the line scrolling sideways past the 48 shown; a clue
// written for another answer is shown in a colour of its own until it is changed.
void ClueEditorOnClues(Globals& g, int& n);

}  // namespace gridel
