// The list index against a plain expansion of the whole list: the parts it names, each read
// from its seed word on, must hold every word that has the fixed letters, in file order, and the
// words it keeps for a rare letter must be exactly the words with that letter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/NaiveScan.h"
#include "support/TestKit.h"
#include "wordlists/ListIndex.h"

namespace gridel::test {
namespace {

struct Line {
  std::string text;
  uint64_t offset;
};

// The lines of a list text as the engine reads them: CR LF stripped, up to the empty line.
std::vector<Line> Split(const std::string& text, uint64_t& end) {
  std::vector<Line> lines;
  size_t pos = 0;
  end = text.size();
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) lf = text.size();
    std::string l = text.substr(pos, lf - pos);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) {
      end = pos;
      break;
    }
    lines.push_back({l, pos});
    pos = lf + 1;
  }
  return lines;
}

// Both passes, as the search makes an index (the bytes of the list hashed after the first);
// with again false only the first.
std::string Build(const std::string& text, const std::vector<Line>& lines, int n, uint64_t end,
                  const ListStamp& stamp, const std::string& path = "/lists/7LETTER.WLF",
                  bool again = true) {
  ListIndex::Builder b(n);
  for (const Line& l : lines) b.Add(l.text, l.offset);
  b.AddBytes(std::string_view(text).substr(0, end));
  if (again)
    for (const Line& l : lines) b.AddAgain(l.text);
  return b.Finish(stamp, path, end);
}

// Words meeting the clauses, expanding all lines, or only those in the ranges from their seeds.
std::vector<std::string> Fitting(const std::vector<Line>& lines, int n,
                                 const LetterClauses& clauses,
                                 const std::vector<ListRange>* ranges) {
  std::vector<std::string> found;
  auto meets = [&](const std::string& w) {
    for (const auto& clause : clauses) {
      bool any = false;
      for (const FixedLetter& l : clause)
        any =
            any || (static_cast<unsigned char>(w[static_cast<size_t>(l.pos - 1)]) & 95u) == l.code;
      if (!any) return false;
    }
    return true;
  };
  std::string word(static_cast<size_t>(n), ' ');
  bool started = false;
  size_t r = 0;
  for (const Line& l : lines) {
    std::string_view text = l.text;
    if (ranges) {
      while (r < ranges->size() && (*ranges)[r].end <= l.offset) ++r;
      if (r == ranges->size() || l.offset < (*ranges)[r].begin) continue;
      if (l.offset == (*ranges)[r].begin) text = (*ranges)[r].seed;
    }
    if (text.size() >= word.size()) started = true;
    if (!started) continue;
    NaiveExpand(word, text);
    if (meets(word)) found.push_back(word);
  }
  return found;
}

std::string RandomList(std::mt19937& rng, int n, size_t words, bool sorted) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<std::string> all;
  for (size_t i = 0; i < words; ++i) {
    std::string w;
    for (int p = 0; p < n; ++p) {
      char c = static_cast<char>('a' + (pick(0, 9) < 7 ? pick(0, 5) : pick(0, 25)));
      if (pick(0, 9) == 0) c = static_cast<char>(c - 32);
      if (p > 0 && pick(0, 19) == 0) c = static_cast<char>(static_cast<unsigned char>(c) + 128);
      w += c;
    }
    all.push_back(w);
  }
  std::vector<std::string> lines;
  if (sorted) {
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    lines = Compress(all);
  } else {
    lines = all;
  }
  // Appended words, out of order; a partial line before the first complete one.
  lines.insert(lines.begin(), "zq");
  for (int i = 0; i < 20; ++i)
    lines.push_back(all[static_cast<size_t>(pick(0, static_cast<int>(all.size()) - 1))]);
  return Lines(lines);
}

// A random list, its lines and its index made in both passes.
struct RandomIndexed {
  std::string text;
  uint64_t end = 0;
  std::vector<Line> lines;
  ListStamp stamp;
  std::unique_ptr<ListIndex> index;
  RandomIndexed(std::mt19937& rng, int n, size_t words, bool sorted)
      : text(RandomList(rng, n, words, sorted)),
        lines(Split(text, end)),
        stamp{text.size(), 5678, 9},
        index(ListIndex::FromBytes(Build(text, lines, n, end, stamp), n, stamp,
                                   "/lists/7LETTER.WLF")) {}
};

TEST(ListIndex, RangesHoldEveryFittingWordInOrder) {
  std::mt19937 rng(11);
  for (int n : {4, 7, 15}) {
    for (bool sorted : {true, false}) {
      for (size_t words : {10, 63, 64, 65, 3000}) {
        const RandomIndexed list(rng, n, words, sorted);
        const auto& lines = list.lines;
        const auto& index = list.index;
        ASSERT_TRUE(index);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // The rows read all at once, or one by one as for a large list.
        const size_t whole = ListIndex::RowsReadWhole();
        for (int trial = 0; trial < 60; ++trial) {
          ListIndex::RowsReadWhole() = trial % 3 == 0 ? 0 : whole;
          // One to three clauses of one letter (a pattern) or of several (an anagram search).
          LetterClauses clauses(static_cast<size_t>(pick(1, 3)));
          for (auto& clause : clauses) {
            const int literals = trial % 2 == 0 ? 1 : pick(1, 5);
            for (int i = 0; i < literals; ++i)
              clause.push_back({pick(1, n), static_cast<unsigned>('A' + pick(0, 7))});
          }
          const auto ranges = index->Ranges(clauses);
          ListIndex::RowsReadWhole() = whole;
          ASSERT_EQ(Fitting(lines, n, clauses, &ranges), Fitting(lines, n, clauses, nullptr))
              << "n " << n << " words " << words << " trial " << trial;
        }
      }
    }
  }
}

// The letters of a word folded as the index folds them, in order: the same for every anagram.
std::string Sorted(std::string_view word) {
  std::string s;
  for (unsigned char c : word) s += static_cast<char>(c & 95u);
  std::sort(s.begin(), s.end());
  return s;
}

// The words of exactly the given letters.
std::vector<std::string> AnagramsIn(const std::vector<std::string>& words,
                                    const std::string& letters) {
  std::vector<std::string> found;
  const std::string sorted = Sorted(letters);
  for (const auto& w : words)
    if (Sorted(w) == sorted) found.push_back(w);
  return found;
}

TEST(ListIndex, AnagramRangesHoldEveryWordOfTheLetters) {
  std::mt19937 rng(23);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  long found = 0;
  for (int n : {4, 7, 15}) {
    for (bool sorted : {true, false}) {
      for (size_t words : {10, 63, 64, 65, 3000, 20000}) {
        const RandomIndexed list(rng, n, words, sorted);
        const auto& lines = list.lines;
        const auto& index = list.index;
        ASSERT_TRUE(index);
        const auto all = Fitting(lines, n, {}, nullptr);
        // Each word's letters sorted, once.
        std::multimap<std::string, std::string> bySorted;
        for (const auto& w : all) bySorted.emplace(Sorted(w), w);
        for (int trial = 0; trial < 30; ++trial) {
          // A word of the list shuffled, its case changed, or letters at random.
          std::string letters = all[static_cast<size_t>(pick(0, static_cast<int>(all.size()) - 1))];
          std::shuffle(letters.begin(), letters.end(), rng);
          if (trial % 3 == 1)
            for (char& c : letters) c = static_cast<char>(c ^ 32);
          if (trial % 3 == 2)
            for (char& c : letters) c = static_cast<char>('A' + pick(0, 5));
          const auto ranges = index->AnagramRanges(letters);
          ASSERT_TRUE(ranges);
          std::vector<std::string> want;
          for (auto [at, to] = bySorted.equal_range(Sorted(letters)); at != to; ++at)
            want.push_back(at->second);
          ASSERT_EQ(AnagramsIn(Fitting(lines, n, {}, &*ranges), letters), want)
              << "n " << n << " words " << words << " trial " << trial;
          found += static_cast<long>(want.size());
          // Few blocks are read for the list's own words: a block for each word, and a few
          // where the hash of other letters is the same (this list's words share letters much).
          if (words == 20000 && trial % 3 == 0) {
            EXPECT_LE(ranges->size(), want.size() + words / 64 / 20);
          }
        }
        EXPECT_FALSE(index->AnagramRanges(std::string(static_cast<size_t>(n) + 1, 'A')));
        // An index made in one pass has no hashes: the search takes the blocks' letters.
        auto once = ListIndex::FromBytes(
            Build(list.text, lines, n, list.end, list.stamp, "/lists/7LETTER.WLF", false), n,
            list.stamp, "/lists/7LETTER.WLF");
        ASSERT_TRUE(once);
        EXPECT_FALSE(once->AnagramRanges(all[0]));
      }
    }
  }
  EXPECT_GT(found, 500);
}

TEST(ListIndex, ASecondPassOverOtherLinesMakesNoIndex) {
  const std::vector<Line> lines = {{"abcd", 0}, {"e", 6}, {"fg", 9}};
  ListIndex::Builder b(4);
  for (const Line& l : lines) b.Add(l.text, l.offset);
  b.AddBytes("abcd\r\ne\r\nfg\r\n");
  b.AddAgain("abcd");
  b.AddAgain("e");  // the list lost a line between the passes
  EXPECT_EQ(b.Finish({13, 1, 1}, "/l/4LETTER.WLF", 13), "");
}

TEST(ListIndex, AFixedFirstLetterKeepsOnlyItsSection) {
  std::vector<std::string> words;
  for (char c = 'a'; c <= 'z'; ++c)
    for (int i = 0; i < 640; ++i)
      words.push_back(std::string(1, c) + static_cast<char>('a' + i / 26 % 26) +
                      static_cast<char>('a' + i % 26) + "xx");
  std::sort(words.begin(), words.end());
  const std::string text = Lines(Compress(words));
  uint64_t end = 0;
  const auto lines = Split(text, end);
  const ListStamp stamp{text.size(), 1, 1};
  auto index =
      ListIndex::FromBytes(Build(text, lines, 5, end, stamp), 5, stamp, "/lists/7LETTER.WLF");
  ASSERT_TRUE(index);
  const auto ranges = index->Ranges({{{1, 'M'}}});
  ASSERT_EQ(ranges.size(), 1u);
  // 640 words of M: 10 blocks, and at most one more block on each side.
  EXPECT_LE(ranges[0].end - ranges[0].begin, text.size() * 12 / 260);
  EXPECT_TRUE(index->Ranges({{{3, 'Y' + 2}}}).empty());   // a code no word has
  EXPECT_TRUE(index->Ranges({{{3, 'A' + 64}}}).empty());  // a code beyond the folded ones
  // Either of two letters: the sections of both.
  const auto two = index->Ranges({{{1, 'C'}, {1, 'M'}}});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].begin, ranges[0].begin);
}

// Kept words as the list of whole words they stand for.
std::vector<std::string> Whole(std::string_view kept, int n) {
  std::vector<std::string> words;
  for (size_t at = 0; at + static_cast<size_t>(n) <= kept.size(); at += static_cast<size_t>(n))
    words.emplace_back(kept.substr(at, static_cast<size_t>(n)));
  return words;
}

TEST(ListIndex, KeptWordsAreEveryWordWithTheRareLetter) {
  std::mt19937 rng(5);
  // Letters from A on ever rarer: from about T on, fewer than one word in 256 has one at a
  // given position.
  std::vector<double> weights;
  for (int i = 0; i < 26; ++i) weights.push_back(std::pow(26.0 - i, 3));
  std::discrete_distribution<int> letter(weights.begin(), weights.end());
  for (int n : {4, 7}) {
    for (bool sorted : {true, false}) {
      std::vector<std::string> all;
      for (int i = 0; i < 20000; ++i) {
        std::string w;
        for (int p = 0; p < n; ++p) w += static_cast<char>((i % 7 == 0 ? 'A' : 'a') + letter(rng));
        all.push_back(w);
      }
      if (sorted) std::sort(all.begin(), all.end());
      std::vector<std::string> listed = sorted ? Compress(all) : all;
      listed.insert(listed.begin(), "zq");  // a partial line before the first complete one
      const std::string text = Lines(listed);
      uint64_t end = 0;
      const auto lines = Split(text, end);
      const ListStamp stamp{text.size(), 3, 4};
      auto index = ListIndex::FromBytes(Build(text, lines, n, end, stamp, "/l/7LETTER.WLF"), n,
                                        stamp, "/l/7LETTER.WLF");
      ASSERT_TRUE(index);
      int kept = 0;
      for (int pos = 1; pos <= n; ++pos) {
        for (unsigned code = 'A'; code <= 'Z'; ++code) {
          const LetterClauses clause = {{{pos, code}}};
          const auto words = Fitting(lines, n, clause, nullptr);
          const auto got = index->Words(clause);
          // Kept exactly for the letters in fewer than one word in 256.
          ASSERT_EQ(got.has_value(), words.size() * 256 < all.size())
              << "n " << n << " pos " << pos << " " << static_cast<char>(code);
          if (!got) continue;
          ++kept;
          EXPECT_EQ(Whole(*got, n), words);
          // With a common letter and a clause of two letters beside it the rare one is taken;
          // of two rare ones, the one with fewer words.
          const auto with = index->Words({{{pos, 'A'}}, {{1, 'B'}, {2, 'C'}}, {{pos, code}}});
          ASSERT_TRUE(with);
          EXPECT_EQ(*with, *got);
          const auto two = index->Words({{{pos, code}}, {{pos % n + 1, 'Z'}}});
          ASSERT_TRUE(two);
          EXPECT_LE(two->size(), got->size());
        }
      }
      EXPECT_GT(kept, 5 * n);
      EXPECT_FALSE(index->Words({{{1, 'A'}}}));
      // An index made in one pass keeps no words; its blocks still find them.
      auto once = ListIndex::FromBytes(Build(text, lines, n, end, stamp, "/l/7LETTER.WLF", false),
                                       n, stamp, "/l/7LETTER.WLF");
      ASSERT_TRUE(once);
      EXPECT_FALSE(once->Words({{{n, 'Z'}}}));
      const auto ranges = once->Ranges({{{n, 'Z'}}});
      EXPECT_EQ(Fitting(lines, n, {{{n, 'Z'}}}, &ranges), Fitting(lines, n, {{{n, 'Z'}}}, nullptr));
    }
  }
}

TEST(ListIndex, StaleOrForeignIndexIsRefused) {
  const std::string text = Lines({"abcd", "e", "fg"});
  uint64_t end = 0;
  const auto lines = Split(text, end);
  const ListStamp stamp{text.size(), 100, 7};
  const std::string bytes = Build(text, lines, 4, end, stamp);
  EXPECT_TRUE(ListIndex::FromBytes(bytes, 4, stamp, "/lists/7LETTER.WLF"));
  ListStamp changed = stamp;
  changed.mtimeNs = 101;
  EXPECT_FALSE(ListIndex::FromBytes(bytes, 4, changed, "/lists/7LETTER.WLF"));
  changed = stamp;
  changed.ctimeNs = 1;  // written to since, whatever its time says
  EXPECT_FALSE(ListIndex::FromBytes(bytes, 4, changed, "/lists/7LETTER.WLF"));
  changed = stamp;
  changed.size += 6;  // a word added at the end
  EXPECT_FALSE(ListIndex::FromBytes(bytes, 4, changed, "/lists/7LETTER.WLF"));
  EXPECT_FALSE(ListIndex::FromBytes(bytes, 5, stamp, "/lists/7LETTER.WLF"));
  EXPECT_FALSE(ListIndex::FromBytes(bytes, 4, stamp, "/other/7LETTER.WLF"));
  EXPECT_FALSE(
      ListIndex::FromBytes(bytes.substr(0, bytes.size() - 1), 4, stamp, "/lists/7LETTER.WLF"));
  std::string bad = bytes;
  bad[0] = 'X';
  EXPECT_FALSE(ListIndex::FromBytes(bad, 4, stamp, "/lists/7LETTER.WLF"));
}

// Reads every part of an index: the rows, the offsets and first words of every block, the
// letters' hashes, every kept word and the blocks' hashes (against the list at fd).
void ReadEveryPart(ListIndex& index, int n, int fd) {
  const std::vector<ListRange> all = index.Ranges({});
  for (int pos = 1; pos <= n; ++pos)
    for (unsigned code = 'A'; code <= 'Z'; ++code) {
      index.Ranges({{{pos, code}}});
      index.Words({{{pos, code}}});
    }
  index.AnagramRanges(std::string(static_cast<size_t>(n), 'E'));
  index.ListMatches(fd, all);
}

// Any byte of an index changed is seen: the index is refused when opened, or the part it lies in
// fails its check when read (and gives nothing to trust).
TEST(ListIndex, EveryChangedByteOfAnIndexIsSeen) {
  std::mt19937 rng(31);
  const RandomIndexed list(rng, 5, 3000, true);
  TempDir dir;
  WriteFile(dir / "5LETTER.WLF", list.text);
  const int fd = ::open((dir / "5LETTER.WLF").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const std::string made = Build(list.text, list.lines, 5, list.end, list.stamp);
  {
    auto sound = ListIndex::FromBytes(made, 5, list.stamp, "/lists/7LETTER.WLF");
    ASSERT_TRUE(sound);
    ReadEveryPart(*sound, 5, fd);
    EXPECT_FALSE(sound->Damaged());
  }
  int seen = 0, tried = 0;
  for (size_t at = 0; at < made.size(); at += 5, ++tried) {
    std::string bytes = made;
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (at % 8)));
    auto index = ListIndex::FromBytes(bytes, 5, list.stamp, "/lists/7LETTER.WLF");
    if (index) ReadEveryPart(*index, 5, fd);
    if (!index || index->Damaged())
      ++seen;
    else
      ADD_FAILURE() << "byte " << at << " of " << made.size() << " changed, unseen";
  }
  EXPECT_EQ(seen, tried);
  ::close(fd);
}

// The blocks a search is to read are checked against the list's bytes: a changed byte in one
// of them is seen, one elsewhere is not looked at.
TEST(ListIndex, TheBlocksToBeReadAreCheckedAgainstTheList) {
  std::mt19937 rng(32);
  const RandomIndexed list(rng, 7, 5000, true);
  ASSERT_TRUE(list.index);
  const std::vector<ListRange> ranges = list.index->Ranges({{{1, 'M'}}});
  ASSERT_FALSE(ranges.empty());
  ASSERT_GT(ranges[0].begin, 0u);
  TempDir dir;
  const auto file = dir / "7LETTER.WLF";
  auto matches = [&](const std::string& text) {
    WriteFile(file, text);
    const int fd = ::open(file.c_str(), O_RDONLY);
    const bool same = list.index->ListMatches(fd, ranges);
    ::close(fd);
    return same;
  };
  EXPECT_TRUE(matches(list.text));
  for (const uint64_t at :
       {ranges[0].begin, ranges.back().end - 1, (ranges[0].begin + ranges[0].end) / 2}) {
    std::string text = list.text;
    text[at] = text[at] == 'x' ? 'y' : 'x';
    EXPECT_FALSE(matches(text)) << at;
  }
  std::string elsewhere = list.text;
  elsewhere[0] = elsewhere[0] == 'x' ? 'y' : 'x';  // before the first range
  EXPECT_TRUE(matches(elsewhere));
  EXPECT_FALSE(matches(list.text.substr(0, ranges.back().end - 1)));  // cut short
  EXPECT_FALSE(list.index->Damaged());
}

TEST(ListIndex, WrittenAndReadBack) {
  TempDir dir;
  const std::string text = Lines({"abcd", "e", "fg"});
  uint64_t end = 0;
  const auto lines = Split(text, end);
  const ListStamp stamp{text.size(), 100, 7};
  const auto file = IndexFileFor(dir / "cache", "/lists/4LETTER.WLF");
  ASSERT_TRUE(WriteIndexFile(file, Build(text, lines, 4, end, stamp, "/lists/4LETTER.WLF")));
  auto index = ListIndex::Open(file, 4, stamp, "/lists/4LETTER.WLF");
  ASSERT_TRUE(index);
  const auto ranges = index->Ranges({{{4, 'G'}}});
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].seed, "abcd");
  EXPECT_EQ(ranges[0].end, text.size());
  const auto anagrams = index->AnagramRanges("DCba");
  ASSERT_TRUE(anagrams);
  ASSERT_EQ(anagrams->size(), 1u);
  EXPECT_EQ((*anagrams)[0].seed, "abcd");
  EXPECT_FALSE(ListIndex::Open(dir / "cache" / "missing.idx", 4, stamp, "/lists/4LETTER.WLF"));
  // Cut short once open: what can no longer be read gives the whole list, no kept words.
  std::filesystem::resize_file(file, 200);
  EXPECT_FALSE(index->Words({{{4, 'G'}}}));
  EXPECT_FALSE(index->AnagramRanges("DCba"));
  const auto whole = index->Ranges({{{4, 'G'}}});
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].begin, 0u);
  EXPECT_EQ(whole[0].end, text.size());
  EXPECT_TRUE(whole[0].seed.empty());
}

}  // namespace
}  // namespace gridel::test
