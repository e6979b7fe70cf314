// Searches from the command line read large lists through their index: the same words in the
// same order as reading the whole list, for the scan engine and the anagram matcher; a list that
// changed (a word added at the end, or edited in place with its size and time kept) is indexed
// again, and so is an index damaged in the cache.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  int oldSettle = ListIndex::SettleSeconds();
  TempDir cache;
  std::string oldCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  IndexEverything() {
    ListLines::IndexThreshold() = 0;
    ListIndex::SettleSeconds() = 0;  // lists written just now are indexed too
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
  }
  ~IndexEverything() {
    ListLines::IndexThreshold() = old;
    ListIndex::SettleSeconds() = oldSettle;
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

// English-like letters, so that some letters are rare and most blocks are passed over.
WordListShape EnglishLike() {
  WordListShape shape;
  shape.weights = {8.2, 1.5, 2.8, 4.3, 12.7, 2.2, 2.0, 6.1, 7.0, 0.15, 0.77, 4.0, 2.4,
                   6.7, 7.5, 1.9, 0.1, 6.0,  6.3, 9.1, 2.8, 1.0, 2.4,  0.15, 2.0, 0.07};
  return shape;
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
  const WordListShape shape = EnglishLike();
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

// A list of count n-letter words in lower case, a whole word a line, so that a word can be
// put in another's place.
std::string WholeWords(std::mt19937& rng, int n, int count) {
  const WordListShape shape = EnglishLike();
  std::discrete_distribution<int> letter(shape.weights.begin(), shape.weights.end());
  std::string text;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < n; ++k) text += static_cast<char>('a' + letter(rng));
    text += "\r\n";
  }
  return text;
}

// The searches the edits below are seen by: a rare letter (its words kept in the index), a
// letter's blocks, and the exact anagrams of a word.
std::vector<std::string> Searches(World& w, const std::string& anagramOf) {
  std::vector<std::string> all;
  for (const char* pattern : {".Q....", "..Z...", "E....."})
    for (const std::string& word : Scan(w.g, pattern))
      all.push_back(std::string(pattern) + " " + word);
  for (std::string word : Anagrams(w.g, {anagramOf, 6, AnagramOperation::Anagram, false})) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    all.push_back("anagram " + word);
  }
  return all;
}

// An edit in place that keeps the list's size, with its time put back as touch -r does: a word
// of each search taken out, and a word for each put in elsewhere.
TEST(IndexedSearch, AnEditKeepingSizeAndTimeIsSeen) {
  IndexEverything all;
  World w;
  std::mt19937 rng(25);
  std::string text = WholeWords(rng, 6, 8000);
  const auto list = w.words() / "6LETTER.WLF";
  WriteFile(list, text);
  w.g.Batch = true;
  const std::vector<std::string> before = Searches(w, "TOPSEA");
  EXPECT_FALSE(std::filesystem::is_empty(IndexCacheDir()));
  struct stat st {};
  ASSERT_EQ(::stat(list.c_str(), &st), 0);
  // Lines are 8 bytes: the first word with Q second out, a word with Q second in near the end,
  // and an anagram of the letters in place of a word of E.
  size_t q = 0;
  while (q < text.size() && text[q + 1] != 'q') q += 8;
  ASSERT_LT(q, text.size());
  const std::string gone = text.substr(q, 6);
  text.replace(q, 6, "xxxxxx");
  text.replace(text.size() / 8 * 7, 6, "zqaxyz");
  size_t e = 0;
  while (text[e] != 'e' || e == q) e += 8;
  text.replace(e, 6, "eposta");
  ::usleep(20000);  // the change time of the edit is a tick of the clock later
  WriteFile(list, text);
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, list.c_str(), times, 0), 0);
  struct stat edited {};
  ASSERT_EQ(::stat(list.c_str(), &edited), 0);
  ASSERT_EQ(edited.st_size, st.st_size);
  ASSERT_EQ(edited.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
  const std::vector<std::string> after = Searches(w, "TOPSEA");
  w.g.Batch = false;
  EXPECT_EQ(after, Searches(w, "TOPSEA"));  // as the whole list reads
  EXPECT_NE(after, before);
  EXPECT_NE(std::find(after.begin(), after.end(), ".Q.... zqaxyz"), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), ".Q.... " + gone), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "anagram eposta"), after.end());
}

// An index damaged in the cache with its size kept (a zeroed page in its middle) is refused,
// the search reads the whole list, and the index is made again as it was.
TEST(IndexedSearch, AZeroedPartOfTheIndexIsSeenAndMadeAgain) {
  IndexEverything all;
  World w;
  std::mt19937 rng(26);
  const std::string text = WholeWords(rng, 6, 8000) + "coffee\r\n";
  WriteFile(w.words() / "6LETTER.WLF", text);
  w.g.Batch = true;
  const std::vector<std::string> first = Searches(w, "EECFFO");
  ASSERT_NE(std::find(first.begin(), first.end(), "anagram coffee"), first.end());
  std::filesystem::path index;
  for (const auto& e : std::filesystem::directory_iterator(IndexCacheDir())) index = e.path();
  const std::string made = ReadFile(index);
  for (const double at : {0.4, 0.6, 0.9}) {
    std::string bytes = made;
    const size_t from = static_cast<size_t>(static_cast<double>(bytes.size()) * at) & ~size_t{4095};
    std::fill(bytes.begin() + static_cast<long>(from),
              bytes.begin() + static_cast<long>(std::min(bytes.size(), from + 4096)), '\0');
    WriteFile(index, bytes);
    EXPECT_EQ(Searches(w, "EECFFO"), first) << "zeroed from " << from;
    EXPECT_EQ(ReadFile(index), made) << "zeroed from " << from;
  }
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
