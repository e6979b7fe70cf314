#pragma once
// A whole word list in memory with its scores, for the code that wants every word of a length at
// once (the grid filler) rather than a scan.
#include <optional>
#include <string>

#include "wordlists/ListSource.h"
#include "wordlists/Scores.h"

namespace gridel {

struct ListText {
  std::string name;  // "9LETTER.WLF", with the drive prefix
  std::string text;  // the file's bytes
  ScoreTable scores;
};

// nLETTER.WLF under the source's drive, with the scores of nLETTER.SCO beside it: from the disk,
// or the built-in list where the file layer serves that one instead. nullopt when there is no
// such list; other failures of the file layer throw DosError (the caller says what they mean:
// a list read whole is no scan, and no error window comes up for it).
std::optional<ListText> ReadListText(const ListSource& src, int n);

// Adds the entries of n letters of the opt-in classes to a list read whole, with their scores.
void AddClassEntries(ListText& list, unsigned classes, int n);

}  // namespace gridel
