#pragma once
// The editor in which the clues are written.
#include "frame/ClueNumbers.h"
#include "shell/Globals.h"

namespace gridel {

// Lets the user write a clue for every numbered word. n becomes the clue-line count, or 0 when
// the user chose to go on without clues.
void ClueEditor(Globals& g, int& n);

}  // namespace gridel
