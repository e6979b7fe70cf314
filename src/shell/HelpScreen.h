#pragma once
#include <array>
#include <string>

#include "shell/Globals.h"

namespace gridel {

// Two groups of 23 lines: 20 body lines, the key line, the title and the subtitle.
const std::array<std::string, 23>& HelpText(int group);

// Full-screen help page: 1 is the main help, any other value the frame help. The closing key
// comes back in group. Clears the screen on return.
void HelpScreen(Globals& g, int& group);

}  // namespace gridel
