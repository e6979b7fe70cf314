#pragma once
// The words a fill may use, indexed for the search: for each length, the words sorted by score
// (highest first) and one bitset over them for every (position, letter).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel::fill {

inline constexpr int kMaxWordLength = 21;
inline constexpr int kLetters = 26;

// The words of one length.
struct LengthList {
  int n = 0;
  int count = 0;
  int blocks = 0;                 // 64-bit words per bitset
  std::vector<uint8_t> letters;   // count * n letters, 0 to 25
  std::vector<uint8_t> scores;    // highest first
  std::vector<uint64_t> bits;     // (pos * 26 + letter) * blocks + block
  std::vector<uint8_t> plural;    // 1: the vocabulary marks the word a plural or an S form
  std::vector<int> alphabetical;  // the words in letter order, for Find

  const uint64_t* Bits(int pos, int letter) const {
    return bits.data() + static_cast<size_t>(pos * kLetters + letter) * static_cast<size_t>(blocks);
  }
  int Letter(int word, int pos) const { return letters[static_cast<size_t>(word) * n + pos]; }
  // The number of words scored at least minScore: they are the first ones.
  int CountAtLeast(int minScore) const;
  std::string Word(int word) const;
  // The word of these letters (upper case), or -1.
  int Find(std::string_view upperWord) const;
};

class WordIndex {
 public:
  // Adds a word of 1 to kMaxWordLength letters (either case; no other characters) with a score
  // of 0 to 100. The same letters again keep the higher score. False when the word is not one.
  // plural: the vocabulary marks it a plural or an S form (the stem rule reads it).
  bool Add(std::string_view word, int score, bool plural = false);
  // Sorts and indexes what was added; call once, before the index is searched.
  void Finish();

  const LengthList& List(int n) const { return lists_[static_cast<size_t>(n)]; }
  bool Has(int n) const {
    return n >= 1 && n <= kMaxWordLength && lists_[static_cast<size_t>(n)].count > 0;
  }
  // Lengths with words, shortest and longest; 0 when there are none.
  int ShortestLength() const;
  int LongestLength() const;
  size_t WordCount() const;
  // Bytes held by the finished index.
  size_t MemoryBytes() const;
  // The score of a word (letters in upper case), or -1 when it is not in the index.
  int ScoreOf(std::string_view upperWord) const;

 private:
  std::array<LengthList, kMaxWordLength + 1> lists_;
  // Words being added, per length: their letters (0 to 25) one after another, and scores.
  struct Pending {
    std::vector<uint8_t> letters;
    std::vector<uint8_t> scores;
    std::vector<uint8_t> plural;
  };
  std::array<Pending, kMaxWordLength + 1> pending_;
};

// Adds a plain list: one word a line, optionally followed by blanks and a score (0 to 100;
// words without one get defaultScore). Hyphens, apostrophes and blanks inside a word are dropped;
// lines with other characters are skipped. Returns the number of words taken.
size_t AddPlainList(WordIndex& index, std::string_view text, int defaultScore);

// Adds a word list of n-letter stored words (prefix-compressed lines; case and part marks are
// folded away), line i scored scoreOf(i). Returns the number of words taken; a malformed list
// throws the builder's FormatError.
size_t AddStoredList(WordIndex& index, int n, std::string_view text,
                     const std::function<int(size_t line)>& scoreOf);

}  // namespace gridel::fill
