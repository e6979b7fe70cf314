// The vocabulary that ships with the program: data/wordlists/3LETTER.WLF to 15LETTER.WLF and
// their scores, the same files built into the binary, what was cleaned out of them, and what
// the help page says of them.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "builder/Builder.h"
#include "builder/Entry.h"
#include "builder/WordListFile.h"
#include "results/StoredWord.h"
#include "shell/HelpScreen.h"
#include "shell/Vocabulary.h"
#include "support/TestKit.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

using namespace gridel::builder;

fs::path Bundled(int n) {
  return fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / WordListName(n);
}

fs::path BundledScores(int n) {
  return fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / ScoreFileName(n);
}

const std::vector<std::string>& BundledWords(int n) {
  static std::map<int, std::vector<std::string>> cache;
  auto& words = cache[n];
  if (words.empty()) words = ExpandWords(ReadFile(Bundled(n)), n).words;
  return words;
}

bool Has(int n, const std::string& stored) {
  const auto& w = BundledWords(n);
  return std::find(w.begin(), w.end(), stored) != w.end();
}

std::string Marked(char c) {
  return std::string(1, static_cast<char>(c | 0x80));
}

std::string Folded(std::string_view w) {
  std::string f;
  for (char c : w) f += static_cast<char>(static_cast<unsigned char>(c) & 95);
  return f;
}

TEST(BundledLists, EveryFileDecodesLineByLine) {
  for (int n = 3; n <= 15; ++n) {
    const std::string text = ReadFile(Bundled(n));
    ASSERT_FALSE(text.empty()) << n;
    Expanded e = ExpandWords(text, n);  // throws on a line longer than n
    EXPECT_FALSE(e.endedEarly) << n;
    // Lines of 1 to n stored letters, each ended by CR LF.
    size_t pos = 0, lines = 0;
    while (pos < text.size()) {
      size_t end = text.find("\r\n", pos);
      ASSERT_NE(end, std::string::npos) << n;
      const std::string line = text.substr(pos, end - pos);
      ASSERT_GE(line.size(), 1u) << n << " line " << lines + 1;
      ASSERT_LE(line.size(), static_cast<size_t>(n)) << n << " line " << lines + 1;
      for (unsigned char c : line) {
        const unsigned char plain = c & 127;
        ASSERT_TRUE((plain >= 'A' && plain <= 'Z') || (plain >= 'a' && plain <= 'z'))
            << n << " line " << lines + 1;
      }
      pos = end + 2;
      ++lines;
    }
    EXPECT_EQ(lines, e.words.size());
    // Sorted, every word once, and no word starts with a part mark.
    for (size_t i = 1; i < e.words.size(); ++i)
      ASSERT_TRUE(StoredLess(e.words[i - 1], e.words[i])) << StoredNotation(e.words[i]);
    for (const std::string& w : e.words) ASSERT_LT(static_cast<unsigned char>(w[0]), 128);
    // Every line has its score.
    const ScoreTable scores = ReadScores(text, ReadFile(BundledScores(n)));
    EXPECT_FALSE(scores.stale) << n << ": " << scores.problem;
    EXPECT_EQ(scores.scores.size(), lines) << n;
  }
}

TEST(BundledLists, SpotChecks) {
  const struct {
    int n;
    std::string stored;
    int code;
    const char* shown;
  } checks[] = {
      {5, "paRIs", 6, "Paris"},
      {7, "new" + Marked('y') + "ORk", 6, "New York"},
      {10, "red" + Marked('h') + "erring", 8, "red-herring"},  // a phrase
      {11, "piece" + Marked('o') + "f" + Marked('c') + "ake", 8, "piece-of-cake"},
      {4, "catS", 1, "cats"},
      {4, "zEuS", 5, "Zeus"},
      {5, "feLIS", 7, "Felis"},  // the genus of the cats
      {5, "aprEs", 2, "apres"},
      {4, "cafe", 0, "cafe"},        // one entry per set of letters: the better scored
      {6, "oclock", 0, "oclock"},    // an apostrophe word
      {5, "maths", 0, "maths"},      // a clipped word
      {7, "bureauX", 1, "bureaux"},  // a British variant
      {6, "lonDOn", 6, "London"},
      {6, "hamlet", 0, "hamlet"},  // the village before the prince
      {6, "thaMEs", 6, "Thames"},
      {3, "cwm", 0, "cwm"},  // odd-looking, but a word of the sources
      {5, "crwth", 0, "crwth"},
      {5, "press", 0, "press"},  // singular lemmas ending in s
      {4, "news", 0, "news"},
      {7, "species", 0, "species"},
      {6, "always", 0, "always"},
      {4, "micE", 1, "mice"},  // an irregular plural
      {5, "boxeS", 1, "boxes"},
      {12, "encyclopedia", 0, "encyclopedia"},
  };
  for (const auto& c : checks) {
    EXPECT_TRUE(Has(c.n, c.stored)) << StoredNotation(c.stored);
    EXPECT_EQ(StoredCategory(c.stored), c.code) << c.shown;
    EXPECT_EQ(StoredDisplay(c.stored), c.shown);
  }
}

TEST(BundledLists, CleanedOfAbbreviationsAcronymsContractionsAndSlurs) {
  // Whatever the case of the letters, none of these is an entry.
  for (const char* gone : {"bldg",    "blvd",   "tbsp",    "acct",  "asst",  "advt",       "retd",
                           "nato",    "asap",   "html",    "cctv",  "rsvp",  "ebay",       "ipod",
                           "dont",    "theyre", "wouldnt", "clxv",  "xxxv",  "nigger",     "kike",
                           "wetback", "pakis",  "mibit",   "piusv", "tbill", "musmusculus"}) {
    const int n = static_cast<int>(std::string_view(gone).size());
    for (const std::string& w : BundledWords(n)) ASSERT_NE(Folded(w), Folded(gone)) << gone;
  }
}

TEST(BundledLists, OneEntryPerLettersAndNoFlatTop) {
  for (int n = 3; n <= 15; ++n) {
    const std::string text = ReadFile(Bundled(n));
    const ScoreTable scores = ReadScores(text, ReadFile(BundledScores(n)));
    const auto& words = BundledWords(n);
    std::set<std::string> letters;
    std::map<int, long> perScore;
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_TRUE(letters.insert(Folded(words[i])).second) << StoredNotation(words[i]);
      ++perScore[ScoreOf(scores, i)];
    }
    // No more than 2% of a length on its top score.
    EXPECT_LE(perScore.rbegin()->second * 50, static_cast<long>(words.size())) << n;
  }
}

TEST(BundledLists, TheCuratedPhrasesAreGoodFill) {
  std::istringstream phrases(ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "data/curated/phrases.txt"));
  int checked = 0;
  for (std::string line; std::getline(phrases, line);) {
    Entry e;
    if (line.empty() || line[0] == '#' || ParseEntry(line, e) != Skip::None) continue;
    const int n = e.Length();
    if (n < 3 || n > 15) continue;
    const std::string text = ReadFile(Bundled(n));
    const ScoreTable scores = ReadScores(text, ReadFile(BundledScores(n)));
    const auto& words = BundledWords(n);
    const auto at = std::find_if(words.begin(), words.end(), [&](const std::string& w) {
      return Folded(w) == Folded(e.letters);
    });
    ASSERT_NE(at, words.end()) << line;
    EXPECT_GE(ScoreOf(scores, static_cast<size_t>(at - words.begin())), 50) << line;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST(BundledLists, SizeAndCategories) {
  const DirectoryCounts counts = CountDirectory(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists");
  ASSERT_EQ(counts.categories.size(), 13u);
  long total = 0, fullScreen = 0;
  std::array<long, 9> byCode{};
  for (const auto& [n, c] : counts.categories)
    for (int k = 0; k < 9; ++k) {
      total += c[k];
      if (n >= 4 && n <= 7) fullScreen += c[k];
      byCode[k] += c[k];
    }
  EXPECT_GE(total, 250000);
  for (int k = 0; k <= 8; ++k) {
    if (k == 3) {
      EXPECT_EQ(byCode[k], 0);
    } else {
      EXPECT_GT(byCode[k], 0) << "code " << k;
    }
  }
  for (const auto& [n, bands] : counts.bands) EXPECT_EQ(bands[5], 0) << n;  // all scored
  // The help page gives the size of the lists the full-screen programs read.
  std::ostringstream size;
  size << fullScreen / 1000 << ',' << std::string(3 - std::to_string(fullScreen % 1000).size(), '0')
       << fullScreen % 1000 << " words";
  EXPECT_NE(VocabularySizeLine().find(size.str()), std::string::npos)
      << VocabularySizeLine() << " / " << size.str();
}

TEST(BundledLists, HelpLinesFitThePage) {
  const auto& help = HelpText(1);
  EXPECT_EQ(help[1], VocabularySizeLine());
  EXPECT_EQ(help[2], VocabularySourcesLine());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(help[i].empty());
    EXPECT_LE(help[i].size(), 78u) << help[i];  // columns 2 to 79, inside the box
  }
  EXPECT_EQ(VocabularySizeLine().find("227,000"), std::string::npos);
  EXPECT_NE(VocabularySourcesLine().find("WordNet"), std::string::npos);
}

TEST(BundledLists, BuiltIntoTheProgram) {
  for (int n = 3; n <= 15; ++n) {
    auto text = BuiltinWordList(WordListName(n));
    ASSERT_TRUE(text) << n;
    EXPECT_TRUE(*text == ReadFile(Bundled(n))) << n;
    auto scores = BuiltinWordList(ScoreFileName(n));
    ASSERT_TRUE(scores) << n;
    EXPECT_TRUE(*scores == ReadFile(BundledScores(n))) << n;
  }
  for (const char* none :
       {"2LETTER.WLF", "16LETTER.WLF", "16LETTER.SCO", "05LETTER.WLF", "MESSAGE.SEQ", "LETTER.WLF"})
    EXPECT_FALSE(BuiltinWordList(none)) << none;
}

TEST(BundledLists, TheProgramReadsEveryWordAsTheBuilderDoes) {
  // The builder's own reading of a stored word agrees with the program's, word for word.
  for (int n = 3; n <= 15; ++n)
    for (const std::string& w : BundledWords(n)) {
      ASSERT_EQ(CategoryCode(w, n), StoredCategory(w)) << StoredNotation(w);
      ASSERT_EQ(DisplayForm(w), " " + StoredDisplay(w)) << StoredNotation(w);
    }
}

TEST(BundledLists, RoundTripThroughExpandAndBuild) {
  TempDir dir;
  for (int n = 3; n <= 15; ++n) {
    std::ostringstream listing;
    Expand(Bundled(n), listing);
    WriteFile(dir / "listing.txt", listing.str());
    BuildOptions o;
    o.wordFiles = {dir / "listing.txt"};
    o.minLength = o.maxLength = n;
    o.outDir = dir / "again";
    Build(o);
    EXPECT_TRUE(ReadFile(dir / "again" / WordListName(n)) == ReadFile(Bundled(n))) << n;
    EXPECT_TRUE(ReadFile(dir / "again" / ScoreFileName(n)) == ReadFile(BundledScores(n))) << n;
  }
}

}  // namespace
}  // namespace gridel::test
