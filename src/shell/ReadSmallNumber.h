#pragma once
#include "shell/Globals.h"

namespace gridel {

// One or two digits, echoed at the cursor: "4" to "9" give 4 to 9; "1" or "2" then a digit give
// 10 to 29 (Esc or Backspace after the first digit erases it and gives 0). Esc, "A" to "F", Up
// and Down give their own key code; every other key gives 0.
int ReadSmallNumber(Globals& g);

}  // namespace gridel
