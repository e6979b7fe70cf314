#pragma once
// The scan as the full-screen programs use it: found words go to the result list and the screen.
#include <string>

#include "shell/Globals.h"

namespace gridel {

// The most entries a search keeps in ResultList.
inline constexpr int kResultMax = 2048;

// Collects into ResultList the words of the pattern's length that fit it (letters must match,
// any other character stands for any letter), at most 2048, in file order. L is set to the
// pattern's length and the pattern folded to upper case. With show set, each word is written at
// the cursor in its display form in 7 on 1, then a move to the next print zone. Lengths outside
// the session's lists (MinListLength to MaxListLength) leave count unchanged; a pattern without
// letters finds nothing.
void ScanPattern(Globals& g, int& L, std::string& pattern, bool show, int& count);

}  // namespace gridel
