#pragma once
// The crossing listing built from two word lists, apart from the scans that fill them.
#include <functional>
#include <string>
#include <vector>

#include "shell/TextTable.h"

namespace gridel {

// The listing tables: rows 1 to 1024.
using ListingColumn = TextTable<8, 1024>;

// For each letter from A to Z that words of both lists hold at their crossing positions (cross1
// in the first, cross2 in the second, 1-based, letters folded with AND 95): a heading row with
// the letter under each crossing position, then the k-th word of the first list beside the k-th
// of the second, the shorter column filled with ":" under its crossing position. Words keep
// their order. left and right receive the rows; the number of rows comes back. Nothing is ever
// written past row 1024: a group stops there, and a group as tall as the one before that would
// not fit ends the listing. onLetter, if given, is called with each letter code as its pass
// begins.
int CorrelateWords(const std::vector<std::string>& first, const std::vector<std::string>& second,
                   int cross1, int cross2, ListingColumn& left, ListingColumn& right,
                   const std::function<void(int letter)>& onLetter = {});

}  // namespace gridel
