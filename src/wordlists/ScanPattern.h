#pragma once
// Reading word-list files: open one by length, show progress, scan it with a pattern.
#include <string>

#include "shell/Globals.h"

namespace gridel {

// Opens nLETTER.WLF (n from 4 to 7) on channel 1 through the 16384-byte buffer and says so on
// the status line. Returns whether the file is open; lengths outside 4 to 7 do nothing (false).
// A missing file goes through the error handler.
bool OpenWordList(Globals& g, int length);

// Two lower half blocks in red at row 25, column 40 + step; a step above 35 becomes 35.
void ProgressMark(Globals& g, int& step);

// Collects into ResultList the words of the pattern's length that fit it (letters must match,
// any other character stands for any letter), at most 2048, in file order. L is set to the
// pattern's length and the pattern folded to upper case. With show set, each word is written at
// the cursor in its display form in 7 on 1, then a move to the next print zone. Lengths outside
// 4 to 7 leave count unchanged; a pattern without letters finds nothing. With g.MatchSink set,
// every word goes to the sink instead (nothing stored or shown, no cut) and count says how many.
void ScanPattern(Globals& g, int& L, std::string& pattern, bool show, int& count);

}  // namespace gridel
