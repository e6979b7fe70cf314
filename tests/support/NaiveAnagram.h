#pragma once
// A plain reference for the anagram matcher: every line expanded into its whole word and every
// word tested from scratch. Also a generator of prefix-compressed word lists for the tests and the
// benchmark.
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/DosError.h"
#include "shell/ErrorHandler.h"
#include "shell/Globals.h"
#include "shell/ScreenLists.h"

namespace gridel::test {

// The entry a word of the file earns, or nullopt. kind: -4 composed-only, -5 none-of, anything
// else an anagram search. With mandatory set, given letter 1 must be taken by the word (so no
// composed-only or none-of word qualifies: they take no letters).
inline std::optional<std::string> NaiveEntry(const std::string& letters, const std::string& word,
                                             int kind, bool mandatory) {
  const int n = static_cast<int>(word.size());
  const int k = std::min(static_cast<int>(letters.size()), 16);
  int code[16] = {};
  for (int i = 0; i < k; ++i) {
    const auto c = static_cast<unsigned char>(letters[static_cast<size_t>(i)]);
    code[i] = c >= 'a' && c <= 'z' ? c - 32 : c;
  }
  auto folded = [&](int p) {
    return static_cast<unsigned char>(word[static_cast<size_t>(p)]) & 95;
  };
  auto has = [&](int f) { return std::find(code, code + k, f) != code + k; };

  if (kind == -4 || kind == -5) {
    for (int p = 0; p < n; ++p) {
      if (has(folded(p)) != (kind == -4)) return std::nullopt;
    }
    if (mandatory) return std::nullopt;
    return word;
  }

  bool taken[16] = {};
  bool placed[16] = {};
  auto take = [&](int f) {
    for (int i = 0; i < k; ++i) {
      if (!taken[i] && code[i] == f) {
        taken[i] = true;
        return true;
      }
    }
    return false;
  };
  std::string entry = word;
  if (k >= n) {
    // Every word letter takes a given letter; the letters left over are listed.
    for (int p = 0; p < n; ++p) {
      if (!take(folded(p))) return std::nullopt;
    }
    if (mandatory && !taken[0]) return std::nullopt;
    if (k > n) {
      entry += " + ";
      for (int i = 0; i < k; ++i) {
        if (!taken[i]) entry += static_cast<char>(code[i]);
      }
    }
    return entry;
  }
  // Every given letter is taken by a word letter; the word letters left over are listed.
  for (int p = 0; p < n; ++p) placed[p] = take(folded(p));
  if (std::find(taken, taken + k, false) != taken + k) return std::nullopt;
  if (mandatory && !taken[0]) return std::nullopt;
  entry += " - ";
  for (int p = 0; p < n; ++p) {
    if (!placed[p]) entry += static_cast<char>(folded(p));
  }
  return entry;
}

// The same contract and side effects as AnagramMatcher (channel 1 open on the list of the
// query's length), done the plain way.
inline int NaiveAnagramMatcher(Globals& g, const AnagramQuery& query, const MatchHandler& onMatch) {
  const int n = query.length;
  const std::string letters(query.letters);
  const int kind = query.operation == AnagramOperation::ComposedOnly ? -4
                   : query.operation == AnagramOperation::NoneOf     ? -5
                                                                     : 0;
  std::string word(static_cast<size_t>(n), ' ');
  int step = 0;
  int count = 0;
  bool started = false;
  for (;;) {
    if (!Attempt(g, [&] { g.LineBuffer = g.files.ReadLine(1); })) g.LineBuffer.clear();
    const std::string& line = g.LineBuffer;
    const int size = static_cast<int>(line.size());
    const int h = std::min(size, n);
    if (h == 0) break;
    // A longer line counts as its last n characters; lines before the first complete one have
    // no word to extend.
    std::copy_n(line.end() - h, h, word.begin() + (n - h));
    if (h == n) started = true;
    if (!started) continue;
    if (h == n) {
      ++step;
      ProgressMark(g, step);
      g.screen.SetColor(7, 1);
    }
    std::optional<std::string> entry = NaiveEntry(letters, word, kind, query.mandatory);
    if (!entry) continue;
    ++count;
    if (!onMatch(*entry)) break;
  }
  g.files.Abandon(1);
  return count;
}

// The words of a word-list text (lines ended by CR LF or LF), expanded, up to the first empty
// line, read as the matcher reads them.
inline std::vector<std::string> ExpandWordList(const std::string& text, int n) {
  std::vector<std::string> words;
  bool started = false;
  std::string word(static_cast<size_t>(n), ' ');
  size_t pos = 0;
  while (pos < text.size()) {
    size_t e = text.find('\n', pos);
    if (e == std::string::npos) e = text.size();
    std::string line = text.substr(pos, e - pos);
    pos = e + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int h = std::min(static_cast<int>(line.size()), n);
    if (h == 0) break;
    std::copy_n(line.end() - h, h, word.begin() + (n - h));
    if (h == n) started = true;
    if (started) words.push_back(word);
  }
  return words;
}

// How generated word lists look.
struct WordListShape {
  std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<double> weights;  // per alphabet letter; empty: all alike
  double categoryMark = 0.1;    // chance that a word carries capitals among its last three
  double partMark = 0.03;       // chance that a word has a part mark (high bit) after letter 1
  double longerLine = 0.05;     // chance that a line repeats letters it could have shared
};

// count distinct words of length n drawn from the shape, sorted as a word list is (by letters,
// then by stored form) and prefix-compressed: each line keeps the letters from the first that
// differs from the word before (at least one letter; sometimes more, as the format allows).
// Returns the file text, lines ended by CR LF.
inline std::string GenerateWordList(std::mt19937& rng, int n, int count,
                                    const WordListShape& shape) {
  std::vector<double> w = shape.weights;
  if (w.empty()) w.assign(shape.alphabet.size(), 1.0);
  std::discrete_distribution<int> letter(w.begin(), w.end());
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  // Each word with its letters folded in front, the key it is sorted by.
  std::vector<std::pair<std::string, std::string>> words;
  words.reserve(static_cast<size_t>(count));
  // Retries bounded so that a small alphabet cannot keep the loop going for ever.
  for (int tries = 0; static_cast<int>(words.size()) < count && tries < count * 4; ++tries) {
    std::string s(static_cast<size_t>(n), ' ');
    for (char& c : s) c = static_cast<char>(shape.alphabet[static_cast<size_t>(letter(rng))] | 32);
    if (chance(rng) < shape.categoryMark) {
      // One of the seven category patterns of the last three letters.
      const int pattern = 1 + static_cast<int>(rng() % 7);
      for (int r = 0; r < 3; ++r) {
        if (pattern & (1 << r)) s[static_cast<size_t>(n - 1 - r)] &= static_cast<char>(~32);
      }
    }
    if (chance(rng) < shape.partMark) {
      const size_t at = 1 + rng() % static_cast<unsigned>(n - 1);
      s[at] = static_cast<char>(static_cast<unsigned char>(s[at]) | 128);
    }
    std::string f = s;
    for (char& c : f) c = static_cast<char>(static_cast<unsigned char>(c) & 95);
    words.emplace_back(std::move(f), std::move(s));
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string text;
  std::string prev;
  for (const auto& [key, s] : words) {
    size_t shared = 0;
    if (!prev.empty()) {
      while (shared + 1 < s.size() && s[shared] == prev[shared]) ++shared;
      if (shared > 0 && chance(rng) < shape.longerLine) shared = rng() % shared;
    }
    text += s.substr(shared);
    text += "\r\n";
    prev = s;
  }
  return text;
}

}  // namespace gridel::test
