// The anagram menu and its six searches, run with scripted keys over small word lists.
#include <algorithm>

#include "console/Cp437.h"
#include "finders/Programs.h"
#include "shell/ErrorHandler.h"
#include "shell/MainMenu.h"
#include "support/NaiveAnagram.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using Strings = std::vector<std::string>;

const Strings kFour = {"area", "arts", "arty", "cart", "hymn", "mist", "rare", "rate",
                       "rats", "rear", "tare", "tart", "tear", "teat", "tree"};
const Strings kFive = {"aster", "rates", "stare", "tears", "treat", "trees"};
const Strings kSix = {"abcdiz", "arrest", "izizab", "izzard", "prized", "raster",
                      "sizing", "starts", "stater", "taster", "treats"};
const Strings kSeven = {"gypsyfy", "matters", "rattest", "rhythms", "smatter", "sylphid"};

const Strings& ListOf(int n) {
  return n == 4 ? kFour : n == 5 ? kFive : n == 6 ? kSix : kSeven;
}

void AllLists(World& w) {
  for (int n = 4; n <= 7; ++n) w.WordList(n, Compress(ListOf(n)));
}

// Runs the anagram programs; true when they returned (rather than ran out of keys).
bool Anagram(World& w, const std::string& keys) {
  w.Keys(keys);
  return !w.Run([&] { AnagramPrograms(w.g); });
}

Strings Entries(const World& w) {
  Strings e;
  for (int i = 1; i <= w.g.ResultCount; ++i) e.push_back(w.g.ResultList.Trimmed(i));
  return e;
}

// The entries the plain reference gives for the fixture list of each length in turn.
Strings Expected(const std::string& letters, const std::vector<int>& lengths, int kind,
                 bool mandatory) {
  Strings e;
  for (int n : lengths) {
    for (const std::string& word : ListOf(n)) {
      if (auto entry = NaiveEntry(letters, word, kind, mandatory)) e.push_back(*entry);
    }
  }
  return e;
}

std::string Utf8(const World& w, int row, int col, int n) {
  return Cp437ToUtf8(w.Text(row, col, n));
}

// Column of every pointer glyph in column 22 of rows 8 to 14, as row numbers.
std::vector<int> PointerRows(const Screen& s) {
  std::vector<int> rows;
  for (int r = 8; r <= 14; ++r)
    if (s.CharAt(r, 22) == 16) rows.push_back(r);
  return rows;
}

TEST(AnagramMenu, BoxEntriesPointerAndExample) {
  World w;
  ASSERT_FALSE(Anagram(w, ""));
  const Screen& s = w.g.screen;
  EXPECT_EQ(
      Utf8(w, 6, 21, 40), "┌" + [] {
        std::string l;
        for (int i = 0; i < 38; ++i) l += "─";
        return l;
      }() + "┐");
  EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(s.CharAt(16, 60)))), "┘");
  EXPECT_EQ(s.CharAt(5, 21), ' ');
  EXPECT_EQ(s.CharAt(17, 21), ' ');
  const char* entries[] = {
      "Simple anagram of given letters",      "Sub-anagram (uses some but not all)",
      "Super-anagram (all used plus extras)", "Words composed only of given letters",
      "Words containing no given letters",    "Words containing buried combinations"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(RTrim(w.Text(8 + i, 23, 37)), entries[i]);
  EXPECT_EQ(w.Text(14, 27, 23), "<X> = EXIT to Main Menu");
  for (int r = 6; r <= 16; ++r)
    for (int c = 21; c <= 60; ++c) ASSERT_EQ(s.AttrAt(r, c), 0x17) << r << "," << c;
  EXPECT_EQ(s.AttrAt(6, 20), 0x07);
  EXPECT_EQ(s.AttrAt(6, 61), 0x07);
  EXPECT_EQ(PointerRows(s), std::vector<int>{8});
  EXPECT_EQ(RTrim(w.Row(25)),
            std::string(17, ' ') + "\x18,\x19 to move cursor, <Enter> to select function.");
  EXPECT_EQ(s.AttrAt(25, 18), 0x07);
}

TEST(AnagramMenu, PointerMovesAndWraps) {
  const std::string examples[] = {
      "",
      std::string(17, ' ') + "\x18,\x19 to move cursor, <Enter> to select function.",
      "eg given TTREA,    4 letter search finds RATE TARE TART TEAR TEAT",
      "eg given ART,    4 letter search finds ARTY ARTS CART RATE and many more",
      "eg given ARE,    4 letter search finds AREA REAR RARE",
      "eg given AEIOU,    7 letter search finds GYPSYFY RHYTHMS",
      "eg given IZ,    6 letter search finds SIZING, PRIZED and many more",
      ""};
  const struct {
    int start;
    const char* keys;
    int mode;
  } cases[] = {
      {0, "", 1},
      {0, "<Up>", 1},
      {0, "8", 1},
      {0, "<Down>", 2},
      {0, "2", 2},
      {0, "222222", 7},
      {0, "2222222", 1},
      {0, "<Down>2<Up>", 2},
      {0, "<Down>2<Up>8", 1},
      {0, "X", 1},
      {0, "x", 1},
      {0, "2X3q<F2><Tab>", 2},
      {0, "<Right><Left>", 1},
      {3, "", 3},
      {4, "2", 5},
      {7, "<Down>", 1},
      {9, "", 1},
      {-2, "2", 2},
      {0, "22222<Down>", 7},
  };
  for (const auto& c : cases) {
    World w;
    w.g.AnagramMode = c.start;
    ASSERT_FALSE(Anagram(w, c.keys)) << c.keys;
    EXPECT_EQ(w.g.AnagramMode, c.mode) << c.keys;
    EXPECT_EQ(PointerRows(w.g.screen), std::vector<int>{c.mode + 7}) << c.keys;
    EXPECT_EQ(w.g.screen.AttrAt(c.mode + 7, 22), 0x17) << c.keys;
    EXPECT_EQ(RTrim(w.Row(25)), examples[c.mode]) << c.keys;
  }
}

TEST(AnagramMenu, EscOrMReturnWithAnEmptyList) {
  for (const char* keys : {"<Esc>", "M", "m", "222<Esc>", "222222<Enter>"}) {
    World w;
    w.g.ResultCount = 12;
    w.g.screen.SetColor(7, 1);
    EXPECT_TRUE(Anagram(w, keys)) << keys;
    EXPECT_EQ(w.g.ResultCount, 0) << keys;
    // The screen is cleared in 7 on 0 and nothing else is asked.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(RTrim(w.Row(r)), "") << keys << " row " << r;
    EXPECT_EQ(w.g.screen.AttrAt(10, 30), 0x07) << keys;
    EXPECT_EQ(w.g.screen.Foreground(), 7);
    EXPECT_EQ(w.g.screen.Background(), 0);
  }
  // The pointer comes back where it was left.
  World w;
  EXPECT_TRUE(Anagram(w, "222<Esc>"));
  EXPECT_EQ(w.g.AnagramMode, 4);
  EXPECT_FALSE(Anagram(w, ""));
  EXPECT_EQ(PointerRows(w.g.screen), std::vector<int>{11});
}

TEST(AnagramSearch, EscInTheLetterFormEndsIt) {
  World w;
  AllLists(w);
  w.g.ResultCount = 7;
  EXPECT_TRUE(Anagram(w, "<Enter>ab<Esc>"));
  EXPECT_EQ(w.g.ResultCount, 0);
  EXPECT_TRUE(Anagram(w, "<Enter><Enter>"));
  EXPECT_EQ(w.g.ResultCount, 0);
}

TEST(AnagramSearch, SubAnagramListsTheLettersLeftOver) {
  World w;
  AllLists(w);
  ASSERT_TRUE(Anagram(w, "<Down><Enter>ttrea<Enter><Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"rate + T", "tare + T", "tart + E", "tear + T", "teat + R"}));
  EXPECT_FALSE(w.g.MandatoryLetterFlag);
  // Shown as found, in display form, from row 1 in 7 on 1.
  const std::string gap(9, ' ');
  EXPECT_EQ(RTrim(w.Row(1)),
            " rate" + gap + " tare" + gap + " tart" + gap + " tear" + gap + " teat");
  EXPECT_EQ(w.g.screen.AttrAt(1, 2), 0x17);
  EXPECT_EQ(w.Text(25, 1, 29), "Reading from file 4LETTER.WLF");
  // Filed under their categories as stored words, without the suffix.
  EXPECT_EQ(w.g.Bins[0].count, 5);
  EXPECT_EQ(w.g.ShortList[1], "rate    ");
  EXPECT_EQ(w.g.ShortList[5], "teat    ");
}

TEST(AnagramSearch, SuperAnagramListsTheLettersAdded) {
  World w;
  AllLists(w);
  ASSERT_TRUE(Anagram(w, "<Down><Down><Enter>art<Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"arts - S", "arty - Y", "cart - C", "rate - E", "rats - S",
                                 "tare - E", "tart - T", "tear - E"}));
}

TEST(AnagramSearch, ComposedOnlyAndNoneOfHaveNoSuffix) {
  World w;
  AllLists(w);
  ASSERT_TRUE(Anagram(w, "222<Enter>are<Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"area", "rare", "rear"}));
  ASSERT_TRUE(Anagram(w, "2<Enter>aeiou<Enter>7"));
  EXPECT_EQ(Entries(w), (Strings{"gypsyfy", "rhythms"}));
}

TEST(AnagramSearch, SimpleAnagramUsesExactlyTheLetters) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 1;
  ASSERT_TRUE(Anagram(w, "<Enter>aert<Enter>"));
  EXPECT_EQ(Entries(w), (Strings{"rate", "tare", "tear"}));
  // Fewer than four letters: no list to open, nothing found.
  w.g.ResultCount = 3;
  ASSERT_TRUE(Anagram(w, "<Enter>art<Enter>"));
  EXPECT_EQ(w.g.ResultCount, 0);
  EXPECT_EQ(RTrim(w.Row(25)), "Use letters...");
}

TEST(AnagramSearch, FullStopAmongTheLetters) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 1;
  ASSERT_TRUE(Anagram(w, "<Enter>ra.e<Enter>"));
  EXPECT_EQ(w.g.ResultCount, 0);
  ASSERT_TRUE(Anagram(w, "<Down><Enter>rat.e<Enter><Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"rate + .", "tare + .", "tear + ."}));
  // A blank typed into the form is a full stop too.
  ASSERT_TRUE(Anagram(w, "<Enter>rat e<Enter><Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"rate + .", "tare + .", "tear + ."}));
}

TEST(AnagramSearch, MandatoryLetterIsUsedAndNeverListed) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 2;
  ASSERT_FALSE(Anagram(w, "<Enter>trat<Enter>"));
  EXPECT_EQ(RTrim(w.Row(25)), "Give mandatory letter (or <Enter> if not required)");
  for (int r = 5; r <= 7; ++r) {
    EXPECT_EQ(w.Text(r, 67, 3), "   ") << r;
    EXPECT_EQ(w.g.screen.AttrAt(r, 67), 0x07) << r;
  }
  EXPECT_EQ(w.g.screen.Row(), 6);
  EXPECT_EQ(w.g.screen.Col(), 68);
  EXPECT_TRUE(w.g.screen.CursorVisible());

  ASSERT_TRUE(Anagram(w, "<Enter>trat<Enter>e<snap>4"));
  EXPECT_EQ(w.snaps.back().CharAt(6, 68), 'E');
  EXPECT_EQ(Entries(w), (Strings{"rate + T", "tare + T", "tear + T", "teat + R"}));
  for (const std::string& e : Entries(w)) EXPECT_EQ(e.find('E', 4), std::string::npos) << e;
  EXPECT_FALSE(w.g.MandatoryLetterFlag);

  // Enter, or any key that is not a letter, means no mandatory letter.
  ASSERT_TRUE(Anagram(w, "<Enter>trate<Enter><Down>5"));
  EXPECT_EQ(Entries(w), Expected("TRATE", {5}, 0, false));
  EXPECT_FALSE(w.g.MandatoryLetterFlag);
}

TEST(AnagramSearch, MissingListEndsTheSearchAndItsMandatoryLetter) {
  World w;
  w.g.AnagramMode = 2;
  // Return to Program: the search ends with nothing found.
  ASSERT_TRUE(Anagram(w, "<Enter>trat<Enter>e4R"));
  EXPECT_EQ(w.g.ResultCount, 0);
  EXPECT_FALSE(w.g.MandatoryLetterFlag);
  // Return to Main Menu unwinds through the search; its letter must not bind the next one.
  w.Keys("<Enter>trat<Enter>e4M");
  EXPECT_THROW(w.Run([&] { AnagramPrograms(w.g); }), ReturnToMainMenu);
  EXPECT_FALSE(w.g.MandatoryLetterFlag);
  AllLists(w);
  ASSERT_TRUE(Anagram(w, "<Enter>ttrea<Enter><Enter>4"));
  EXPECT_EQ(Entries(w), (Strings{"rate + T", "tare + T", "tart + E", "tear + T", "teat + R"}));
}

TEST(AnagramSearch, AllLengthsUpToTheNumberOfLetters) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 2;
  // Six letters: lengths 4, 5 and 6 one after the other; the seven-letter list is not read
  // although rattest holds all six letters.
  ASSERT_TRUE(Anagram(w, "<Enter>traest<Enter><Enter><snap><Enter>"));
  EXPECT_EQ(RTrim(w.snaps.back().RowBytes(25)),
            "Wordlength (or <Enter> to find all all possible from 4 letters up)");
  const Strings six = Entries(w);
  EXPECT_EQ(six, Expected("TRAEST", {4, 5, 6}, 0, false));
  auto wordLength = [](const std::string& e) { return std::min(e.find(' '), e.size()); };
  for (size_t len : {4u, 5u, 6u}) {
    EXPECT_TRUE(std::any_of(six.begin(), six.end(), [&](const std::string& e) {
      return wordLength(e) == len;
    })) << len;
  }
  EXPECT_TRUE(std::is_sorted(
      six.begin(), six.end(),
      [&](const std::string& a, const std::string& b) { return wordLength(a) < wordLength(b); }));
  EXPECT_EQ(w.Text(25, 1, 29), "Reading from file 6LETTER.WLF");

  // Seven letters and a mandatory letter: lengths 4 to 7, and nothing more.
  ASSERT_TRUE(Anagram(w, "<Enter>ratstmn<Enter>e<Enter>"));
  const Strings eight = Entries(w);
  EXPECT_EQ(eight, Expected("ERATSTMN", {4, 5, 6, 7}, 0, true));
  EXPECT_EQ(eight.back(), "smatter + N");
  for (const std::string& e : eight) EXPECT_EQ(e.find('E', e.find(' ')), std::string::npos) << e;
  EXPECT_FALSE(w.g.MandatoryLetterFlag);

  // Three letters: length 4 still comes first, and takes the letters as a super-anagram.
  ASSERT_TRUE(Anagram(w, "<Enter>art<Enter><Enter><Enter>"));
  EXPECT_EQ(Entries(w), Expected("ART", {4}, 0, false));
}

TEST(AnagramSearch, WordLengthAskedAgainUntilInRange) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 3;
  // 12, Esc, 3 (which reads as 0), Up and 8 are all refused before 4 is taken.
  ASSERT_TRUE(Anagram(w, "<Enter>art<Enter>12<snap><Esc><snap>3<Up>8<snap>4"));
  ASSERT_EQ(w.snaps.size(), 3u);
  for (const Screen& s : w.snaps) EXPECT_EQ(RTrim(s.RowBytes(25)), "Wordlength");
  EXPECT_EQ(Entries(w), Expected("ART", {4}, 0, false));

  // Search 2 takes a refused number as a refusal too, but 0 as every length.
  ASSERT_TRUE(Anagram(w, "<Up><Enter>trea<Enter><Enter>9<snap>3"));
  EXPECT_EQ(RTrim(w.snaps.back().RowBytes(25)),
            "Wordlength (or <Enter> to find all all possible from 4 letters up)");
  EXPECT_EQ(Entries(w), Expected("TREA", {4}, 0, false));
}

TEST(AnagramSearch, BuriedCombinationAtEveryOffset) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 6;
  ASSERT_TRUE(Anagram(w, "<Enter>iz<Enter>6"));
  EXPECT_EQ(w.Text(24, 24, 34), "Note: Search routine runs 5 times ");
  EXPECT_EQ(w.g.screen.AttrAt(24, 24), 0x17);
  // Grouped by offset: iz...., .iz..., ..iz.., ...iz., ....iz; izizab comes once per offset.
  EXPECT_EQ(Entries(w), (Strings{"izizab", "izzard", "sizing", "izizab", "prized", "abcdiz"}));
  const std::string gap(7, ' ');
  EXPECT_EQ(RTrim(w.Row(1)),
            " izizab" + gap + " izzard" + gap + " sizing" + gap + " izizab" + gap + " prized");
  EXPECT_EQ(RTrim(w.Row(2)), " abcdiz");
  EXPECT_EQ(w.g.Bins[0].count, 6);
  EXPECT_EQ(w.g.ShortList[4], "izizab  ");

  // With full stops: i.i finds the words with an i two letters after an i.
  ASSERT_TRUE(Anagram(w, "<Enter>i.i<Enter>6"));
  EXPECT_EQ(w.Text(24, 24, 34), "Note: Search routine runs 4 times ");
  EXPECT_EQ(Entries(w), (Strings{"izizab", "sizing"}));
}

TEST(AnagramSearch, BuriedCombinationAsLongAsTheWord) {
  World w;
  AllLists(w);
  w.g.AnagramMode = 6;
  ASSERT_TRUE(Anagram(w, "<Enter>sizing<Enter>6"));
  EXPECT_EQ(w.g.ResultCount, 0);
  EXPECT_EQ(RTrim(w.Row(24)), "");
  EXPECT_EQ(RTrim(w.Row(25)), "Wordlength 6");
  // A combination without letters searches nothing either.
  ASSERT_TRUE(Anagram(w, "<Enter>..<Enter>5"));
  EXPECT_EQ(w.g.ResultCount, 0);
}

TEST(AnagramSearch, FullListEndsTheSearch) {
  World w;
  Strings many = {"aaaa"};
  many.insert(many.end(), 2100, "a");
  w.WordList(4, many);
  // All lengths stop at the full list: the five-letter list (missing here) is never opened.
  w.g.AnagramMode = 2;
  ASSERT_TRUE(Anagram(w, "<Enter>aaaaa<Enter><Enter><Enter>"));
  EXPECT_EQ(w.g.ResultCount, 2048);
  EXPECT_EQ(w.g.ResultList.Trimmed(2048), "aaaa + A");

  // Buried combinations: the words of each offset gather until 2048, and the scans end there.
  Strings five = {"aaaaa"};
  five.insert(five.end(), 1499, "a");
  w.WordList(5, five);
  w.g.AnagramMode = 6;
  ASSERT_TRUE(Anagram(w, "<Enter>aa<Enter>5"));
  EXPECT_EQ(w.g.ResultCount, 2048);
  EXPECT_EQ(w.g.ResultList[2048], "aaaaa           ");
  EXPECT_EQ(w.g.Bins[0].count, 1024);
}

TEST(AnagramSearch, ResultCommandsShowTheSuffixes) {
  World w;
  AllLists(w);
  w.Keys("A2<Enter>ttrea<Enter><Enter>4D");
  ASSERT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
  EXPECT_EQ(w.g.ResultCount, 5);
  // The display again, with the main menu drawn below it.
  const std::string gap(5, ' ');
  EXPECT_EQ(RTrim(w.Row(1)), " rate + T" + gap + " tare + T" + gap + " tart + E" + gap +
                                 " tear + T" + gap + " teat + R");
  EXPECT_EQ(w.Text(10, 30, 19), "<D> = Display again");
}

}  // namespace
}  // namespace gridel::test
