#pragma once
// The word finders the main menu runs.
#include <string>

#include "shell/Globals.h"

namespace gridel {

// "1": pattern search; leaves ResultCount at the number found, -999, or unchanged.
void OneWordProgram(Globals& g);
// "2": crossing pair search; leaves in ResultCount the number of listing rows R > 0 (for the
// main menu to negate and show), -999 when both forms were completed but nothing was found, or
// 0 when a form was cancelled.
void TwoWordProgram(Globals& g);
// "A": the anagram menu and its six searches; leaves the number of entries in ResultCount.
void AnagramPrograms(Globals& g);
// Searches 1 to 5 over the open word list of length n; the operation comes in ResultCount.
void AnagramMatcher(Globals& g, const std::string& letters, int n);

}  // namespace gridel
