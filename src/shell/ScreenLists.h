#pragma once
// The full-screen programs' way to the word lists: a source over the program's files and drive,
// whose error policy is the error window under Attempt's rules and whose progress is the status
// line and the marks on row 25; and the routines of the programs that read a list through it.
#include <string_view>

#include "shell/Globals.h"
#include "wordlists/AnagramMatcher.h"
#include "wordlists/ListSource.h"
#include "wordlists/ScanWordList.h"

namespace gridel {

class ScreenLists final : public ListErrors, public ListProgress {
 public:
  // background: the colour the words are shown on, which comes back after a progress mark.
  explicit ScreenLists(Globals& g, int background = 0);
  // Valid while this object lives.
  ListSource Source();

  // The error window, with Retry, Skip and the unwinding to the main menu or the exit; a
  // session with nobody to answer (g.Batch) lets the error through, as Attempt does.
  ListRecovery Failed(const DosError& e, std::string_view name) override;
  // The list's name goes to FileName (the error window names it); once open, the status line
  // says which list is read, the cursor left where it was.
  void Opening(std::string_view fileName) override;
  void Opened(std::string_view name) override;
  void Mark(int step) override;
  void Working() override;

 private:
  Globals& g_;
  int background_;
  int row_ = 1, col_ = 1;
};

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

// The scan engine over the program's lists: the stored form of every word that fits the
// pattern, in file order, to onMatch until it says stop. Returns how many words it handed on:
// 0 for other lengths and, in the full-screen programs, for a pattern without letters (no file
// opened); on the command line such a pattern takes every word. The letter positions go to
// g.ScanPositions, the line read last to g.LineBuffer; the list is closed at the end.
int ScanWordList(Globals& g, std::string_view pattern, const MatchHandler& onMatch);

// The anagram matcher over the list open on channel 1 (OpenWordList), its words shown on blue;
// the line read last goes to g.LineBuffer. Returns how many entries it handed on.
int AnagramMatcher(Globals& g, const AnagramQuery& query, const MatchHandler& onMatch);

}  // namespace gridel
