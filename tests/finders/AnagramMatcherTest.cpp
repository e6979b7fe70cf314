// The incremental anagram matcher: worked examples on small lists, and agreement with the plain
// reference over thousands of generated lists and letter sets.
#include <random>

#include "finders/Programs.h"
#include "results/CategoryBins.h"
#include "shell/ScreenLists.h"
#include "support/NaiveAnagram.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using Matcher = int (*)(Globals&, const AnagramQuery&, const MatchHandler&);

// What one scan leaves behind.
struct Outcome {
  int count = 0;
  std::vector<std::string> entries;  // entries 1 to count, trailing blanks removed
  std::vector<std::string> bins;     // each bin's counter and words
  Screen screen;
  bool closed = false;
};

// Runs a matcher over nLETTER.WLF of the world's vocabulary. kind: -4 or -5, or the count of
// entries already in the list (which then hold fillers).
Outcome Scan(World& w, Matcher matcher, const std::string& letters, int n, int kind,
             bool mandatory = false) {
  Globals& g = w.g;
  g.ResultList.Clear();
  for (int i = 1; i <= kind; ++i) g.ResultList.Set(i, "before" + std::to_string(i));
  EmptyBins(g);
  g.screen.SetColor(7, 0);
  g.screen.Clear();
  g.screen.SetColor(7, 1);
  g.ResultCount = std::max(kind, 0);
  const AnagramOperation op = kind == -4   ? AnagramOperation::ComposedOnly
                              : kind == -5 ? AnagramOperation::NoneOf
                                           : AnagramOperation::Anagram;
  g.files.Open(1, std::to_string(n) + "LETTER.WLF", OpenMode::Input);
  matcher(g, {letters, n, op, mandatory},
          [&](std::string_view entry) { return StoreAnagram(g, entry, n); });
  Outcome o;
  o.count = g.ResultCount;
  for (int i = 1; i <= g.ResultCount; ++i) o.entries.push_back(g.ResultList.Trimmed(i));
  for (int c = 0; c <= 8; ++c) {
    std::string b = std::to_string(g.Bins[static_cast<size_t>(c)].count) + ":";
    for (int i = 1; i <= g.Bins[static_cast<size_t>(c)].count; ++i)
      b += (c == 0 || c == 3 ? g.ShortList.Trimmed(i)
                             : g.BinWords[static_cast<size_t>(c)].Trimmed(i)) +
           ",";
    o.bins.push_back(b);
  }
  o.screen = g.screen;
  o.closed = !g.files.IsOpen(1);
  return o;
}

bool SameScreen(const Screen& a, const Screen& b) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      if (a.CharAt(r, c) != b.CharAt(r, c) || a.AttrAt(r, c) != b.AttrAt(r, c)) return false;
    }
  }
  return a.Row() == b.Row() && a.Col() == b.Col();
}

std::vector<std::string> Entries(World& w, const std::string& letters, int n, int kind = 0,
                                 bool mandatory = false) {
  return Scan(w, AnagramMatcher, letters, n, kind, mandatory).entries;
}

using Strings = std::vector<std::string>;

// area arts arty cart rate rats tare tart teaT tear teat tree trea
const Strings kFour = {"area", "ts",  "y", "cart", "rate", "s",   "tare",
                       "t",    "eaT", "r", "t",    "ree",  "trea"};

TEST(AnagramMatcher, SubAnagramListsTheLettersLeftOver) {
  World w;
  w.WordList(4, kFour);
  // The second T stays free in rate and tare; tart leaves the E.
  EXPECT_EQ(Entries(w, "TTREA", 4), (Strings{"rate + T", "tare + T", "tart + E", "teaT + R",
                                             "tear + T", "teat + R", "trea + T"}));
}

TEST(AnagramMatcher, SuperAnagramListsTheLettersAdded) {
  World w;
  w.WordList(4, kFour);
  EXPECT_EQ(Entries(w, "ART", 4),
            (Strings{"arts - S", "arty - Y", "cart - C", "rate - E", "rats - S", "tare - E",
                     "tart - T", "tear - E", "trea - E"}));
}

TEST(AnagramMatcher, ExactAnagramHasNoSuffix) {
  World w;
  w.WordList(4, kFour);
  EXPECT_EQ(Entries(w, "AERT", 4), (Strings{"rate", "tare", "tear", "trea"}));
  // A full stop matches no word letter.
  EXPECT_EQ(Entries(w, "AE.T", 4), Strings{});
  // A search with as many letters as the length works the same whatever menu entry asked.
  EXPECT_EQ(Entries(w, "TREA", 4), (Strings{"rate", "tare", "tear", "trea"}));
}

TEST(AnagramMatcher, FullStopLeftOverIsListed) {
  World w;
  w.WordList(4, kFour);
  EXPECT_EQ(Entries(w, "RA.TE", 4), (Strings{"rate + .", "tare + .", "tear + .", "trea + ."}));
}

TEST(AnagramMatcher, ComposedOnlyAndNoneOf) {
  World w;
  // area rear rare reat hymn hyms cart
  w.WordList(4, {"area", "rear", "are", "eat", "hymn", "s", "cart"});
  EXPECT_EQ(Entries(w, "ARE", 4, -4), (Strings{"area", "rear", "rare"}));
  EXPECT_EQ(Entries(w, "AEIOU", 4, -5), (Strings{"hymn", "hyms"}));
}

TEST(AnagramMatcher, MandatoryLetterIsUsedAndNeverListed) {
  World w;
  w.WordList(4, kFour);
  // Given letter 1 (E) is the mandatory one: tart has no E, so it goes.
  EXPECT_EQ(Entries(w, "ETTRA", 4, 0, true),
            (Strings{"rate + T", "tare + T", "teaT + R", "tear + T", "teat + R", "trea + T"}));
  EXPECT_EQ(Entries(w, "CART", 4, 0, true), (Strings{"cart"}));
  EXPECT_EQ(Entries(w, "YA", 4, 0, true), (Strings{"arty - RT"}));
}

TEST(AnagramMatcher, StoredFormKeptSuffixFolded) {
  World w;
  // A place name and a word with a part mark; the third word (a, marked b, x, x) lacks the R.
  const std::string marked = std::string("a") + static_cast<char>('b' | 128);
  w.WordList(4, {"abRA", marked + "ra", "xx"});
  EXPECT_EQ(Entries(w, "BAR", 4), (Strings{"abRA - A", marked + "ra - A"}));
}

TEST(AnagramMatcher, AppendsAfterTheCountAndShowsEachWord) {
  World w;
  w.WordList(4, kFour);
  Outcome o = Scan(w, AnagramMatcher, "AERT", 4, 3);
  EXPECT_EQ(o.entries, (Strings{"before1", "before2", "before3", "rate", "tare", "tear", "trea"}));
  EXPECT_TRUE(o.closed);
  const std::string gap(9, ' ');
  EXPECT_EQ(RTrim(o.screen.RowBytes(1)), " rate" + gap + " tare" + gap + " tear" + gap + " trea");
  EXPECT_EQ(w.g.screen.AttrAt(1, 2), 0x17);
  // Composed-only starts its own list.
  EXPECT_EQ(Scan(w, AnagramMatcher, "ARE", 4, -4).entries, (Strings{"area"}));
}

TEST(AnagramMatcher, LastLineStoredOnce) {
  World w;
  w.WordList(4, {"tart", "rate"});
  EXPECT_EQ(Entries(w, "AERT", 4), (Strings{"rate"}));
  w.WordList(4, {"rate", "", "tare"});
  EXPECT_EQ(Entries(w, "AERT", 4), (Strings{"rate"}));
}

TEST(AnagramMatcher, ReleasedLettersComeBack) {
  World w;
  // ccba places B and A on its last two letters; the next line changes both, so both letters
  // must be free again before its B takes one: ccbc lacks the A.
  w.WordList(4, {"ccba", "bc", "ab", "dcab"});
  EXPECT_EQ(Entries(w, "AB", 4), (Strings{"ccba - CC", "ccab - CC", "dcab - DC"}));
  // Letters left free by a failed word are taken again by the next.
  w.WordList(4, {"abcx", "y", "dx", "abcd", "e"});
  EXPECT_EQ(Entries(w, "ABCDE", 4), (Strings{"abcd + E", "abce + D"}));
}

TEST(AnagramMatcher, LinesNotInAValidFile) {
  World w;
  // Partial lines before the first whole word extend nothing; a line longer than the word
  // counts as its last four letters.
  w.WordList(4, {"at", "e", "xxtare", "a", "rate"});
  EXPECT_EQ(Entries(w, "TA", 4), (Strings{"tare - RE", "tara - RA", "rate - RE"}));
  EXPECT_EQ(Entries(w, "JQ", 4, -5), (Strings{"tare", "tara", "rate"}));
}

TEST(AnagramMatcher, StopsAt2048Entries) {
  World w;
  std::vector<std::string> lines = {"aaaa"};
  for (int i = 0; i < 2100; ++i) lines.push_back("a");
  w.WordList(4, lines);
  Outcome o = Scan(w, AnagramMatcher, "A", 4, -4);
  EXPECT_EQ(o.count, 2048);
  EXPECT_TRUE(o.closed);
  o = Scan(w, AnagramMatcher, "AAAA", 4, 2046);
  EXPECT_EQ(o.count, 2048);
  EXPECT_EQ(o.entries[2046], "aaaa");
}

// Letters for a query: mostly drawn from a word of the list, so that words are found.
std::string PickLetters(std::mt19937& rng, const std::vector<std::string>& words, int n, int k,
                        const std::string& alphabet) {
  std::string base;
  for (char c : words[rng() % words.size()])
    base += static_cast<char>(static_cast<unsigned char>(c) & 95);
  std::shuffle(base.begin(), base.end(), rng);
  std::string letters = base.substr(0, static_cast<size_t>(std::min(k, n)));
  while (static_cast<int>(letters.size()) < k) {
    const unsigned r = rng() % 20;
    letters += r == 0 ? '.' : r == 1 ? 'Q' : r == 2 ? '[' : alphabet[rng() % alphabet.size()];
  }
  // Now and then a full stop or a foreign letter in place of a word letter.
  if (rng() % 8 == 0) letters[rng() % letters.size()] = rng() % 2 ? '.' : 'Z';
  std::shuffle(letters.begin(), letters.end(), rng);
  return letters;
}

TEST(AnagramMatcher, AgreesWithThePlainReference) {
  std::mt19937 rng(20261222);
  World w;
  const std::string letters26 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // How often each kind of case came up with words found, so the run is known to reach them all.
  int found[5] = {}, cuts = 0, mandatoryFound = 0, fullStopLeft = 0;
  for (int file = 0; file < 2000; ++file) {
    const int n = 4 + static_cast<int>(rng() % 4);
    WordListShape shape;
    std::string pool = letters26;
    std::shuffle(pool.begin(), pool.end(), rng);
    shape.alphabet = pool.substr(0, 2 + rng() % 7);
    shape.categoryMark = 0.2;
    shape.partMark = 0.1;
    shape.longerLine = 0.1;
    const int count =
        rng() % 50 == 0 ? 2500 + static_cast<int>(rng() % 1500) : 1 + static_cast<int>(rng() % 250);
    std::string text = GenerateWordList(rng, n, count, shape);
    // Now and then lines no valid file has: partial lines before the first word, a line longer
    // than the word.
    if (rng() % 30 == 0) {
      const size_t at = text.find("\r\n", text.size() / 2);
      if (at != std::string::npos)
        text.insert(at + 2, "zz" + text.substr(0, static_cast<size_t>(n)) + "\r\n");
    }
    if (rng() % 30 == 0) text = "ab\r\nc\r\n" + text;
    WriteFile(w.words() / (std::to_string(n) + "LETTER.WLF"), text);
    const std::vector<std::string> words = ExpandWordList(text, n);
    ASSERT_FALSE(words.empty());

    for (int query = 0; query < 4; ++query) {
      // 0 exact (k = n), 1 sub (k > n), 2 super (k < n), 3 composed-only, 4 none-of.
      const int op = static_cast<int>(rng() % 5);
      int k = n;
      if (op == 1) k = n + 1 + static_cast<int>(rng() % (9 - n));
      if (op == 2) k = 1 + static_cast<int>(rng() % (n - 1));
      if (op >= 3) k = 1 + static_cast<int>(rng() % 7);
      const std::string letters = PickLetters(rng, words, n, k, shape.alphabet);
      const bool mandatory = op <= 2 && rng() % 3 == 0;
      int kind = op == 3 ? -4 : op == 4 ? -5 : 0;
      if (kind == 0 && rng() % 10 == 0) kind = 2040 + static_cast<int>(rng() % 8);

      const Outcome fast = Scan(w, AnagramMatcher, letters, n, kind, mandatory);
      const Outcome plain = Scan(w, NaiveAnagramMatcher, letters, n, kind, mandatory);
      const std::string what = "file " + std::to_string(file) + " letters " + letters + " n " +
                               std::to_string(n) + " kind " + std::to_string(kind) +
                               (mandatory ? " mandatory" : "");
      ASSERT_EQ(fast.entries, plain.entries) << what;
      ASSERT_EQ(fast.bins, plain.bins) << what;
      ASSERT_TRUE(SameScreen(fast.screen, plain.screen)) << what;
      ASSERT_TRUE(fast.closed) << what;

      // The reference itself, word by word from the expanded list.
      std::vector<std::string> expected;
      for (int i = 1; i <= std::max(kind, 0); ++i) expected.push_back("before" + std::to_string(i));
      for (const std::string& word : words) {
        if (expected.size() == 2048) break;
        if (auto e = NaiveEntry(letters, word, kind, mandatory))
          expected.push_back(RTrim(e->substr(0, 16)));
      }
      ASSERT_EQ(plain.entries, expected) << what;

      const int added = fast.count - std::max(kind, 0);
      if (added > 0) ++found[op];
      if (fast.count == 2048) ++cuts;
      if (mandatory && added > 0) ++mandatoryFound;
      for (int i = std::max(kind, 0); i < fast.count; ++i) {
        const std::string& e = fast.entries[static_cast<size_t>(i)];
        if (e.find(" + ") != std::string::npos && e.find('.', 4) != std::string::npos)
          ++fullStopLeft;
      }
    }
  }
  for (int op = 0; op < 5; ++op) EXPECT_GT(found[op], 500) << "operation " << op;
  EXPECT_GT(cuts, 50);
  EXPECT_GT(mandatoryFound, 300);
  EXPECT_GT(fullStopLeft, 300);
}

}  // namespace
}  // namespace gridel::test
