#pragma once
// The plain way to scan a word list: expand every line into its word and keep the words whose
// folded letters fit the pattern, at most 2048, in file order. The scan engine must give
// exactly these words; the benchmark races the two.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ErrorHandler.h"
#include "shell/Globals.h"

namespace gridel::test {

struct NaiveResult {
  std::vector<std::string> words;  // stored forms, L characters each
  long lines = 0;                  // lines used, up to the end or the 2048th word
};

// Upper-case letters; anything above "@" is a letter that must match.
inline std::string NaiveFoldPattern(std::string pattern) {
  for (char& c : pattern)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return pattern;
}

inline bool NaiveHasLetters(std::string_view pattern) {
  for (char c : pattern)
    if (static_cast<unsigned char>(c) > 64) return true;
  return false;
}

// The word a line makes after prev (L characters): prev's first L - h characters, then the
// line. A line longer than L counts as its last L characters.
inline void NaiveExpand(std::string& prev, std::string_view line) {
  const size_t L = prev.size();
  if (line.size() > L) line = line.substr(line.size() - L);
  prev.replace(L - line.size(), line.size(), line);
}

inline bool NaiveFits(std::string_view word, std::string_view folded) {
  for (size_t m = 0; m < folded.size(); ++m) {
    const auto p = static_cast<unsigned char>(folded[m]);
    if (p > 64 && (static_cast<unsigned char>(word[m]) & 95u) != p) return false;
  }
  return true;
}

// next() gives the next line, "" at the end. Lines before the first complete one (not in a
// valid file) have no word to extend and are passed over.
template <class NextLine>
NaiveResult NaiveScanLines(NextLine&& next, const std::string& pattern, size_t limit = 2048) {
  NaiveResult r;
  const std::string folded = NaiveFoldPattern(pattern);
  if (!NaiveHasLetters(folded)) return r;
  std::string word(folded.size(), ' ');
  bool started = false;
  for (;;) {
    const std::string line = next();
    if (line.empty()) break;
    ++r.lines;
    if (line.size() >= word.size()) started = true;
    if (!started) continue;
    NaiveExpand(word, line);
    if (NaiveFits(word, folded)) {
      r.words.push_back(word);
      if (r.words.size() >= limit) break;
    }
  }
  return r;
}

// Scans nLETTER.WLF (n = the pattern's length) through channel 1 as the program reads it.
// Empty when the file cannot be opened.
inline NaiveResult NaiveScanFile(Globals& g, const std::string& pattern) {
  g.FileName = std::to_string(pattern.size()) + "LETTER" + g.WordListExtension;
  if (!Attempt(g, [&] {
        g.files.Abandon(1);
        g.files.Open(1, g.DrivePrefix + g.FileName, OpenMode::Input);
      }))
    return {};
  std::string line;
  const std::function<void()> read = [&] { line = g.files.ReadLine(1); };
  NaiveResult r = NaiveScanLines(
      [&] {
        if (!Attempt(g, read)) line.clear();
        return line;
      },
      pattern);
  g.files.Close(1);
  return r;
}

}  // namespace gridel::test
