#pragma once
#include "shell/Globals.h"

namespace gridel {

// Non-zero: the code page 437 box characters; zero: plain "+", "-" and ":".
void SetLineSet(Globals& g, int flag);

// A box centred on the screen: rows top to top + height, columns 41 - halfWidth to
// 40 + halfWidth.
struct Box {
  int top = 1;
  int halfWidth = 1;
  int height = 1;
};

// Draws the box blank-filled in the current colours and leaves the cursor hidden. A box that
// would pass row 24 is drawn over rows 1 to 25 instead. Returns the box as drawn.
Box DrawBox(Globals& g, Box box);

}  // namespace gridel
