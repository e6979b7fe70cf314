#pragma once
#include "shell/Globals.h"

namespace gridel {

// Non-zero: the code page 437 box characters; zero: plain "+", "-" and ":".
void SetLineSet(Globals& g, int flag);

// A blank-filled box centred on the screen over rows top to top + h and columns 41 - w to
// 40 + w, in the current colours; cursor left hidden. A box that would pass row 24 is drawn
// over rows 1 to 25 instead, and top and h are written back.
void DrawBox(Globals& g, int& top, int& w, int& h);

}  // namespace gridel
