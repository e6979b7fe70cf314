#pragma once
#include <array>
#include <string>
#include <string_view>

#include "shell/Globals.h"

namespace gridel {

// A help page: 20 body lines, the key line, the title and the subtitle.
using HelpPage = std::array<std::string, 23>;

// The two groups of the help screens: 1 the main help, any other value the frame help.
const HelpPage& HelpText(int group);

// Full-screen help page: 1 is the main help, any other value the frame help. The closing key
// comes back in group. Clears the screen on return.
void HelpScreen(Globals& g, int& group);
// The same, with a second page (GRIDEL's own) when F1 or PgDn closes the first; aside, when not
// empty, goes at the right of the first page's status line. The key that closes the second
// page comes back in group.
void HelpScreen(Globals& g, int& group, const HelpPage& more, std::string_view aside);

}  // namespace gridel
