#pragma once
#include <string>

#include "shell/Globals.h"

namespace gridel {

// Up to seven characters typed into letter boxes. kind: -1 and -2 the two-word forms (a "/" or
// "?" marks the crossing letter, its position in crossAt), 0 the one-word form, 1 to 6 the
// anagram searches. count is 0 when the user pressed Esc or typed nothing.
void LetterForm(Globals& g, std::string& text, int& count, int kind, int& crossAt);

// Letter boxes: a horizontal row of W boxes and, if V > 0, a vertical column of V boxes
// through box X of the row (box Y of the column). X = -2: the second two-word form (the screen
// is kept, Y taken as 6).
void DrawLetterBoxes(Globals& g, int W, int V, std::string htext, std::string vtext, int X, int Y);

}  // namespace gridel
