// The vocabulary that ships with the program: data/wordlists/4LETTER.WLF to 7LETTER.WLF, the
// same lists built into the binary, and what the help page says of them.
#include <algorithm>
#include <sstream>

#include "builder/Builder.h"
#include "builder/Entry.h"
#include "builder/WordListFile.h"
#include "results/StoredWord.h"
#include "shell/HelpScreen.h"
#include "shell/Vocabulary.h"
#include "support/TestKit.h"
#include "wordlists/BuiltinLists.h"

namespace gridel::test {
namespace {

using namespace gridel::builder;

fs::path Bundled(int n) {
  return fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / WordListName(n);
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

TEST(BundledLists, EveryFileDecodesLineByLine) {
  for (int n = 4; n <= 7; ++n) {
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
      {6, "ice" + Marked('c') + "ap", 8, "ice-cap"},
      {4, "catS", 1, "cats"},
      {4, "zEuS", 5, "Zeus"},
      {5, "feLIS", 7, "Felis"},  // the genus of the cats
      {4, "caFe", 2, "cafe"},
      {5, "paris", 0, "paris"},  // the same letters in lower case: a second entry
      {6, "lonDOn", 6, "London"},
      {6, "hamLeT", 5, "Hamlet"},
      {6, "thaMEs", 6, "Thames"},
  };
  for (const auto& c : checks) {
    EXPECT_TRUE(Has(c.n, c.stored)) << StoredNotation(c.stored);
    EXPECT_EQ(StoredCategory(c.stored), c.code) << c.shown;
    EXPECT_EQ(StoredDisplay(c.stored), c.shown);
  }
}

TEST(BundledLists, SizeAndCategories) {
  CategoryCounts counts = CountDirectory(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists");
  ASSERT_EQ(counts.size(), 4u);
  long total = 0;
  std::array<long, 9> byCode{};
  for (const auto& [n, c] : counts)
    for (int k = 0; k < 9; ++k) {
      total += c[k];
      byCode[k] += c[k];
    }
  EXPECT_GE(total, 80000);
  for (int k = 0; k <= 8; ++k) {
    if (k == 3) {
      EXPECT_EQ(byCode[k], 0);
    } else {
      EXPECT_GT(byCode[k], 0) << "code " << k;
    }
  }
  // The help page gives the real size.
  std::ostringstream size;
  size << total / 1000 << ',' << std::string(3 - std::to_string(total % 1000).size(), '0')
       << total % 1000 << " words";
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
  for (int n = 4; n <= 7; ++n) {
    auto text = BuiltinWordList(WordListName(n));
    ASSERT_TRUE(text) << n;
    EXPECT_TRUE(*text == ReadFile(Bundled(n))) << n;
  }
  EXPECT_FALSE(BuiltinWordList("8LETTER.WLF"));
  EXPECT_FALSE(BuiltinWordList("3LETTER.WLF"));
  EXPECT_FALSE(BuiltinWordList("MESSAGE.SEQ"));
}

TEST(BundledLists, TheProgramReadsEveryWordAsTheBuilderDoes) {
  // The builder's own reading of a stored word agrees with the program's, word for word.
  for (int n = 4; n <= 7; ++n)
    for (const std::string& w : BundledWords(n)) {
      ASSERT_EQ(CategoryCode(w, n), StoredCategory(w)) << StoredNotation(w);
      ASSERT_EQ(DisplayForm(w), " " + StoredDisplay(w)) << StoredNotation(w);
    }
}

TEST(BundledLists, RoundTripThroughExpandAndBuild) {
  TempDir dir;
  for (int n = 4; n <= 7; ++n) {
    std::ostringstream listing;
    Expand(Bundled(n), listing);
    WriteFile(dir / "listing.txt", listing.str());
    BuildOptions o;
    o.wordFiles = {dir / "listing.txt"};
    o.minLength = o.maxLength = n;
    o.outDir = dir / "again";
    Build(o);
    EXPECT_TRUE(ReadFile(dir / "again" / WordListName(n)) == ReadFile(Bundled(n))) << n;
  }
}

}  // namespace
}  // namespace gridel::test
