// Searches from the command line read large lists through their index: the same words in the
// same order as reading the whole list, for the scan engine and the anagram matcher; a list that
// changed (a word added at the end) is indexed again.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "shell/ScreenLists.h"
#include "support/NaiveAnagram.h"
#include "support/TestKit.h"
#include "wordlists/ListLines.h"

namespace gridel::test {
namespace {

// Every list is indexed while a test runs, into a cache folder of the test's own.
struct IndexEverything {
  uint64_t old = ListLines::IndexThreshold();
  TempDir cache;
  std::string oldCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  IndexEverything() {
    ListLines::IndexThreshold() = 0;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
  }
  ~IndexEverything() {
    ListLines::IndexThreshold() = old;
    if (oldCache.empty())
      ::unsetenv("XDG_CACHE_HOME");
    else
      ::setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
  }
};

std::vector<std::string> Scan(Globals& g, const std::string& pattern) {
  std::vector<std::string> got;
  ScanWordList(g, pattern, [&](std::string_view w) {
    got.emplace_back(w);
    return true;
  });
  return got;
}

std::vector<std::string> Anagrams(Globals& g, const AnagramQuery& q) {
  std::vector<std::string> got;
  if (!OpenWordList(g, q.length)) return got;
  AnagramMatcher(g, q, [&](std::string_view e) {
    got.emplace_back(e);
    return true;
  });
  return got;
}

// Runs a search twice, the whole list read and through the index.
template <class Search>
void ExpectSame(World& w, Search&& search, const std::string& what) {
  w.g.Batch = false;
  const auto whole = search();
  w.g.Batch = true;
  const auto indexed = search();
  w.g.Batch = false;
  ASSERT_EQ(indexed, whole) << what;
}

TEST(IndexedSearch, SameWordsAsReadingTheWholeList) {
  IndexEverything all;
  World w;
  std::mt19937 rng(17);
  WordListShape shape;
  // English-like letters, so that some letters are rare and most blocks are passed over.
  shape.weights = {8.2, 1.5, 2.8, 4.3, 12.7, 2.2, 2.0, 6.1, 7.0, 0.15, 0.77, 4.0, 2.4,
                   6.7, 7.5, 1.9, 0.1, 6.0,  6.3, 9.1, 2.8, 1.0, 2.4,  0.15, 2.0, 0.07};
  long found = 0, anagrams = 0;
  for (int n : {4, 5, 7}) {
    std::string text = GenerateWordList(rng, n, 6000, shape);
    // Words added at the end, out of order.
    for (const char* added : {"zzzzzzz", "aaaaaaa", "qqqqqqq"})
      text += std::string(added, n) + "\r\n";
    WriteFile(w.words() / (std::to_string(n) + "LETTER.WLF"), text);
    std::vector<std::string> patterns = {
        std::string(1, 'q') + std::string(n - 1, '.'), std::string(n - 1, '.') + "S",
        std::string(2, '.') + "Z" + std::string(n - 3, '.'), "T" + std::string(n - 2, '.') + "E"};
    for (const auto& p : patterns) {
      ExpectSame(
          w, [&] { return Scan(w.g, p); }, "find " + p);
      found += static_cast<long>(Scan(w.g, p).size());
    }
    // Anagrams of words of the list too, so that the exact anagrams find words.
    std::vector<std::string> letterSets = {"RETAINS", "QUIZ", "TEARS", "ETAOINSRH"};
    w.g.Batch = false;
    for (char first : std::string("STACEP")) {
      const auto some = Scan(w.g, first + std::string(static_cast<size_t>(n) - 1, '.'));
      if (some.empty()) continue;
      std::string letters = some[some.size() / 2];
      std::shuffle(letters.begin(), letters.end(), rng);
      letterSets.push_back(letters);
    }
    for (const std::string& letters : letterSets) {
      for (auto op :
           {AnagramOperation::Anagram, AnagramOperation::ComposedOnly, AnagramOperation::NoneOf}) {
        for (bool mandatory : {false, true}) {
          const AnagramQuery q{letters, n, op, mandatory};
          ExpectSame(
              w, [&] { return Anagrams(w.g, q); },
              std::string("anagram ") + letters + " n=" + std::to_string(n));
          if (op == AnagramOperation::Anagram && static_cast<int>(letters.size()) == n)
            anagrams += static_cast<long>(Anagrams(w.g, q).size());
        }
      }
    }
  }
  EXPECT_GT(found, 1000);  // the searches really find words
  EXPECT_GE(anagrams, 2 * 3 * 6);
  EXPECT_FALSE(std::filesystem::is_empty(IndexCacheDir()));
}

TEST(IndexedSearch, AListThatChangedIsIndexedAgain) {
  IndexEverything all;
  World w;
  w.g.Batch = true;
  std::mt19937 rng(3);
  const std::string text = GenerateWordList(rng, 5, 3000, WordListShape{});
  const auto list = w.words() / "5LETTER.WLF";
  WriteFile(list, text);
  EXPECT_TRUE(Scan(w.g, "XQXQX").empty());
  // Added at the end, as the full-screen program adds a word; the list's size and time change.
  WriteFile(list, text + "xqxqX\r\n");
  EXPECT_EQ(Scan(w.g, "XQXQX"), std::vector<std::string>{"xqxqX"});
  // An index damaged in the cache reads the whole list instead.
  for (const auto& e : std::filesystem::directory_iterator(IndexCacheDir())) {
    std::string bytes = ReadFile(e.path());
    for (size_t i = bytes.size() / 2; i < bytes.size(); ++i) bytes[i] = '\xff';
    WriteFile(e.path(), bytes);
  }
  EXPECT_EQ(Scan(w.g, "XQXQX"), std::vector<std::string>{"xqxqX"});
}

TEST(IndexedSearch, WithoutACacheFolderToWriteTheWholeListIsRead) {
  IndexEverything all;
  World w;
  std::mt19937 rng(9);
  const std::string text = GenerateWordList(rng, 5, 3000, WordListShape{});
  WriteFile(w.words() / "5LETTER.WLF", text + "xqxqX\r\n");
  // The cache folder's place is taken by a file: no index can be written there.
  WriteFile(all.cache.path() / "gridel", "not a folder");
  const std::vector<std::string> patterns = {"XQXQX", "..Z..", "A...."};
  for (const auto& p : patterns)
    ExpectSame(
        w, [&] { return Scan(w.g, p); }, "find " + p);
  w.g.Batch = true;
  EXPECT_EQ(Scan(w.g, "XQXQX"), std::vector<std::string>{"xqxqX"});
  EXPECT_EQ(ReadFile(all.cache.path() / "gridel"), "not a folder");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(all.cache.path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary left behind
}

}  // namespace
}  // namespace gridel::test
