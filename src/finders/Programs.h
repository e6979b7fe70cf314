#pragma once
// The word finders the main menu runs.
#include <string_view>

#include "shell/Globals.h"

namespace gridel {

// "1": pattern search; leaves ResultCount at the number found, kNothingFound, or unchanged.
void OneWordProgram(Globals& g);
// "2": crossing pair search; leaves in ResultCount the number of listing rows R > 0 (for the
// main menu to negate and show), kNothingFound when both forms were completed but nothing was
// found, or 0 when a form was cancelled.
void TwoWordProgram(Globals& g);
// "A": the anagram menu and its six searches; leaves the number of entries in ResultCount.
void AnagramPrograms(Globals& g);
// How the anagram programs take a match of the matcher for words of length n: the word filed in
// its bin and written at the cursor in its display form, the entry stored after the ResultCount
// entries held. False (stop) once the list holds 2048.
bool StoreAnagram(Globals& g, std::string_view entry, int n);

}  // namespace gridel
