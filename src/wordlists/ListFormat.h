#pragma once
// Reading the word-list file: sorted stored words of one length, each line holding the
// characters from the first one that differs from the word before, lines ended by CR LF. The
// program reads it and the word-list builder, which writes it, reads it back with the same code.
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/TextLines.h"

namespace gridel {

// A fault in a word-list file, with the 1-based number of the line at fault.
struct FormatError : std::runtime_error {
  FormatError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;
};

struct Expanded {
  std::vector<std::string> words;
  // An empty line ended the list before the end of the text (the rest is never read).
  bool endedEarly = false;
};

// The names of the categories 1 to 7 that a stored word's letter cases code, as the program
// shows them (entry 0 unused).
inline constexpr std::array<std::string_view, 8> kCategoryNames = {"",
                                                                   "   plural   ",
                                                                   "  foreign   ",
                                                                   "  ordinary  ",
                                                                   "Proper Name ",
                                                                   "Myth/Fiction",
                                                                   " Place Name ",
                                                                   " Scientific "};

// Expands file text into stored words of length n. A line longer than n or a first line
// shorter than n is a FormatError; the characters themselves are taken as they are.
Expanded ExpandWords(std::string_view text, int n);

// The words of a list of n-letter words as the scan puts them together, never a fault: fn(word,
// line) for each, line counted from 0. The list ends at its first empty line; a line longer
// than n counts as its last n characters; lines before the first whole word make none.
template <class Fn>
void ForEachListWord(std::string_view text, int n, Fn&& fn) {
  // A loop of its own rather than LinesOf: every word of a large list passes through it.
  const auto len = static_cast<size_t>(n);
  std::string word(len, ' ');
  bool started = false;
  for (size_t index = 0; !text.empty(); ++index) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) break;
    if (line.size() > len) line.remove_prefix(line.size() - len);
    if (line.size() == len) started = true;
    if (!started) continue;
    std::copy(line.begin(), line.end(), word.begin() + static_cast<long>(len - line.size()));
    fn(std::string_view(word), index);
  }
}

}  // namespace gridel
