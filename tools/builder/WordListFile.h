#pragma once
// Writing the word-list file: sorted stored words of one length, each line holding the
// characters from the first one that differs from the word before, lines ended by CR LF. Its
// reader is the program's own (wordlists/ListFormat.h).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wordlists/ListFormat.h"

namespace gridel::builder {

using ::gridel::Expanded;
using ::gridel::ExpandWords;
using ::gridel::FormatError;

// Alphabetical order of stored words: by letters (marks and case ignored), then by their bytes,
// so that two forms of the same letters sit side by side and share their prefix.
bool StoredLess(std::string_view a, std::string_view b);

// Sorts, drops duplicates and compresses words of one length into file text.
std::string CompressWords(std::vector<std::string> words);

// The same for words with their scores: the file text and one score (0 to 100) per line; a
// word given twice keeps its better score.
struct ScoredText {
  std::string text;
  std::vector<uint8_t> scores;
};
ScoredText CompressScored(std::vector<std::pair<std::string, int>> words);

// "7LETTER.WLF" for 7; the length of such a name (any case), or 0.
std::string WordListName(int n);
int LengthOfName(std::string_view fileName);

}  // namespace gridel::builder
