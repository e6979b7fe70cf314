#pragma once
// The word-list file: sorted stored words of one length, each line holding the characters
// from the first one that differs from the word before, lines ended by CR LF.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridel::builder {

// A fault in a word-list file, with the 1-based number of the line at fault.
struct FormatError : std::runtime_error {
  FormatError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;
};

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

struct Expanded {
  std::vector<std::string> words;
  // An empty line ended the list before the end of the text (the rest is never read).
  bool endedEarly = false;
};

// Expands file text into stored words of length n. A line longer than n or a first line
// shorter than n is a FormatError; the characters themselves are taken as they are.
Expanded ExpandWords(std::string_view text, int n);

// "7LETTER.WLF" for 7; the length of such a name (any case), or 0.
std::string WordListName(int n);
int LengthOfName(std::string_view fileName);

}  // namespace gridel::builder
