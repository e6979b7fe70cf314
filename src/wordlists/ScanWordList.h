#pragma once
// Reading word-list files: open one by length, show progress, scan it with a pattern.
#include <functional>
#include <string_view>

#include "shell/Globals.h"

namespace gridel {

// The lengths of the lists a session reads: 4 to 7 in the full-screen programs, 3 to 15 on the
// command line (g.Batch) and in the slot search of a large frame (g.WideListLengths).
int MinListLength(const Globals& g);
int MaxListLength(const Globals& g);

// Opens nLETTER.WLF (n from MinListLength to MaxListLength) on channel 1 through the 16384-byte
// buffer and says so on the status line. Returns whether the file is open; other lengths do
// nothing (false). A missing file goes through the error handler.
bool OpenWordList(Globals& g, int length);

// Two lower half blocks in red at row 25, column 40 + step; a step above 35 becomes 35.
void ProgressMark(Globals& g, int& step);

// Takes one match of a search (its stored form; an anagram entry with its suffix) and says
// whether the search goes on.
using MatchHandler = std::function<bool(std::string_view)>;

// The scan engine: reads the word list of the pattern's length (MinListLength to MaxListLength)
// and hands onMatch the stored form of every word that fits the pattern, in file order, until
// onMatch says stop. Letters must match in any case; any other character stands for any letter.
// Returns how many words it handed on: 0 for other lengths and, in the full-screen programs, for
// a pattern without letters (no file opened); on the command line such a pattern takes every
// word.
// The letter positions go to g.ScanPositions; the list is closed at the end.
int ScanWordList(Globals& g, std::string_view pattern, const MatchHandler& onMatch);

}  // namespace gridel
