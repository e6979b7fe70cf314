#pragma once
// The scan engine: a word list read through a source, each word that fits a pattern handed on.
#include <functional>
#include <string>
#include <string_view>

#include "wordlists/ListSource.h"

namespace gridel {

// Takes one match of a search (its stored form; an anagram entry with its suffix) and says
// whether the search goes on.
using MatchHandler = std::function<bool(std::string_view)>;

// How a scan ended.
struct ScanEnd {
  int count = 0;         // matches handed on
  bool opened = false;   // a list was opened (or its open tried): the search read, or meant to
  std::string lastLine;  // the line read last when the scan stopped early; empty at the end
};

// Reads the word list of the pattern's length (src.minLength to src.maxLength) and hands onMatch
// the stored form of every word that fits the pattern, in file order, until onMatch says stop.
// Letters must match in any case; any other character stands for any letter. Nothing is read
// for other lengths, nor for a pattern without letters unless src.fullStopsTakeAll. The list is
// closed at the end; the entries of the opt-in classes src.classes that fit follow its words.
ScanEnd ScanWordList(const ListSource& src, std::string_view pattern, const MatchHandler& onMatch);

}  // namespace gridel
